#include "LxGraphics.h"
#include "TClipScope.h"
#include "TLxCanvasState.h"

#include <algorithm>
#include <array>

namespace lx {

namespace {

// The colour of band Index of Count, from From (first band) to To (last band).
TColor BandColor(TColor From, TColor To, int Index, int Count)
{
    if (Count <= 1)
        return From;
    return InterpolateColor(From, To, double(Index) / double(Count - 1));
}

int BandCount(int Length, int Coarseness)
{
    return std::max(1, (Length + Coarseness - 1) / Coarseness);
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

// Bands across the width (Horizontal) or the height, From at the left or top.
void LinearBands(TCanvas *Canvas, const TRect &R, TColor From, TColor To, bool Horizontal,
                 int Coarseness)
{
    const int length = Horizontal ? R.Width() : R.Height();
    const int count = BandCount(length, Coarseness);
    for (int i = 0; i < count; ++i) {
        const int start = i * Coarseness;
        const int stop = std::min(start + Coarseness, length);
        const TRect band = Horizontal ? TRect(R.Left + start, R.Top, R.Left + stop, R.Bottom)
                                      : TRect(R.Left, R.Top + start, R.Right, R.Top + stop);
        FillBand(Canvas, band, BandColor(From, To, i, count));
    }
}

// Nested rectangles from the border (To) to the centre (From).
void CenterOutBands(TCanvas *Canvas, const TRect &R, TColor From, TColor To, int Coarseness)
{
    const int halfWidth = R.Width() / 2;
    const int halfHeight = R.Height() / 2;
    const int count = BandCount(std::max(halfWidth, halfHeight), Coarseness);
    for (int i = 0; i < count; ++i) {
        const int dx = int(qint64(i) * halfWidth / count);
        const int dy = int(qint64(i) * halfHeight / count);
        FillBand(Canvas, R.Inflate(-dx, -dy), BandColor(To, From, i, count));
    }
}

// Diagonal bands of the pixels whose distance sum from the start corner lies in one band;
// each band is a polygon outlined in its own colour so that its edge pixels belong to it.
void DiagonalBands(TCanvas *Canvas, const TRect &R, TColor From, TColor To, bool Down,
                   int Coarseness)
{
    TClipScope clip(Canvas, R);
    const int length = R.Width() + R.Height() - 1;
    const int count = BandCount(length, Coarseness);
    const int cornerY = Down ? R.Top : R.Bottom - 1;
    const int sign = Down ? 1 : -1;
    for (int i = 0; i < count; ++i) {
        const int first = i * Coarseness;
        // A polygon needs some width: a band of one pixel reaches into the next band, which
        // paints over it.
        const int last = std::max(std::min(first + Coarseness, length) - 1, first + 1);
        const std::array<TPoint, 4> band = {
            TPoint(R.Left + first, cornerY), TPoint(R.Left + last, cornerY),
            TPoint(R.Left, cornerY + sign * last), TPoint(R.Left, cornerY + sign * first)};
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
    const bool antialiasing = Canvas->Antialiasing();
    {
        TLxCanvasState state(Canvas);
        PrepareSolid(Canvas);
        switch (Direction) {
        case gdLeftToRight:
            LinearBands(Canvas, Rect, StartColor, EndColor, true, c);
            break;
        case gdRightToLeft:
            LinearBands(Canvas, Rect, EndColor, StartColor, true, c);
            break;
        case gdTopToBottom:
            LinearBands(Canvas, Rect, StartColor, EndColor, false, c);
            break;
        case gdBottomToTop:
            LinearBands(Canvas, Rect, EndColor, StartColor, false, c);
            break;
        case gdCenterOut:
            CenterOutBands(Canvas, Rect, StartColor, EndColor, c);
            break;
        case gdDiagonalDown:
            DiagonalBands(Canvas, Rect, StartColor, EndColor, true, c);
            break;
        case gdDiagonalUp:
            DiagonalBands(Canvas, Rect, StartColor, EndColor, false, c);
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
