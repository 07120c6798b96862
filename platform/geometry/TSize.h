#pragma once

#include "LxPlatformExport.h"

namespace lx {

// A width (cx) and height (cy) in pixels.
struct LX_PLATFORM_EXPORT TSize
{
    int cx = 0;
    int cy = 0;

    friend constexpr bool operator==(const TSize &, const TSize &) = default;
};

} // namespace lx
