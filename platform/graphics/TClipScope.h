#pragma once

#include "LxPlatformExport.h"

#include "TRect.h"

#include <optional>

namespace lx {

class TCanvas;

// Clips a canvas to a rectangle for the scope's lifetime: the new clip is the rectangle
// within the clip already selected, and the previous clip returns when the scope ends (also
// when an exception leaves it). Scopes nest.
class LX_PLATFORM_EXPORT TClipScope
{
public:
    TClipScope(TCanvas *Canvas, const TRect &Rect);
    ~TClipScope();
    TClipScope(const TClipScope &) = delete;
    TClipScope &operator=(const TClipScope &) = delete;

private:
    TCanvas *FCanvas;
    std::optional<TRect> FPrevious;
};

} // namespace lx
