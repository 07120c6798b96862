#include "TClipScope.h"

#include "TCanvas.h"
#include "TClipRegion.h"

namespace lx {

TClipScope::TClipScope(TCanvas *Canvas, const TRect &Rect)
    : FCanvas(Canvas), FPrevious(Canvas ? Canvas->ClipRegionRect() : std::nullopt)
{
    if (!FCanvas)
        return;
    const TRect clip = FPrevious ? FPrevious->Intersected(Rect) : Rect.Normalized();
    const TClipRegion region(clip);
    FCanvas->SelectClipRgn(&region);
}

TClipScope::~TClipScope()
{
    if (!FCanvas)
        return;
    if (FPrevious) {
        const TClipRegion region(*FPrevious);
        FCanvas->SelectClipRgn(&region);
    } else {
        FCanvas->SelectClipRgn(nullptr);
    }
}

} // namespace lx
