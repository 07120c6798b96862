#include "LxAxisMath.h"

#include <cmath>
#include <limits>

namespace lx {

std::int64_t AxisRound(double X, std::int64_t Fallback)
{
    if (std::isnan(X))
        return Fallback;
    const double limit = double(LxAxisPixelLimit);
    if (X >= limit)
        return LxAxisPixelLimit;
    if (X <= -limit)
        return -LxAxisPixelLimit;
    return std::int64_t(std::nearbyint(X)); // the default rounding mode takes halves to even
}

int AxisPixel(std::int64_t P)
{
    if (P > LxAxisPixelLimit)
        return int(LxAxisPixelLimit);
    if (P < -LxAxisPixelLimit)
        return int(-LxAxisPixelLimit);
    return int(P);
}

double AxisFraction(double V, double A, double B)
{
    const double width = B - A;
    if (std::isfinite(width) || !std::isfinite(A) || !std::isfinite(B))
        return (V - A) / width;
    return (V / 2 - A / 2) / (B / 2 - A / 2);
}

double AxisLerp(double A, double B, double S)
{
    const double width = B - A;
    if (std::isfinite(width) || !std::isfinite(A) || !std::isfinite(B))
        return A + S * width;
    return A * (1 - S) + B * S;
}

double AxisMidpoint(double A, double B)
{
    const double width = B - A;
    if (std::isfinite(width) || !std::isfinite(A) || !std::isfinite(B))
        return width / 2 + A;
    return A / 2 + B / 2;
}

double AxisReflect(double V, double A, double B)
{
    const double sum = A + B;
    if (std::isfinite(sum) || !std::isfinite(A) || !std::isfinite(B))
        return sum - V;
    return A + (B - V);
}

double AxisClampInfinite(double V)
{
    constexpr double largest = std::numeric_limits<double>::max();
    if (V == std::numeric_limits<double>::infinity())
        return largest;
    if (V == -std::numeric_limits<double>::infinity())
        return -largest;
    return V;
}

bool IsUsableAxisRange(double A, double B)
{
    return std::isfinite(A) && std::isfinite(B) && A < B && std::isfinite(B - A);
}

} // namespace lx
