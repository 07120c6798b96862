#include "LxGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lx {

namespace {

int roundToInt(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v); // the default rounding mode takes halves to even
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return int(std::clamp(r, lo, hi));
}

} // namespace

TLxPoint LxPoint(double X, double Y)
{
    return {X, Y};
}

TLxRect LxRect(double Left, double Top, double Right, double Bottom)
{
    return {Left, Top, Right, Bottom};
}

QPoint LxPointToPoint(const TLxPoint &P)
{
    return {roundToInt(P.X), roundToInt(P.Y)};
}

TLxRect FixRect(const TLxRect &R)
{
    return {std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
            std::max(R.Top, R.Bottom)};
}

QRect FixRect(const QRect &R)
{
    const int left = std::min(R.left(), R.x() + R.width());
    const int right = std::max(R.left(), R.x() + R.width());
    const int top = std::min(R.top(), R.y() + R.height());
    const int bottom = std::max(R.top(), R.y() + R.height());
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

bool PtInLxRect(const TLxPoint &P, const TLxRect &R)
{
    const TLxRect r = FixRect(R);
    return P.X >= r.Left && P.X <= r.Right && P.Y >= r.Top && P.Y <= r.Bottom;
}

bool IntersectRect(const TLxRect &A, const TLxRect &B, TLxRect &Out)
{
    const TLxRect a = FixRect(A);
    const TLxRect b = FixRect(B);
    const TLxRect overlap{std::max(a.Left, b.Left), std::max(a.Top, b.Top),
                          std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
    if (overlap.Left <= overlap.Right && overlap.Top <= overlap.Bottom) {
        Out = overlap;
        return true;
    }
    Out = TLxRect{};
    return false;
}

QPoint GetPointOnRect(const QRect &R, TConnectionPoint Where)
{
    const int left = R.left();
    const int top = R.top();
    const int right = R.x() + R.width();
    const int bottom = R.y() + R.height();
    const int cx = left + (right - left) / 2;
    const int cy = top + (bottom - top) / 2;
    switch (Where) {
    case cpTop:
        return {cx, top};
    case cpTopRight:
        return {right, top};
    case cpRight:
        return {right, cy};
    case cpBottomRight:
        return {right, bottom};
    case cpBottom:
        return {cx, bottom};
    case cpBottomLeft:
        return {left, bottom};
    case cpLeft:
        return {left, cy};
    case cpTopLeft:
        return {left, top};
    case cpCenter:
        break;
    }
    return {cx, cy};
}

} // namespace lx
