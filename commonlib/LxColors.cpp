#include "LxGraphics.h"

#include <algorithm>
#include <cmath>

namespace lx {

namespace {

int BlendChannel(int A, int B, double Fraction)
{
    const double value = std::nearbyint(A + (B - A) * Fraction);
    return std::clamp(static_cast<int>(value), 0, 255);
}

} // namespace

TColor InterpolateColor(TColor A, TColor B, double Fraction)
{
    const double f = std::isnan(Fraction) ? 0.0 : std::clamp(Fraction, 0.0, 1.0);
    if (A == clNone || B == clNone)
        return f < 0.5 ? A : B;
    const TColor a = ColorToRGB(A == clDefault ? clWindow : A);
    const TColor b = ColorToRGB(B == clDefault ? clWindow : B);
    return RGB(BlendChannel(GetRValue(a), GetRValue(b), f),
               BlendChannel(GetGValue(a), GetGValue(b), f),
               BlendChannel(GetBValue(a), GetBValue(b), f));
}

} // namespace lx
