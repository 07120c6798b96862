#include "LxGraphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lx {

namespace {

// A point far out on the ray from the centre at Degrees, so that rounding barely turns it.
TPoint RayPoint(double CX, double CY, double Reach, double Degrees)
{
    const double radians = Degrees * std::numbers::pi / 180.0;
    return TPoint(static_cast<int>(std::nearbyint(CX + std::cos(radians) * Reach)),
                  static_cast<int>(std::nearbyint(CY - std::sin(radians) * Reach)));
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
    const double cx = (r.Left + r.Right) / 2.0;
    const double cy = (r.Top + r.Bottom) / 2.0;
    const double reach = 4.0 * (double(r.Width()) + r.Height()) + 100.0;
    const TPoint start = RayPoint(cx, cy, reach, from);
    const TPoint end = RayPoint(cx, cy, reach, to);
    // Equal rays would make the canvas draw the whole ellipse for a sliver.
    if (start == end)
        return;
    Canvas->Pie(r.Left, r.Top, r.Right, r.Bottom, start.X, start.Y, end.X, end.Y);
}

} // namespace lx
