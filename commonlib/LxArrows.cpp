#include "DrawTextFlags.h"
#include "LxGraphics.h"
#include "TLxCanvasState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace lx {

namespace {

struct TDirection
{
    double X = 0, Y = 0; // unit vector
    bool Valid = false;
};

TDirection DirectionOf(const TPoint &From, const TPoint &To)
{
    const double dx = double(To.X) - From.X, dy = double(To.Y) - From.Y;
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return {};
    return {dx / length, dy / length, true};
}

// Rounds to the nearest int, saturating at its ends.
int Round(double Value)
{
    constexpr double Low = std::numeric_limits<int>::min();
    constexpr double High = std::numeric_limits<int>::max();
    return static_cast<int>(std::nearbyint(std::clamp(Value, Low, High)));
}

TPoint Along(const TPoint &P, const TDirection &D, double Distance, double Side = 0)
{
    return TPoint(Round(P.X + D.X * Distance - D.Y * Side), Round(P.Y + D.Y * Distance + D.X * Side));
}

TPoint Middle(const TPoint &A, const TPoint &B)
{
    return TPoint(int((qint64(A.X) + B.X) / 2), int((qint64(A.Y) + B.Y) / 2));
}

// A head with its tip at Tip pointing along D, HeadSize long and as wide.
void DrawHead(TCanvas *Canvas, const TPoint &Tip, const TDirection &D, int HeadSize, bool Filled)
{
    const TPoint left = Along(Tip, D, -HeadSize, HeadSize / 2.0);
    const TPoint right = Along(Tip, D, -HeadSize, -HeadSize / 2.0);
    if (Filled) {
        const std::array<TPoint, 3> head = {Tip, left, right};
        Canvas->Polygon(head);
    } else {
        const std::array<TPoint, 3> head = {left, Tip, right};
        Canvas->Polyline(head);
        // Polyline leaves out its last pixel.
        Canvas->SetPixels(right.X, right.Y, Canvas->Pen()->Color());
    }
}

// The direction into Points[Index] from the nearest earlier point that differs (Step -1), or
// from the nearest later one (Step 1).
TDirection DirectionInto(std::span<const TPoint> Points, int Index, int Step)
{
    for (int i = Index - Step; i >= 0 && i < int(Points.size()); i -= Step) {
        const TDirection d = DirectionOf(Points[i], Points[Index]);
        if (d.Valid)
            return d;
    }
    return {};
}

// Pulls the end of the shaft back under a filled head so that a wide pen does not show
// through the tip.
void ShortenUnderHead(std::vector<TPoint> &Line, int Index, int Neighbour, int HeadSize)
{
    const TDirection d = DirectionOf(Line[Neighbour], Line[Index]);
    const double length = std::hypot(double(Line[Index].X) - Line[Neighbour].X,
                                     double(Line[Index].Y) - Line[Neighbour].Y);
    if (d.Valid && length > HeadSize)
        Line[Index] = Along(Line[Index], d, -HeadSize / 2.0);
}

// The label clears the shaft: above the middle of a flat segment, lifted further the more the
// segment slopes under the text; beside the middle of a steep one.
void DrawLabel(TCanvas *Canvas, const QString &Text, const TPoint &From, const TPoint &To,
               int ShaftWidth)
{
    const int Gap = 2 + std::clamp(ShaftWidth, 0, 100) / 2;
    const double dx = std::abs(double(To.X) - From.X);
    const double dy = std::abs(double(To.Y) - From.Y);
    const TPoint middle = Middle(From, To);
    const int textWidth = Canvas->TextWidth(Text);
    const int textHeight = Canvas->TextHeight(Text);
    Canvas->Brush()->SetStyle(bsClear);
    if (dx >= dy) {
        const double lift = std::ceil(dy / dx * textWidth / 2.0);
        const int y = Round(double(middle.Y) - textHeight - Gap - lift);
        DrawTextLabel(Canvas, Text, DT_CENTER | DT_NOCLIP | DT_SINGLELINE,
                      TRect(middle.X, y, middle.X, y));
        return;
    }
    const double shift = std::ceil(dx / dy * textHeight / 2.0);
    const int x = Round(double(middle.X) + Gap * 2 + shift);
    const int y = Round(double(middle.Y) - textHeight / 2);
    DrawTextLabel(Canvas, Text, DT_LEFT | DT_NOCLIP | DT_SINGLELINE,
                  TRect(x, y, Round(double(x) + textWidth), Round(double(y) + textHeight)));
}

bool AllEqual(std::span<const TPoint> Points)
{
    return std::all_of(Points.begin(), Points.end(),
                       [&](const TPoint &p) { return p == Points.front(); });
}

} // namespace

void DrawArrow(TCanvas *Canvas, int X1, int Y1, int X2, int Y2, int HeadSize,
               const QString &Text, TArrowOptions Options, int Width)
{
    const std::array<TPoint, 2> points = {TPoint(X1, Y1), TPoint(X2, Y2)};
    DrawArrow(Canvas, points, HeadSize, Text, Options, Width, -1);
}

void DrawArrow(TCanvas *Canvas, std::span<const TPoint> Points, int HeadSize,
               const QString &Text, TArrowOptions Options, int Width, int LabelSegment)
{
    if (!Canvas || Points.size() < 2 || AllEqual(Points))
        return;
    TLxCanvasState state(Canvas);
    const int last = int(Points.size()) - 1;
    const bool heads = HeadSize > 0;
    const bool filled = Options.Contains(aoFillHead);

    std::vector<TPoint> shaft(Points.begin(), Points.end());
    if (heads && filled && Options.Contains(aoEndHead))
        ShortenUnderHead(shaft, last, last - 1, HeadSize);
    if (heads && filled && Options.Contains(aoStartHead))
        ShortenUnderHead(shaft, 0, 1, HeadSize);
    Canvas->Pen()->SetWidth(std::max(Width, 0));
    Canvas->Polyline(shaft);

    Canvas->Pen()->SetWidth(1);
    if (heads && Options.Contains(aoEndHead))
        DrawHead(Canvas, Points[last], DirectionInto(Points, last, 1), HeadSize, filled);
    if (heads && Options.Contains(aoStartHead))
        DrawHead(Canvas, Points[0], DirectionInto(Points, 0, -1), HeadSize, filled);

    const int segments = last;
    const int segment = std::clamp(LabelSegment < 0 ? (segments - 1) / 2 : LabelSegment, 0,
                                   segments - 1);
    const TPoint &from = Points[segment];
    const TPoint &to = Points[segment + 1];
    const TDirection along = DirectionOf(from, to);
    if (heads && Options.Contains(aoCenterHead) && along.Valid) {
        const TPoint middle = Middle(from, to);
        DrawHead(Canvas, Along(middle, along, HeadSize / 2.0), along, HeadSize, filled);
    }
    if (Options.Contains(aoShowLabel) && !Text.isEmpty())
        DrawLabel(Canvas, Text, from, to, Width);
}

} // namespace lx
