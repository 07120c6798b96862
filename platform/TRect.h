#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lx {

struct TPoint
{
    int X = 0;
    int Y = 0;

    QPoint ToQPoint() const { return {X, Y}; }
    static TPoint FromQPoint(const QPoint &P) { return {P.x(), P.y()}; }
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

// A pixel rectangle whose right and bottom edges are exclusive: (0, 0, 10, 10) covers the
// pixels 0 to 9 in each direction. Its sides need not be ordered; Width and Height are then
// negative and the rectangle is empty.
struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    TPoint TopLeft() const { return {Left, Top}; }
    TPoint BottomRight() const { return {Right, Bottom}; }
    TPoint CenterPoint() const { return {Left + (Right - Left) / 2, Top + (Bottom - Top) / 2}; }
    bool Contains(const TPoint &P) const
    {
        return P.X >= Left && P.X < Right && P.Y >= Top && P.Y < Bottom;
    }

    TRect Offset(int DX, int DY) const { return {Left + DX, Top + DY, Right + DX, Bottom + DY}; }
    TRect Inflate(int DX, int DY) const { return {Left - DX, Top - DY, Right + DX, Bottom + DY}; }
    // The rectangle with ordered sides.
    TRect Normalized() const;
    // The overlap of both rectangles; empty when they do not overlap.
    TRect Intersected(const TRect &Other) const;

    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static TRect FromQRect(const QRect &R)
    {
        return {R.x(), R.y(), R.x() + R.width(), R.y() + R.height()};
    }
    friend bool operator==(const TRect &, const TRect &) = default;
};

inline TRect Rect(int Left, int Top, int Right, int Bottom)
{
    return {Left, Top, Right, Bottom};
}

inline TRect Bounds(int Left, int Top, int Width, int Height)
{
    return {Left, Top, Left + Width, Top + Height};
}

inline TPoint Point(int X, int Y)
{
    return {X, Y};
}

} // namespace lx
