/*
 * Draws a chart's values as slices of one ellipse and finds which slice a point or rectangle
 * meets. Slices() turns the values into angles and ellipses, and both DrawSlices() and the hit
 * tests work from its result, so the picture and the hit tests share one geometry. InternalDraw()
 * stores the rectangle it drew the slices in, already reduced for a shadow, and PieRect() hands it
 * to the hit tests. Before a first drawing they fall back on the panel's chart rectangle.
 */
#include "TLxPieChart.h"

#include "LxGraphics.h"
#include "MathUtils.h"
#include "TBrush.h"
#include "TCanvas.h"
#include "TLxChartShadow.h"
#include "TLxCustomChartPanel.h"
#include "TPen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lx {

namespace {

constexpr double Radians = std::numbers::pi / 180.0;
// Below this the values' absolute sum counts as 0: there is nothing to share out.
constexpr double NoSum = 1e-12;
// Steps, in degrees, at which a slice's rim is probed for a selection rectangle.
constexpr double RimProbeStep = 2.0;

// The point at Degrees on the ellipse of radii RX, RY around (CX, CY), at Reach of the radii.
TPoint EllipsePoint(double CX, double CY, double RX, double RY, double Degrees, double Reach)
{
    return TPoint(int(Round(CX + std::cos(Degrees * Radians) * RX * Reach)),
                  int(Round(CY - std::sin(Degrees * Radians) * RY * Reach)));
}

// Whether Degrees lies on the arc From .. To (From <= To), turning any number of times.
bool OnArc(double Degrees, double From, double To)
{
    if (To - From >= 360.0)
        return true;
    // fmod keeps the sign of its first operand, so a negative remainder is lifted by one turn. For
    // -30 on the arc 300 .. 350, -330 becomes 30, which is within the span of 50.
    const double turned = std::fmod(Degrees - From, 360.0);
    return (turned < 0 ? turned + 360.0 : turned) <= To - From;
}

} // namespace

TLxPieChart::TLxPieChart(TComponent *AOwner, const TConstruction &Construction)
    : TLxChart(AOwner, Construction)
{
}

std::unique_ptr<TLxChartValues> TLxPieChart::CreateChartValues()
{
    // Values() casts to TLxPieChartValues without a check, so the collection made here has to be
    // of that type or one derived from it.
    return std::make_unique<TLxPieChartValues>(this);
}

void TLxPieChart::InitializeChart()
{
    TLxChart::InitializeChart();
    TChartOptions options = Options();
    options.Include(coLabelEachPoint);
    SetOptions(options);
    Brush()->SetStyle(bsSolid);
    SetAxesHints(TAxisHints{ahIgnoreCaptions});
}

void TLxPieChart::SetOptions(TChartOptions Value)
{
    Value.Include(coColorEachPoint);
    TLxChart::SetOptions(Value);
}

void TLxPieChart::Assign(const TPersistent *Source)
{
    // FOffset is written directly, already reduced modulo 360 in the source. FDrawnRect and FDrawn
    // are not copied, since they describe this chart's own last drawing.
    if (auto *source = dynamic_cast<const TLxPieChart *>(Source); source && source != this)
        FOffset = source->FOffset;
    TLxChart::Assign(Source);
}

void TLxPieChart::SetOffset(int Value)
{
    if (Value == FOffset)
        return;
    FOffset = Value % 360;
    Changed();
}

void TLxPieChart::CreatePreviewValues()
{
    FillPreviewValues([this] {
        for (const TSampleValue &sample : CategorySamples())
            Values()->Add(sample.Value, QString::fromLatin1(sample.Caption));
    });
}

// Drawing --------------------------------------------------------------------------------

void TLxPieChart::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    TLxChart::InternalDraw(Canvas, Rect);
    TRect r = Rect;
    if (!Options().Contains(coHideShadow) && Parent() && Parent()->ChartShadow()
        && Parent()->ChartShadow()->Visible()) {
        const TLxChartShadow *shadow = Parent()->ChartShadow();
        // Both shadow calls need the full rectangle, so s has to be computed before r is replaced.
        const TRect s = shadow->ShadowRect(r);
        r = shadow->NonShadowRect(r);
        Canvas->SetBrush(shadow->Brush());
        Canvas->SetPen(shadow->Pen());
        DrawSlices(Canvas, s, TPieSliceOptions{soDrawSlice});
        Canvas->SetBrush(Brush());
        Canvas->SetPen(Pen());
    }
    // The hit tests read this rectangle through PieRect(); with the shadow's share left out it
    // matches the slices drawn next.
    FDrawnRect = r;
    FDrawn = true;
    DrawSlices(Canvas, r, TPieSliceOptions{soUseColor, soDrawSlice, soDrawSelection});
    // Labels get a pass of their own after the slices, so no later slice paints over an earlier
    // label.
    if (Options().Contains(coLabelEachPoint))
        DrawSlices(Canvas, r, TPieSliceOptions{soDrawText});
}

// With exploded slices the pie shrinks around its centre, so that the slice standing out
// furthest still ends at the rectangle's edge.
TRect TLxPieChart::InnerPieRect(const TRect &Rect) const
{
    const TLxPieChartValues *values = Values();
    int explode = 0;
    const int last = std::min(LastIndex(), values->Count() - 1);
    for (int e = std::max(FirstIndex(), 0); e <= last; ++e) {
        const TLxPieChartValue *value = values->Items(e);
        if (value->Visible())
            explode = std::max(explode, value->Explode());
    }
    if (explode == 0)
        return Rect;
    // With the largest Explode at 25, k is 0.8: a width of 200 loses 20 on each side and becomes
    // 160. A slice moved out by 25 percent of the radius 80, that is 20, then ends at the old
    // edge.
    const double k = 1.0 / (1.0 + explode / 100.0);
    const TRect r = Rect.Normalized();
    const int dx = int(Round(r.Width() * (1 - k) / 2));
    const int dy = int(Round(r.Height() * (1 - k) / 2));
    return r.Inflate(-dx, -dy);
}

std::vector<TLxPieChart::TSlice> TLxPieChart::Slices(const TRect &Rect) const
{
    std::vector<TSlice> slices;
    TLxPieChartValues *values = Values();
    const double total = values->AbsSum(0);
    if (total < NoSum || values->Count() == 0)
        return slices;
    const TRect pie = InnerPieRect(Rect);
    const double halfWidth = (pie.Right - pie.Left) / 2.0;
    const double halfHeight = (pie.Bottom - pie.Top) / 2.0;
    double a = 0;
    const int last = std::min(LastIndex(), values->Count() - 1);
    for (int e = std::max(FirstIndex(), 0); e <= last; ++e) {
        const TLxPieChartValue *value = values->Items(e);
        const double x = value->GetDefValue();
        // A NaN or infinite number is skipped before it reaches the running angle, which it would
        // spoil for the slices after it.
        if (!std::isfinite(x))
            continue;
        const double p = a;
        const double s = x / total * 360.0;
        // The angle moves on before the visibility test, so a hidden value leaves a gap instead of
        // shifting the later slices. Values 30 and -10 have the absolute sum 40 and give 0 .. 270,
        // then 270 back to 180.
        a += s;
        // Both ends are compared as rounded degrees: 0.6 .. 1.4 rounds to 1 on both sides and is
        // dropped, while 0.4 .. 1.2 gives 0 and 1 and is kept.
        if (!value->Visible() || Round(p) == Round(a))
            continue;
        TSlice slice{e, FOffset + p, FOffset + a, pie};
        if (value->Explode() > 0) {
            // The slice moves along its middle angle. For 0 .. 90 that is 45 degrees, so with both
            // half sizes 100 and Explode 20 the ellipse shifts 14 to the right and 14 up.
            const double m = (FOffset + a - s / 2) * Radians;
            const double out = value->Explode() / 100.0;
            slice.Ellipse = pie.Offset(int(Round(std::cos(m) * halfWidth * out)),
                                       int(Round(-std::sin(m) * halfHeight * out)));
        }
        slices.push_back(slice);
    }
    return slices;
}

void TLxPieChart::DrawSlices(TCanvas *Canvas, const TRect &Rect, TPieSliceOptions Options)
{
    if (Rect.Normalized().IsEmpty())
        return;
    const TColor base = Canvas->Brush()->Color();
    for (const TSlice &slice : Slices(Rect)) {
        TLxPieChartValue *value = Values()->Items(slice.Index);
        if (Options.Contains(soDrawSelection) && value->Selected())
            Canvas->Brush()->SetColor(SelectionColor());
        else if (Options.Contains(soUseColor))
            Canvas->Brush()->SetColor(value->Color());
        else
            Canvas->Brush()->SetColor(base);
        if (Options.Contains(soDrawSlice))
            DrawPieSlice(Canvas, slice.Ellipse, slice.Start - FOffset, slice.End - FOffset, FOffset);
        if (Options.Contains(soDrawText)) {
            const TRect &e = slice.Ellipse;
            const int rx = (e.Right - e.Left) / 4;
            const int ry = (e.Bottom - e.Top) / 4;
            const int cx = (e.Left + e.Right) / 2;
            const int cy = (e.Top + e.Bottom) / 2;
            const double m = (slice.End - (slice.End - slice.Start) / 2) * Radians;
            // A clear brush keeps the label from painting a filled box; the chart's own style
            // returns afterwards for the next slice.
            Canvas->Brush()->SetStyle(bsClear);
            DrawLabel(Canvas, value, cx + int(Round(std::cos(m) * rx)), cy - int(Round(std::sin(m) * ry)));
            Canvas->Brush()->SetStyle(Brush()->Style());
        }
    }
}

// Hit testing ----------------------------------------------------------------------------

TRect TLxPieChart::PieRect() const
{
    if (FDrawn)
        return FDrawnRect;
    return Parent() ? Parent()->ChartRect() : TRect();
}

int TLxPieChart::SliceAt(TPoint Point) const
{
    const std::vector<TSlice> slices = Slices(PieRect());
    for (auto slice = slices.rbegin(); slice != slices.rend(); ++slice) {
        const TRect &e = slice->Ellipse;
        const double rx = (e.Right - e.Left) / 2.0;
        const double ry = (e.Bottom - e.Top) / 2.0;
        if (rx <= 0 || ry <= 0)
            continue;
        // Half a pixel is added to test the pixel's centre, and dy is measured upwards so that
        // angles grow counter-clockwise as in Slices().
        const double dx = Point.X + 0.5 - (e.Left + e.Right) / 2.0;
        const double dy = (e.Top + e.Bottom) / 2.0 - (Point.Y + 0.5);
        if ((dx / rx) * (dx / rx) + (dy / ry) * (dy / ry) > 1.0)
            continue;
        const double from = std::min(slice->Start, slice->End);
        const double to = std::max(slice->Start, slice->End);
        if (OnArc(std::atan2(dy, dx) / Radians, from, to))
            return slice->Index;
    }
    return -1;
}

// The rectangle overlaps the slice when one holds a point of the other: a corner or the
// centre of the rectangle inside the slice, or the slice's apex or a point of its rim or its
// edges inside the rectangle.
bool TLxPieChart::SliceHits(const TSlice &Slice, const TRect &Rect) const
{
    const TRect r = Rect.Normalized();
    const TPoint probes[] = {{r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Left, r.Bottom - 1},
                             {r.Right - 1, r.Bottom - 1}, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}};
    auto inside = [&](TPoint P) { return P.X >= r.Left && P.X <= r.Right && P.Y >= r.Top && P.Y <= r.Bottom; };
    const TRect &e = Slice.Ellipse;
    const double cx = (e.Left + e.Right) / 2.0;
    const double cy = (e.Top + e.Bottom) / 2.0;
    const double rx = (e.Right - e.Left) / 2.0;
    const double ry = (e.Bottom - e.Top) / 2.0;
    const double from = std::min(Slice.Start, Slice.End);
    const double to = std::min(std::max(Slice.Start, Slice.End), from + 360.0);
    if (inside(TPoint(int(Round(cx)), int(Round(cy)))))
        return true;
    // Limiting each step to the end puts the last probe on the closing edge: an arc 10 .. 15 is
    // probed at 10, 12, 14 and 15, each at four distances from the centre.
    for (double d = from;; d = std::min(d + RimProbeStep, to)) {
        for (double reach : {0.25, 0.5, 0.75, 1.0})
            if (inside(EllipsePoint(cx, cy, rx, ry, d, reach)))
                return true;
        if (d >= to)
            break;
    }
    // A small rectangle can lie between the probes above, so its corners and centre are tested
    // against the slice too.
    for (const TPoint &p : probes) {
        const double dx = p.X + 0.5 - cx;
        const double dy = cy - (p.Y + 0.5);
        if (rx > 0 && ry > 0 && (dx / rx) * (dx / rx) + (dy / ry) * (dy / ry) <= 1.0
            && OnArc(std::atan2(dy, dx) / Radians, from, to))
            return true;
    }
    return false;
}

void TLxPieChart::InternalSelect(const TRect &Rect, TLxChartSelectionAction Action)
{
    TLxPieChartValues *values = Values();
    std::vector<bool> hit(std::size_t(values->Count()), false);
    for (const TSlice &slice : Slices(PieRect()))
        if (SliceHits(slice, Rect))
            hit[std::size_t(slice.Index)] = true;
    const int last = std::min(LastIndex(), values->Count() - 1);
    for (int e = std::max(FirstIndex(), 0); e <= last; ++e) {
        TLxPieChartValue *value = values->Items(e);
        if (!value->Visible())
            continue;
        // A hit value is selected by csaSelect and flipped by csaToggle; a visible value that was
        // not hit ends up deselected under either.
        const bool selected = hit[std::size_t(e)] && (Action == csaSelect || (Action == csaToggle && !value->Selected()));
        value->SetSelected(selected);
    }
}

bool TLxPieChart::IsSelectable(const TRect &Rect) const
{
    for (const TSlice &slice : Slices(PieRect()))
        if (SliceHits(slice, Rect))
            return true;
    return false;
}

TLxChartValue *TLxPieChart::ValueAt(const TRect &Rect) const
{
    const std::vector<TSlice> slices = Slices(PieRect());
    for (auto slice = slices.rbegin(); slice != slices.rend(); ++slice)
        if (SliceHits(*slice, Rect))
            return Values()->Items(slice->Index);
    return nullptr;
}

void TLxPieChart::MouseHover(const TRect &Rect)
{
    // The cursor is set only while the rectangle meets a slice, not over the empty corners around
    // the pie.
    if (Parent() && IsSelectable(Rect))
        Parent()->SetScreenCursor(Cursor());
}

} // namespace lx
