#pragma once

#include "LxPlatformExport.h"

#include "TRect.h"

namespace lx {

// A rectangular clipping region. TCanvas::SelectClipRgn copies it, so the region may be
// destroyed while the canvas keeps clipping to it.
class LX_PLATFORM_EXPORT TClipRegion
{
public:
    explicit TClipRegion(const TRect &Rect) : FRect(Rect.Normalized()) { }
    TClipRegion(int Left, int Top, int Right, int Bottom)
        : TClipRegion(TRect(Left, Top, Right, Bottom))
    {
    }

    const TRect &Rect() const { return FRect; }

private:
    TRect FRect;
};

} // namespace lx
