#include "LxGraphics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace lx {

namespace {

// A point far out on the ray from the centre at Degrees, so that rounding barely turns it.
TPoint RayPoint(double CX, double CY, double Reach, double Degrees)
{
    const double radians = Degrees * std::numbers::pi / 180.0;
    constexpr double Low = std::numeric_limits<int>::min();
    constexpr double High = std::numeric_limits<int>::max();
    return TPoint(static_cast<int>(std::nearbyint(std::clamp(CX + std::cos(radians) * Reach, Low, High))),
                  static_cast<int>(std::nearbyint(std::clamp(CY - std::sin(radians) * Reach, Low, High))));
}

} // namespace

void DrawPieSlice(TCanvas *Canvas, const TRect &Rect, double StartAngle, double EndAngle,
                  double Offset)
{
    const TRect r = Rect.Normalized();
    if (!Canvas || r.IsEmpty() || !std::isfinite(StartAngle) || !std::isfinite(EndAngle)
        || !std::isfinite(Offset))
        return;
    double from = StartAngle + Offset;
    double to = EndAngle + Offset;
    if (from > to)
        std::swap(from, to);
    if (to - from <= 1e-9)
        return;
    if (to - from >= 360.0) {
        Canvas->Ellipse(r);
        return;
    }
    const double cx = (double(r.Left) + r.Right) / 2.0;
    const double cy = (double(r.Top) + r.Bottom) / 2.0;
    // Far enough that rounding barely turns the rays, near enough to stay within int.
    const double room = double(std::numeric_limits<int>::max()) - std::max(std::abs(cx), std::abs(cy));
    const double reach = std::clamp(4.0 * (double(r.Width()) + r.Height()) + 100.0, 1.0,
                                    std::max(room, 1.0));
    const TPoint start = RayPoint(cx, cy, reach, from);
    const TPoint end = RayPoint(cx, cy, reach, to);
    // Equal rays would make the canvas draw the whole ellipse for a sliver.
    if (start == end)
        return;
    Canvas->Pie(r.Left, r.Top, r.Right, r.Bottom, start.X, start.Y, end.X, end.Y);
}

} // namespace lx
