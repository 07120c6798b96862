/*
 * Computes new rectangles from existing ones and converts to and from Qt's types; each method
 * leaves its operands unchanged.
 */
#include "TRect.h"

#include <algorithm>
#include <utility>

namespace lx {

TRect TRect::Normalized() const
{
    TRect r = *this;
    if (r.Right < r.Left)
        std::swap(r.Left, r.Right);
    if (r.Bottom < r.Top)
        std::swap(r.Top, r.Bottom);
    return r;
}

TRect TRect::Offset(int DX, int DY) const
{
    return TRect(SaturatedAdd(Left, DX), SaturatedAdd(Top, DY), SaturatedAdd(Right, DX),
                 SaturatedAdd(Bottom, DY));
}

TRect TRect::Inflate(int DX, int DY) const
{
    // DX and DY are widened before negation, because -INT_MIN does not fit in an int.
    return TRect(SaturatedAdd(Left, -static_cast<long long>(DX)),
                 SaturatedAdd(Top, -static_cast<long long>(DY)), SaturatedAdd(Right, DX),
                 SaturatedAdd(Bottom, DY));
}

TRect TRect::Intersected(const TRect &Other) const
{
    const TRect a = Normalized();
    const TRect b = Other.Normalized();
    const TRect r(std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                  std::min(a.Bottom, b.Bottom));
    // Rectangles that only touch, or lie apart, give the all-zero rectangle rather than a reversed
    // one.
    return r.IsEmpty() ? TRect() : r;
}

QRect TRect::ToQRect() const
{
    // Sides are not normalised first, so a reversed rectangle gives a negative width or height.
    return QRect(Left, Top, Width(), Height());
}

QRectF TRect::ToQRectF() const
{
    return QRectF(Left, Top, Width(), Height());
}

TRect TRect::FromQRect(const QRect &R)
{
    // Built from the width because QRect::right() is one less than the exclusive side.
    return TRect(R.left(), R.top(), R.left() + R.width(), R.top() + R.height());
}

} // namespace lx
