#include "TLxEQChart.h"

#include "LxGraphics.h"
#include "MathUtils.h"
#include "TBrush.h"
#include "TCanvas.h"
#include "TLxChartAxis.h"
#include "TLxChartList.h"
#include "TLxChartShadow.h"
#include "TLxCustomChartPanel.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace lx {

// The segments one bar draws: their geometry, the indexes from First to Last (none when
// Last < First), and the colour ramp from MinColor (R0, G0, B0) down by (DR, DG, DB) a segment.
struct TLxEQChart::TSegments
{
    double Step = 0;
    double Lit = 0;
    double Offset = 0;
    long long First = 0;
    long long Last = -1;
    // Segments thinner than a pixel: filled a pixel line at a time.
    bool Fine = false;
    bool Ramp = false;
    int R0 = 0, G0 = 0, B0 = 0;
    int DR = 0, DG = 0, DB = 0;
};

TLxEQChart::TLxEQChart(TComponent *AOwner, const TConstruction &Construction)
    : TLxChart(AOwner, Construction)
{
}

std::unique_ptr<TLxChartValues> TLxEQChart::CreateChartValues()
{
    return std::make_unique<TLxEQChartValues>(this);
}

void TLxEQChart::InitializeChart()
{
    TLxChart::InitializeChart();
    FOrientation = boVertical;
    FSpacing = DefaultSpacing;
    FSubdivisions = DefaultSubdivisions;
    FMaxColor = DefaultMaxColor;
    FMinColor = DefaultMinColor;
    FMin = 0;
    FMax = 100;
    FEQOptions = DefaultEQOptions;
    FEQSizePct = DefaultEQSizePct;
}

void TLxEQChart::Assign(const TPersistent *Source)
{
    if (auto *source = dynamic_cast<const TLxEQChart *>(Source); source && source != this) {
        FStyle = source->FStyle;
        FOrientation = source->FOrientation;
        FSubdivisions = source->FSubdivisions;
        FSpacing = source->FSpacing;
        FMax = source->FMax;
        FMin = source->FMin;
        FMaxColor = source->FMaxColor;
        FMinColor = source->FMinColor;
        FEQSizePct = source->FEQSizePct;
        FEQOptions = source->FEQOptions;
        AxisInfoOutdated();
    }
    TLxChart::Assign(Source);
}

void TLxEQChart::CreatePreviewValues()
{
    FillPreviewValues([this] {
        for (int i = 0; i < 7; ++i)
            Values()->Add(double(QRandomGenerator::global()->bounded(100)));
    });
}

void TLxEQChart::Select(const TRect &, TLxChartSelectionAction) { }

// Properties ---------------------------------------------------------------------------

void TLxEQChart::SetEQSizePct(int Value)
{
    Value = std::clamp(Value, 1, 100);
    if (Value == FEQSizePct)
        return;
    FEQSizePct = Value;
    Changed();
}

void TLxEQChart::SetEQOptions(TEQOptions Value)
{
    if (Value == FEQOptions)
        return;
    FEQOptions = Value;
    Changed();
}

void TLxEQChart::SetStyle(TEQChartStyle Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}

void TLxEQChart::SetMax(double Value)
{
    if (!std::isfinite(Value) || Value == FMax)
        return;
    FMax = Value;
    if (Value < FMin)
        FMin = Value;
    Changed();
}

void TLxEQChart::SetMin(double Value)
{
    if (!std::isfinite(Value) || Value == FMin)
        return;
    FMin = Value;
    if (Value > FMax)
        FMax = Value;
    Changed();
}

void TLxEQChart::SetMaxColor(TColor Value)
{
    if (Value == FMaxColor || !AcceptColor(Value, "TLxEQChart::SetMaxColor"))
        return;
    FMaxColor = Value;
    Changed();
}

void TLxEQChart::SetMinColor(TColor Value)
{
    if (Value == FMinColor || !AcceptColor(Value, "TLxEQChart::SetMinColor"))
        return;
    FMinColor = Value;
    Changed();
}

void TLxEQChart::SetSpacing(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FSpacing)
        return;
    FSpacing = Value;
    Changed();
}

void TLxEQChart::SetSubdivisions(int Value)
{
    Value = std::max(Value, 1);
    if (Value == FSubdivisions)
        return;
    FSubdivisions = Value;
    Changed();
}

// The change is reported as a change of the values (the axes' ranges swap), with the preview
// flag kept as it was.
void TLxEQChart::SetOrientation(TBarOrientation Value)
{
    if (Value == FOrientation)
        return;
    const bool preview = Preview();
    FOrientation = Value;
    AxisInfoOutdated();
    if (Parent() && GroupStyle() != gsNone)
        for (TLxCustomChart *chart : Parent()->Charts()->GetEnumerator())
            if (auto *other = dynamic_cast<TLxEQChart *>(chart); other && other != this
                && other->Group() == Group())
                other->SetOrientation(Value);
    Changed(nullptr);
    if (preview != Preview())
        SetPreview(preview);
}

TLxChartAxis *TLxEQChart::CategoryAxis() const
{
    return FOrientation == boVertical ? HorizontalAxis() : VerticalAxis();
}

TLxChartAxis *TLxEQChart::ValueAxis() const
{
    return FOrientation == boVertical ? VerticalAxis() : HorizontalAxis();
}

void TLxEQChart::ZoomedIndexRange(const TLxChartAxis *Axis, int Count, int &First, int &Last) const
{
    const double low = std::trunc(Axis->ZoomMinimum());
    const double high = std::trunc(Axis->ZoomMaximum() + 1);
    First = !(low > 0) ? 0 : (low >= Count ? Count : int(low));
    Last = high < 0 ? -1 : (!(high < Count) ? Count - 1 : int(high));
}

// Drawing ------------------------------------------------------------------------------

int TLxEQChart::ValuePixel(double V, const TRect &ChartRect) const
{
    return ValueAxis()->AxisToPixel(V, ChartRect);
}

double TLxEQChart::Fraction(double V) const
{
    const double range = FMax - FMin;
    if (!(range > 0) || !std::isfinite(V))
        return 0;
    return (V - FMin) / range;
}

bool TLxEQChart::ShadowShown() const
{
    return !Options().Contains(coHideShadow) && Parent() && Parent()->ChartShadow()
           && Parent()->ChartShadow()->Visible();
}

TRect TLxEQChart::BarRect(int Index, double Level, double Origin, double Half,
                          const TRect &ChartRect) const
{
    const TLxChartAxis *category = CategoryAxis();
    const double off = GetAdjOffsetVertical();
    const double top = GroupStyle() == gsNone && FOrientation == boVertical ? Level + off
                                                                            : Level + Origin + off;
    const int base = ValuePixel(Origin + off, ChartRect);
    const int end = ValuePixel(top, ChartRect);
    const int before = category->AxisToPixel(Index - Half, ChartRect);
    const int after = category->AxisToPixel(Index + Half, ChartRect);
    if (FOrientation == boVertical)
        return TRect(before, end, after, base);
    return TRect(end, before, base, after);
}

void TLxEQChart::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    FSegmentFills = 0;
    TLxEQChartValues *values = Values();
    if (values->Count() == 0 || !HorizontalAxis() || !VerticalAxis())
        return;
    TLxChart::InternalDraw(Canvas, Rect);
    if (Rect.IsEmpty())
        return;
    const double origin = ValueAxis()->Minimum();
    TLxChartAxis *category = CategoryAxis();
    const int unit = category->AxisToPixel(1.0, Rect) - category->AxisToPixel(0.0, Rect);
    FBarSize = int(Round(FEQSizePct / 100.0 * unit));
    const double half = FEQSizePct / 100.0 / 2;
    TRect chartRect = Rect;
    const int last = std::min(LastIndex(), values->Count() - 1);
    for (int i = std::max(FirstIndex(), 0); i <= last; ++i) {
        TLxEQChartValue *value = values->Items(i);
        const double level = value->Value();
        if (!std::isfinite(level) || !value->Visible())
            continue;
        DrawValue(Canvas, BarRect(i, level, origin, half, chartRect), chartRect, value, unit);
    }
}

void TLxEQChart::DrawValue(TCanvas *Canvas, TRect R, TRect &ChartRect, TLxEQChartValue *Value,
                           int Unit)
{
    if (ShadowShown()) {
        const TLxChartShadow *shadow = Parent()->ChartShadow();
        const TEQOptions saved = FEQOptions;
        FEQOptions.Exclude(eqoGradient);
        try {
            Canvas->SetBrush(shadow->Brush());
            Canvas->SetPen(shadow->Pen());
            TRect shadowRect = shadow->ShadowRect(R);
            DrawBar(Canvas, shadowRect, ChartRect, Value);
        } catch (...) {
            FEQOptions = saved;
            throw;
        }
        FEQOptions = saved;
        R = shadow->NonShadowRect(R);
    }
    TLxChart::InternalDraw(Canvas, ChartRect);
    const bool ownColour = Options().Contains(coColorEachPoint);
    if (Value->Selected())
        Canvas->Brush()->SetColor(SelectionColor());
    else
        Canvas->Brush()->SetColor(ownColour ? Value->Color() : Color());
    DrawBar(Canvas, R, ChartRect, Value);
    if (FEQOptions.Contains(eqoDrawHigh) && std::isfinite(Value->High())) {
        Canvas->Brush()->SetColor(ownColour ? Value->Color() : Color());
        DrawHighMark(Canvas, R, ChartRect, Value->High());
    }
    if (Options().Contains(coLabelEachPoint))
        DrawValueLabel(Canvas, R, Value, Unit);
}

void TLxEQChart::DrawValueLabel(TCanvas *Canvas, TRect R, const TLxEQChartValue *Value, int Unit)
{
    const QString text = FormatValue(Value, ValueLabelStyle());
    if (text.isEmpty())
        return;
    const QString w = QStringLiteral("W");
    TRect label = R;
    label.Bottom = label.Top + Canvas->TextHeight(text);
    const int widen = int(Trunc(Unit / 2.0 - 2));
    label.Left -= widen;
    label.Right += widen;
    if (FOrientation == boVertical) {
        const int up = Canvas->TextHeight(w);
        label.Top -= up;
        label.Bottom -= up;
    } else {
        const int right = Canvas->TextWidth(w);
        const int down = Canvas->TextHeight(w) / 2;
        label.Left += right;
        label.Right += right;
        label.Top += down;
        label.Bottom += down;
    }
    DrawLabel(Canvas, Value, label.Left + (label.Right - label.Left) / 2,
              label.Top + (label.Bottom - label.Top) / 2);
}

void TLxEQChart::DrawBar(TCanvas *Canvas, TRect &R, TRect &ChartRect, TLxEQChartValue *Value)
{
    if (FStyle == eqSmooth)
        DrawSmoothBar(Canvas, R, ChartRect, Value->Value());
    else
        DrawEQBar(Canvas, R, ChartRect, Value->Value(), Value->Color());
}

// A gradient is painted band by band: only the part of the bar inside the chart area (and a
// pixel beyond) is painted, so that a level far outside the range costs no more.
void TLxEQChart::DrawSmoothBar(TCanvas *Canvas, TRect &R, const TRect &ChartRect, double Value)
{
    if (!FEQOptions.Contains(eqoGradient)) {
        DrawShape(Canvas, R, nullptr, ssRectangle, true, clBtnHighlight, clBtnShadow, 3);
        return;
    }
    const TColor top = InterpolateColor(FMinColor, Canvas->Brush()->Color(), Fraction(Value));
    const bool horizontal = FOrientation == boHorizontal;
    const bool inverted = ValueAxis()->Options().Contains(axInverted);
    const bool minFirst = horizontal ? !inverted : inverted;
    TRect bar = R.Normalized();
    const TRect guard(ChartRect.Left - 1, ChartRect.Top - 1, ChartRect.Right + 1, ChartRect.Bottom + 1);
    bar = TRect(std::max(bar.Left, guard.Left), std::max(bar.Top, guard.Top),
                std::min(bar.Right, guard.Right), std::min(bar.Bottom, guard.Bottom));
    if (bar.IsEmpty())
        return;
    LineGradient(Canvas, bar, minFirst ? FMinColor : top, minFirst ? top : FMinColor, 1,
                 static_cast<TGradientOrientation>(FOrientation));
}

// Which segments a bar of Value draws, and in which colours.
TLxEQChart::TSegments TLxEQChart::SegmentsFor(double Value, const TRect &ChartRect) const
{
    TSegments s;
    const long long n = FSubdivisions;
    s.Step = (FMax - FMin) / double(n);
    s.Lit = s.Step * (100 - FSpacing) / 100;
    s.Offset = GetAdjOffsetVertical();
    if (!(s.Step > 0) || !(s.Lit > 0))
        return s;
    // The segment that holds Value: the last whose start is at most Value (the first when
    // Value lies below Min).
    long long k = 0;
    if (Value >= FMin) {
        const double at = std::floor((Value - FMin) / s.Step);
        k = at >= double(n - 1) ? n - 1 : (long long)at;
        while (k > 0 && FMin + double(k) * s.Step > Value)
            --k;
        while (k < n - 1 && FMin + double(k + 1) * s.Step <= Value)
            ++k;
    }
    if (FStyle == eqValue) {
        if (FMin + double(k) * s.Step + s.Step <= Value)
            return s;
        s.First = s.Last = k;
    } else {
        // Segments wholly outside the value axis's window are not drawn.
        const TLxChartAxis *axis = ValueAxis();
        const double low = std::min(axis->ZoomMinimum(), axis->ZoomMaximum()) - s.Offset;
        const double high = std::max(axis->ZoomMinimum(), axis->ZoomMaximum()) - s.Offset;
        const double from = std::floor((low - FMin) / s.Step) - 1;
        const double to = std::ceil((high - FMin) / s.Step) + 1;
        s.First = from > 0 ? (long long)std::min(from, double(k)) : 0;
        s.Last = to < double(k) ? std::max((long long)to, s.First) : k;
        const double pixels = std::abs(double(ValuePixel(high + s.Offset, ChartRect))
                                       - double(ValuePixel(low + s.Offset, ChartRect)));
        const double pitch = high > low ? pixels * s.Step / (high - low) : 0;
        s.Fine = FAllowFine && pitch < 1 && s.Last - s.First > 2;
    }
    s.Ramp = FEQOptions.Contains(eqoGradient);
    if (s.Ramp) {
        const TColor bottom = ColorToRGB(FMinColor);
        s.R0 = GetRValue(bottom);
        s.G0 = GetGValue(bottom);
        s.B0 = GetBValue(bottom);
    }
    return s;
}

TColor TLxEQChart::RampColor(const TSegments &S, long long K) const
{
    return RGB(int(S.R0 - K * S.DR), int(S.G0 - K * S.DG), int(S.B0 - K * S.DB));
}

// Segment K along the value axis; a lit segment never touches the next one.
void TLxEQChart::PlaceSegment(TRect &R, const TSegments &S, long long K, double Value,
                              const TRect &ChartRect) const
{
    const double cur = FMin + double(K) * S.Step;
    double end = cur + S.Lit;
    if (FEQOptions.Contains(eqoPartial) && end > Value)
        end = std::max(Value, cur);
    const int start = ValuePixel(cur + S.Offset, ChartRect);
    const int stop = ValuePixel(end + S.Offset, ChartRect);
    const int next = ValuePixel(cur + S.Offset + S.Step, ChartRect);
    if (FOrientation == boHorizontal) {
        R.Left = start;
        R.Right = next == stop ? stop - 1 : stop;
    } else {
        R.Bottom = start;
        R.Top = next == stop ? stop + 1 : stop;
    }
}

void TLxEQChart::DrawEQBar(TCanvas *Canvas, TRect &R, TRect &ChartRect, double Value, TColor Color)
{
    TSegments s = SegmentsFor(Value, ChartRect);
    if (s.Last < s.First)
        return;
    if (s.Ramp) {
        const TColor top = ColorToRGB(Options().Contains(coColorEachPoint) ? Color : FMaxColor);
        const long long n = FSubdivisions;
        s.DR = int((s.R0 - GetRValue(top)) / n);
        s.DG = int((s.G0 - GetGValue(top)) / n);
        s.DB = int((s.B0 - GetBValue(top)) / n);
    }
    if (s.Fine) {
        FillFineSegments(Canvas, R, s, Value, ChartRect);
        return;
    }
    TBrush *brush = Canvas->Brush();
    for (long long k = s.First; k <= s.Last; ++k) {
        PlaceSegment(R, s, k, Value, ChartRect);
        if (s.Ramp)
            brush->SetColor(RampColor(s, k));
        Canvas->FillRect(R);
        ++FSegmentFills;
    }
}

// Segments thinner than a pixel: the lit extent from the first segment to the end of the
// last, each pixel line in the colour of the segment at its place, lines of one colour in one
// fill. R is left at the last segment.
void TLxEQChart::FillFineSegments(TCanvas *Canvas, TRect &R, const TSegments &S, double Value,
                                  const TRect &ChartRect)
{
    TRect first = R;
    PlaceSegment(first, S, S.First, Value, ChartRect);
    PlaceSegment(R, S, S.Last, Value, ChartRect);
    const bool horizontal = FOrientation == boHorizontal;
    // The fills of the segments between cover what lies between those of the first and last.
    const TRect a = first.Normalized();
    const TRect b = R.Normalized();
    TRect extent = a;
    if (horizontal) {
        extent.Left = std::min(a.Left, b.Left);
        extent.Right = std::max(a.Right, b.Right);
    } else {
        extent.Top = std::min(a.Top, b.Top);
        extent.Bottom = std::max(a.Bottom, b.Bottom);
    }
    TBrush *brush = Canvas->Brush();
    if (!S.Ramp) {
        Canvas->FillRect(extent);
        ++FSegmentFills;
        return;
    }
    const int lo = horizontal ? std::max(extent.Left, ChartRect.Left - 1) : std::max(extent.Top, ChartRect.Top - 1);
    const int hi = horizontal ? std::min(extent.Right, ChartRect.Right + 1) : std::min(extent.Bottom, ChartRect.Bottom + 1);
    const TLxChartAxis *axis = ValueAxis();
    auto segmentAt = [&](int Pixel) {
        const double v = axis->PixelToAxis(Pixel, ChartRect, false) - S.Offset;
        const double k = std::floor((v - FMin) / S.Step);
        return k <= double(S.First) ? S.First : (k >= double(S.Last) ? S.Last : (long long)k);
    };
    int runStart = lo;
    TColor colour = RampColor(S, segmentAt(lo));
    for (int p = lo; p < hi; ++p) {
        const TColor next = p + 1 < hi ? RampColor(S, segmentAt(p + 1)) : colour;
        if (p + 1 < hi && next == colour)
            continue;
        brush->SetColor(colour);
        TRect band = extent;
        if (horizontal) {
            band.Left = runStart;
            band.Right = p + 1;
        } else {
            band.Top = runStart;
            band.Bottom = p + 1;
        }
        Canvas->FillRect(band);
        ++FSegmentFills;
        runStart = p + 1;
        colour = next;
    }
}

void TLxEQChart::DrawHighMark(TCanvas *Canvas, const TRect &R, const TRect &ChartRect, double High)
{
    TBrush *brush = Canvas->Brush();
    brush->SetColor(InterpolateColor(FMinColor, brush->Color(), Fraction(High)));
    TRect mark = R;
    const int at = ValuePixel(High, ChartRect);
    if (FOrientation == boVertical) {
        mark.Top = at + 1;
        mark.Bottom = at;
    } else {
        mark.Left = at;
        mark.Right = at + 1;
    }
    Canvas->FillRect(mark);
}

} // namespace lx
