#include "LxGraphics.h"
#include "TClipScope.h"
#include "TLxCanvasState.h"

#include <algorithm>
#include <array>
#include <climits>

#include <QPainter>

namespace lx {

namespace {

// A rectangle in 64 bits, so that the bands of a rectangle spanning all of int can be
// computed without overflow.
struct TBox
{
    qint64 Left, Top, Right, Bottom;

    explicit TBox(const TRect &R) : Left(R.Left), Top(R.Top), Right(R.Right), Bottom(R.Bottom) { }
    TBox(qint64 L, qint64 T, qint64 R, qint64 B) : Left(L), Top(T), Right(R), Bottom(B) { }
    qint64 Width() const { return Right - Left; }
    qint64 Height() const { return Bottom - Top; }
    bool Contains(const TBox &B) const
    {
        return B.Left >= Left && B.Top >= Top && B.Right <= Right && B.Bottom <= Bottom;
    }
    bool Meets(const TBox &B) const
    {
        return B.Left < Right && Left < B.Right && B.Top < Bottom && Top < B.Bottom;
    }
    // The part inside Within, which lies in int.
    TRect Within(const TRect &Visible) const
    {
        return TRect(int(std::max<qint64>(Left, Visible.Left)), int(std::max<qint64>(Top, Visible.Top)),
                     int(std::min<qint64>(Right, Visible.Right)),
                     int(std::min<qint64>(Bottom, Visible.Bottom)));
    }
};

// The colour of band Index of Count, from From (first band) to To (last band).
TColor BandColor(TColor From, TColor To, qint64 Index, qint64 Count)
{
    if (Count <= 1)
        return From;
    return InterpolateColor(From, To, double(Index) / double(Count - 1));
}

qint64 BandCount(qint64 Length, int Coarseness)
{
    return std::max<qint64>(1, (Length + Coarseness - 1) / Coarseness);
}

void PrepareSolid(TCanvas *Canvas)
{
    Canvas->SetAntialiasing(false);
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Pen()->SetStyle(psSolid);
    Canvas->Pen()->SetWidth(1);
    Canvas->Pen()->SetMode(pmCopy);
}

void FillBand(TCanvas *Canvas, const TRect &Band, TColor Color)
{
    Canvas->Brush()->SetColor(Color);
    Canvas->FillRect(Band);
}

// The part of R that drawing can reach, with a pixel to spare; empty when nothing can be drawn.
// Only the bands that meet it are painted, which keeps huge rectangles cheap.
TRect VisiblePart(TCanvas *Canvas, const TRect &R)
{
    QPainter *p = Canvas->Painter();
    if (!p)
        return TRect();
    QRect reach = Canvas->ClipRect().ToQRect();
    if (!p->worldTransform().isIdentity())
        reach = p->worldTransform().inverted().mapRect(reach);
    return TRect::FromQRect(reach).Inflate(1, 1).Intersected(R);
}

// Bands across the width (Horizontal) or the height, From at the left or top.
void LinearBands(TCanvas *Canvas, const TRect &R, const TRect &Visible, TColor From, TColor To,
                 bool Horizontal, int Coarseness)
{
    const TBox box(R);
    const qint64 origin = Horizontal ? box.Left : box.Top;
    const qint64 length = Horizontal ? box.Width() : box.Height();
    const qint64 count = BandCount(length, Coarseness);
    const qint64 firstSeen = ((Horizontal ? Visible.Left : Visible.Top) - origin) / Coarseness;
    const qint64 lastSeen = ((Horizontal ? Visible.Right : Visible.Bottom) - origin - 1) / Coarseness;
    // Neighbouring bands of one colour (close colours over a long side) are filled at once.
    auto fill = [&](qint64 Start, qint64 Stop, TColor Color) {
        const TBox band = Horizontal ? TBox(Start, box.Top, Stop, box.Bottom)
                                     : TBox(box.Left, Start, box.Right, Stop);
        FillBand(Canvas, band.Within(Visible), Color);
    };
    qint64 runStart = 0, runStop = 0;
    TColor runColor = From;
    for (qint64 i = firstSeen; i <= lastSeen && i < count; ++i) {
        const qint64 start = origin + i * Coarseness;
        const qint64 stop = std::min(start + Coarseness, origin + length);
        const TColor color = BandColor(From, To, i, count);
        if (i > firstSeen && color == runColor) {
            runStop = stop;
            continue;
        }
        if (i > firstSeen)
            fill(runStart, runStop, runColor);
        runStart = start;
        runStop = stop;
        runColor = color;
    }
    if (runStop > runStart)
        fill(runStart, runStop, runColor);
}

// Nested rectangles from the border (To) to the centre (From); each paints over the one before.
void CenterOutBands(TCanvas *Canvas, const TRect &R, const TRect &Visible, TColor From, TColor To,
                    int Coarseness)
{
    const TBox box(R);
    const TBox seen(Visible);
    const qint64 halfWidth = box.Width() / 2;
    const qint64 halfHeight = box.Height() / 2;
    const qint64 count = BandCount(std::max(halfWidth, halfHeight), Coarseness);
    auto bandBox = [&](qint64 i) {
        const qint64 dx = i * halfWidth / count;
        const qint64 dy = i * halfHeight / count;
        return TBox(box.Left + dx, box.Top + dy, box.Right - dx, box.Bottom - dy);
    };
    // Bands hidden under a later band that still covers all that is seen are skipped.
    qint64 low = 0, high = count - 1;
    while (low < high) {
        const qint64 middle = low + (high - low + 1) / 2;
        if (bandBox(middle).Contains(seen))
            low = middle;
        else
            high = middle - 1;
    }
    // Of the bands whose seen parts are the same, only the last shows; the seen part
    // shrinks with the index, so that last band is found by bisection. This bounds the
    // painting by the seen size, however many bands the whole rectangle has.
    for (qint64 i = low; i < count && bandBox(i).Meets(seen);) {
        const TRect part = bandBox(i).Within(Visible);
        qint64 last = i, beyond = count;
        while (beyond - last > 1) {
            const qint64 middle = last + (beyond - last) / 2;
            if (bandBox(middle).Meets(seen) && bandBox(middle).Within(Visible) == part)
                last = middle;
            else
                beyond = middle;
        }
        FillBand(Canvas, part, BandColor(To, From, last, count));
        i = last + 1;
    }
}

// Diagonal bands of the pixels whose distance sum from the start corner lies in one band;
// each band is a polygon outlined in its own colour so that its edge pixels belong to it.
// The polygons are cut to the rows that are seen.
void DiagonalBands(TCanvas *Canvas, const TRect &R, const TRect &Visible, TColor From, TColor To,
                   bool Down, int Coarseness)
{
    TClipScope clip(Canvas, Visible);
    const TBox box(R);
    const qint64 length = box.Width() + box.Height() - 1;
    const qint64 count = BandCount(length, Coarseness);
    const qint64 cornerY = Down ? box.Top : box.Bottom - 1;
    const int sign = Down ? 1 : -1;
    // Rows counted from the corner's row, and the distance sums that are seen.
    const qint64 rowA = sign * (qint64(Visible.Top) - cornerY);
    const qint64 rowB = sign * (qint64(Visible.Bottom) - 1 - cornerY);
    const qint64 nearRow = std::max<qint64>(std::min(rowA, rowB) - 1, 0);
    const qint64 farRow = std::max(rowA, rowB) + 1;
    const qint64 leastSum = (Visible.Left - box.Left) + std::min(rowA, rowB);
    const qint64 mostSum = (Visible.Right - 1 - box.Left) + std::max(rowA, rowB);
    auto point = [&](qint64 Sum, qint64 Row) {
        return TPoint(int(std::clamp<qint64>(box.Left + Sum - Row, INT_MIN, INT_MAX)),
                      int(std::clamp<qint64>(cornerY + sign * Row, INT_MIN, INT_MAX)));
    };
    for (qint64 i = std::max<qint64>(leastSum / Coarseness, 0); i < count && i * Coarseness <= mostSum; ++i) {
        const qint64 first = i * Coarseness;
        // A polygon needs some width: a band of one pixel reaches into the next band, which
        // paints over it.
        const qint64 last = std::max(std::min(first + Coarseness, length) - 1, first + 1);
        const std::array<TPoint, 4> band = {point(first, nearRow), point(last, nearRow),
                                            point(last, farRow), point(first, farRow)};
        const TColor color = BandColor(From, To, i, count);
        Canvas->Pen()->SetColor(color);
        Canvas->Brush()->SetColor(color);
        Canvas->Polygon(band);
    }
}

} // namespace

void DirectionGradient(TCanvas *Canvas, const TRect &Rect, TColor StartColor, TColor EndColor,
                       TGradientDirection Direction, int Coarseness)
{
    if (!Canvas || Rect.IsEmpty())
        return;
    const int c = std::max(Coarseness, 1);
    const TRect visible = VisiblePart(Canvas, Rect);
    if (visible.IsEmpty())
        return;
    const bool antialiasing = Canvas->Antialiasing();
    {
        TLxCanvasState state(Canvas);
        PrepareSolid(Canvas);
        switch (Direction) {
        case gdLeftToRight:
            LinearBands(Canvas, Rect, visible, StartColor, EndColor, true, c);
            break;
        case gdRightToLeft:
            LinearBands(Canvas, Rect, visible, EndColor, StartColor, true, c);
            break;
        case gdTopToBottom:
            LinearBands(Canvas, Rect, visible, StartColor, EndColor, false, c);
            break;
        case gdBottomToTop:
            LinearBands(Canvas, Rect, visible, EndColor, StartColor, false, c);
            break;
        case gdCenterOut:
            CenterOutBands(Canvas, Rect, visible, StartColor, EndColor, c);
            break;
        case gdDiagonalDown:
            DiagonalBands(Canvas, Rect, visible, StartColor, EndColor, true, c);
            break;
        case gdDiagonalUp:
            DiagonalBands(Canvas, Rect, visible, StartColor, EndColor, false, c);
            break;
        }
    }
    Canvas->SetAntialiasing(antialiasing);
}

void LineGradient(TCanvas *Canvas, const TRect &Rect, TColor FromColor, TColor ToColor,
                  int Coarseness, TGradientOrientation Orientation)
{
    const TGradientDirection direction =
        Orientation == goVerticalGradient ? gdTopToBottom : gdLeftToRight;
    DirectionGradient(Canvas, Rect.Normalized(), FromColor, ToColor, direction, Coarseness);
}

} // namespace lx
