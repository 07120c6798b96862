#include "LxAxisText.h"

#include "MathUtils.h"
#include "TCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lx {

TSize AxisRotatedTextExtent(TCanvas *Canvas, int Angle, const QString &Text, TPoint &Offset)
{
    const TSize plain = Canvas->TextExtent(Text);
    const double radians = double(Angle % 360) * std::numbers::pi / 180;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // Corners of the text cell on the screen (y downwards) after turning it about its origin.
    const double xs[4] = {0, plain.cx * c, plain.cy * s, plain.cx * c + plain.cy * s};
    const double ys[4] = {0, -plain.cx * s, plain.cy * c, -plain.cx * s + plain.cy * c};
    const auto [minX, maxX] = std::minmax_element(std::begin(xs), std::end(xs));
    const auto [minY, maxY] = std::minmax_element(std::begin(ys), std::end(ys));
    Offset = TPoint(int(Round(-*minX)), int(Round(-*minY)));
    return TSize{int(Round(*maxX - *minX)), int(Round(*maxY - *minY))};
}

} // namespace lx
