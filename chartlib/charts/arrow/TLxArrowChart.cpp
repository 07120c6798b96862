/*
 * Draws values as arrows between two axis positions and keeps the label flag of two option sets in
 * step. InternalDraw picks the visible values with finite ends and hands them to DrawArrow, which
 * gets pixels from PixelsOf and paints the shadow, where one is shown, before the arrow itself.
 * SetArrowOptions and SetOptions both write FArrowOptions, so a change made through either one
 * reaches the other set.
 */
#include "TLxArrowChart.h"

#include "LxGraphics.h"
#include "TBrush.h"
#include "TCanvas.h"
#include "TLxChartAxis.h"
#include "TLxChartShadow.h"
#include "TLxCustomChartPanel.h"
#include "TPen.h"

#include <algorithm>
#include <cmath>

namespace lx {

// Values() casts the list to TLxArrowChartValues without a check, so an override must return that
// class or one derived from it.
std::unique_ptr<TLxChartValues> TLxArrowChart::CreateChartValues()
{
    return std::make_unique<TLxArrowChartValues>(this);
}

void TLxArrowChart::InitializeChart()
{
    TLxChart::InitializeChart();
    TChartOptions options = Options();
    options.Include(coHideShadow);
    SetOptions(options);
    // Comes after SetOptions: it reads Options() back, so coHideShadow survives while
    // coLabelEachPoint is cleared, the default holding no aoShowLabel.
    SetArrowOptions(DefaultArrowOptions);
    FArrowHeadSize = DefaultArrowHeadSize;
}

void TLxArrowChart::Assign(const TPersistent *Source)
{
    // Another kind of source, or the chart itself, skips the arrow fields but still goes to the
    // base class.
    if (auto *source = dynamic_cast<const TLxArrowChart *>(Source); source && source != this) {
        FArrowOptions = source->FArrowOptions;
        FArrowHeadSize = source->FArrowHeadSize;
    }
    TLxChart::Assign(Source);
}

void TLxArrowChart::SetArrowHeadSize(int Value)
{
    if (Value == FArrowHeadSize)
        return;
    FArrowHeadSize = Value;
    Changed();
}

void TLxArrowChart::SetArrowOptions(TArrowOptions Value)
{
    if (Value == FArrowOptions)
        return;
    // Stored before SetOptions runs, which then writes the same aoShowLabel back into it. With
    // {aoEndHead, aoShowLabel}, coLabelEachPoint is included and FArrowOptions stays as set here.
    FArrowOptions = Value;
    TChartOptions options = Options();
    if (Value.Contains(aoShowLabel))
        options.Include(coLabelEachPoint);
    else
        options.Exclude(coLabelEachPoint);
    SetOptions(options);
    Changed();
}

void TLxArrowChart::SetOptions(TChartOptions Value)
{
    if (Value == Options())
        return;
    // Writes the field directly; going through SetArrowOptions would call back into this method.
    if (Value.Contains(coLabelEachPoint))
        FArrowOptions.Include(aoShowLabel);
    else
        FArrowOptions.Exclude(aoShowLabel);
    TLxChart::SetOptions(Value);
}

void TLxArrowChart::CreatePreviewValues()
{
    if (ComponentState().testFlag(csLoading))
        return;
    struct TPreviewArrow
    {
        const char *Caption;
        double X, Y, EndX, EndY;
    };
    static constexpr TPreviewArrow arrows[] = {
        {"Research", 55, 5, -20, -20},    {"Manufacturing", 10, 10, 20, 30},
        {"Purchases", 15, 20, 20, 15},    {"Marketing", 30, -10, 35, 20},
        {"Development", 40, 40, 60, 20}, {"Testing", 50, 50, 70, 60},
    };
    TLxArrowChartValues *values = Values();
    values->BeginUpdate();
    try {
        for (const TPreviewArrow &a : arrows)
            values->Add(a.X, a.Y, a.EndX, a.EndY, QString::fromLatin1(a.Caption), TColor(-1));
    } catch (...) {
        // Every BeginUpdate needs its EndUpdate, also when an Add throws; the values added so far
        // still count as preview.
        values->EndUpdate();
        SetPreview(true);
        throw;
    }
    values->EndUpdate();
    SetPreview(true);
}

// The offset is tested as part of the sum, so a Y of 1e308 with an offset of 1e308, which
// overflows to infinity, is refused too.
bool TLxArrowChart::IsFiniteArrow(const TLxArrowChartValue *Value, double Offset)
{
    return std::isfinite(Value->X()) && std::isfinite(Value->Y() + Offset)
           && std::isfinite(Value->EndX()) && std::isfinite(Value->EndY() + Offset);
}

void TLxArrowChart::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    TLxChart::InternalDraw(Canvas, Rect);
    // PixelsOf uses both axes without a check, so this return has to stay ahead of the loop.
    if (!HorizontalAxis() || !VerticalAxis())
        return;
    const double offset = GetAdjOffsetVertical();
    // Both ends of the range are held within the list; an empty one gives last = -1 and the loop
    // never runs.
    const int last = std::min(LastIndex(), Values()->Count() - 1);
    for (int i = std::max(FirstIndex(), 0); i <= last; ++i) {
        const TLxArrowChartValue *value = Values()->Items(i);
        if (value->Visible() && IsFiniteArrow(value, offset))
            DrawArrow(Canvas, Rect, value);
    }
}

// Both ends get the same vertical offset, so the arrow moves without changing its direction in
// axis units.
TLxArrowChart::TArrowPixels TLxArrowChart::PixelsOf(const TLxArrowChartValue *Value,
                                                    const TRect &Rect) const
{
    const double off = GetAdjOffsetVertical();
    return {HorizontalAxis()->AxisToPixel(Value->X(), Rect),
            VerticalAxis()->AxisToPixel(Value->Y() + off, Rect),
            HorizontalAxis()->AxisToPixel(Value->EndX(), Rect),
            VerticalAxis()->AxisToPixel(Value->EndY() + off, Rect)};
}

void TLxArrowChart::DrawArrow(TCanvas *Canvas, const TRect &Rect, const TLxArrowChartValue *Value)
{
    TRect r = Rect;
    const QString text = FormatValue(Value, ValueLabelStyle());
    if (!Options().Contains(coHideShadow) && Parent() && Parent()->ChartShadow()
        && Parent()->ChartShadow()->Visible()) {
        TLxChartShadow *shadow = Parent()->ChartShadow();
        Canvas->SetBrush(shadow->Brush());
        Canvas->SetPen(shadow->Pen());
        // The shadow is placed in the full rectangle; the arrow is then computed again in what
        // NonShadowRect leaves of it, so the two differ in position.
        const TArrowPixels s = PixelsOf(Value, r);
        lx::DrawArrow(Canvas, s.X1, s.Y1, s.X2, s.Y2, FArrowHeadSize, text, FArrowOptions, 1);
        r = shadow->NonShadowRect(r);
    }
    // The chart's pen colour, also after a shadow was drawn with the shadow's pen (an arrow in
    // its shadow's colour would not be seen on it).
    TColor colour = Pen()->Color();
    // Selection wins over the value's own colour, which wins over the pen's.
    if (Value->Selected())
        colour = SelectionColor();
    else if (Options().Contains(coColorEachPoint))
        colour = Value->Color();
    const TArrowPixels p = PixelsOf(Value, r);
    Canvas->SetBrush(Brush());
    Canvas->Brush()->SetColor(colour);
    Canvas->SetPen(Pen());
    Canvas->Pen()->SetColor(colour);
    // The lx:: is needed: inside the class the plain name finds the member DrawArrow, not the
    // drawing function.
    lx::DrawArrow(Canvas, p.X1, p.Y1, p.X2, p.Y2, FArrowHeadSize, text, FArrowOptions, 1);
}

} // namespace lx
