#pragma once

#include "LxEnginelibExport.h"

namespace lx {

class TInferenceEngine;

// Registers the functions that read and write single characters and numbers (get-char,
// put-char, read-number), the batch commands that run a file as if it were typed at the
// prompt (batch, with the prompt and echo) or read silently (batch*), and dribble-on and
// dribble-off, which copy what the engine prints to a file.
class LX_ENGINELIB_EXPORT TIECharacterLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
