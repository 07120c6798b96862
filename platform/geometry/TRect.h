#pragma once

#include "LxPlatformExport.h"

#include "TPoint.h"

#include <QRect>
#include <QRectF>

namespace lx {

// A + B held within the range of int, for coordinates near its ends.
constexpr int SaturatedAdd(long long A, long long B)
{
    const long long sum = A + B;
    return sum > 0x7FFFFFFF
        ? 0x7FFFFFFF
        : (sum < -0x7FFFFFFFLL - 1 ? static_cast<int>(-0x7FFFFFFFLL - 1) : static_cast<int>(sum));
}

// An integer rectangle by its four sides. Right and Bottom are exclusive: (0, 0, 10, 10)
// covers the pixels 0 to 9 in both directions. A rectangle may be reversed (Right < Left);
// Normalized() swaps its sides.
struct LX_PLATFORM_EXPORT TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr TRect() = default;
    constexpr TRect(int ALeft, int ATop, int ARight, int ABottom)
        : Left(ALeft), Top(ATop), Right(ARight), Bottom(ABottom)
    {
    }
    constexpr TRect(const TPoint &TopLeft, const TPoint &BottomRight)
        : Left(TopLeft.X), Top(TopLeft.Y), Right(BottomRight.X), Bottom(BottomRight.Y)
    {
    }

    // Differences saturate instead of overflowing for extreme sides.
    constexpr int Width() const { return Span(Left, Right); }
    constexpr int Height() const { return Span(Top, Bottom); }
    // True when the rectangle covers no pixel (also when it is reversed).
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr TPoint TopLeft() const { return TPoint(Left, Top); }
    constexpr TPoint BottomRight() const { return TPoint(Right, Bottom); }
    // Centre with division toward zero.
    constexpr TPoint CenterPoint() const
    {
        return TPoint(static_cast<int>(Left + (static_cast<long long>(Right) - Left) / 2),
                      static_cast<int>(Top + (static_cast<long long>(Bottom) - Top) / 2));
    }
    constexpr bool Contains(const TPoint &P) const
    {
        return P.X >= Left && P.X < Right && P.Y >= Top && P.Y < Bottom;
    }

    TRect Normalized() const;
    // Offset and Inflate saturate at the ends of int instead of overflowing.
    TRect Offset(int DX, int DY) const;
    // Moves every side outwards by DX, DY (inwards for negative values).
    TRect Inflate(int DX, int DY) const;
    // The common part of two normalised rectangles; an empty rectangle when they do not meet.
    TRect Intersected(const TRect &Other) const;

    // Qt's rectangle of the same pixels (Qt's right() is the last pixel, Right - 1).
    QRect ToQRect() const;
    QRectF ToQRectF() const;
    static TRect FromQRect(const QRect &R);

    friend constexpr bool operator==(const TRect &, const TRect &) = default;

private:
    static constexpr int Span(int From, int To)
    {
        const long long d = static_cast<long long>(To) - From;
        return d > 0x7FFFFFFF ? 0x7FFFFFFF : (d < -0x7FFFFFFF ? -0x7FFFFFFF : static_cast<int>(d));
    }
};

constexpr TRect Rect(int Left, int Top, int Right, int Bottom)
{
    return TRect(Left, Top, Right, Bottom);
}
constexpr TRect Bounds(int Left, int Top, int Width, int Height)
{
    return TRect(Left, Top, SaturatedAdd(Left, Width), SaturatedAdd(Top, Height));
}

} // namespace lx
