#include "TLxArrowChartValue.h"

#include <algorithm>
#include <cmath>

namespace lx {

namespace {

// Whether the segment from (X1, Y1) to (X2, Y2) meets R (normalised, edges included): the
// segment is clipped against each side in turn (Liang-Barsky).
bool SegmentMeetsRect(double X1, double Y1, double X2, double Y2, const TLxRect &R)
{
    const double dx = X2 - X1;
    const double dy = Y2 - Y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {X1 - R.Left, R.Right - X1, Y1 - R.Top, R.Bottom - Y1};
    double enter = 0;
    double leave = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    return true;
}

} // namespace

bool TLxArrowChartValue::Selectable(const TLxRect &Rect, TLxChartSelectionAction Action) const
{
    const double coordinates[4] = {X(), Y(), EndX(), EndY()};
    for (double c : coordinates)
        if (!std::isfinite(c))
            return SelectionResult(false, Action);
    const bool hit = SegmentMeetsRect(X(), Y(), EndX(), EndY(), FixRect(Rect));
    return SelectionResult(hit, Action);
}

} // namespace lx
