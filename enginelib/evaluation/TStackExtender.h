#pragma once

#include "LxEnginelibExport.h"

#include <functional>

namespace lx {

// Deep recursion of the language (a deffunction that calls itself ten thousand times) runs
// on stack segments of its own: when little of the thread's stack is left, the rest of a
// call runs on a new segment on the same thread, and exceptions come back across it.
class LX_ENGINELIB_EXPORT TStackExtender
{
public:
    // Whether the current stack segment is close to its end.
    static bool NearLimit();
    // Runs Work on a fresh segment and rethrows whatever it threw.
    static void RunOnNewSegment(const std::function<void()> &Work);

    static constexpr size_t SegmentSize = size_t(64) << 20;
    // What is kept free below the deepest frame: enough for a handler and its messages.
    static constexpr size_t Margin = size_t(256) << 10;
};

} // namespace lx
