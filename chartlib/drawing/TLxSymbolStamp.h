#pragma once

#include "LxChartlibExport.h"

// One symbol drawn once into a small image and then copied to every place it is drawn at,
// with the pixels that drawing it there would give.
//
// The symbol is drawn without antialiasing, so a shift by whole pixels moves its pixels and
// changes none of them; a stamp whose pixels are all either fully covered or untouched is
// then copied pixel for pixel, which is what drawing it over the destination gives. A stamp
// that is not so (a translucent colour, a pattern tied to the canvas's origin, a raster
// operation) is not made: Build says so, and the caller draws each symbol itself.

#include "TPoint.h"
#include "TRect.h"

#include <QImage>

#include <cstddef>
#include <functional>

class QPainter;

namespace lx {

class TCanvas;

class LX_CHARTLIB_EXPORT TLxSymbolStamp
{
public:
    // Draws the symbol for SymbolRect (centred on the origin) with Draw on a canvas whose pen
    // and brush are those of Source; false when the stamp would not give the same pixels as
    // drawing on Source, or when Source cannot take stamps.
    bool Build(TCanvas *Source, const TRect &SymbolRect,
               const std::function<void(TCanvas *Canvas, const TRect &Rect)> &Draw);

    // Whether Canvas is a device whose pixels the stamp can copy to directly (an image of
    // 32 bits a pixel, painted without a transform); other devices, such as vector ones,
    // keep their shapes.
    static bool CanStampOn(TCanvas *Canvas);

    // Starts copying to Canvas (which CanStampOn accepted): the clip is read once.
    void Begin(TCanvas *Canvas);
    // The stamp placed as the symbol whose rectangle is SymbolRect moved by (X, Y).
    void StampAt(int X, int Y)
    {
        const int left = X + FOffset.X;
        const int top = Y + FOffset.Y;
        if (left >= FClip.Left && top >= FClip.Top && left + FWidth <= FClip.Right
            && top + FHeight <= FClip.Bottom)
            CopyWhole(left, top);
        else
            CopyClipped(left, top);
    }

private:
    void CopyWhole(int Left, int Top);
    void CopyClipped(int Left, int Top);
    bool Trim(const QImage &Drawn, int Margin);

    QImage FStamp;
    // The stamp's top-left corner relative to the symbol's origin.
    TPoint FOffset;
    int FWidth = 0;
    int FHeight = 0;
    QImage *FTarget = nullptr;
    QRgb *FBits = nullptr;
    std::ptrdiff_t FStride = 0;
    TRect FClip;
};

} // namespace lx
