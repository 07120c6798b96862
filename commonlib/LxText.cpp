#include "LxGraphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lx {

void RotateFont(TFont *Font, int Angle)
{
    if (!Font)
        return;
    const int degrees = ((Angle % 360) + 360) % 360;
    Font->SetOrientation(degrees * 10);
}

TSize GetRotatedTextExtent(TCanvas *Canvas, int Angle, const QString &Text, TPoint &Offset)
{
    Offset = TPoint(0, 0);
    if (!Canvas)
        return TSize{};
    const TSize plain = Canvas->TextExtent(Text);
    const double radians = (((Angle % 360) + 360) % 360) * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // A point (x, y) of the unturned text lies at (x cos + y sin, -x sin + y cos) from the
    // origin once the text is turned counter-clockwise on a screen whose y grows downwards.
    const double xs[4] = {0.0, plain.cx * c, plain.cy * s, plain.cx * c + plain.cy * s};
    const double ys[4] = {0.0, -plain.cx * s, plain.cy * c, -plain.cx * s + plain.cy * c};
    const double minX = *std::min_element(xs, xs + 4);
    const double maxX = *std::max_element(xs, xs + 4);
    const double minY = *std::min_element(ys, ys + 4);
    const double maxY = *std::max_element(ys, ys + 4);
    Offset = TPoint(static_cast<int>(std::ceil(-minX - 1e-9)),
                    static_cast<int>(std::ceil(-minY - 1e-9)));
    return TSize{static_cast<int>(std::ceil(maxX - minX - 1e-9)),
                 static_cast<int>(std::ceil(maxY - minY - 1e-9))};
}

int DrawTextLabel(TCanvas *Canvas, const QString &Text, unsigned Format, const TRect &Rect)
{
    if (!Canvas || Text.isEmpty())
        return 0;
    TRect r = Rect;
    return Canvas->DrawText(Text, r, Format);
}

} // namespace lx
