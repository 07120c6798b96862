#include "TLxBarChart.h"

#include "LxGraphics.h"
#include "MathUtils.h"
#include "TBrush.h"
#include "TCanvas.h"
#include "TImageList.h"
#include "TLxBarColumns.h"
#include "TLxChartAxis.h"
#include "TLxChartList.h"
#include "TLxChartShadow.h"
#include "TLxCustomChartPanel.h"
#include "TPen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lx {

namespace {

// The number of a chart's value Index, 0 where it has none or it is not finite: a bar that is
// not drawn adds nothing to a stack.
double StackNumber(const TLxCustomChart *Chart, int Index)
{
    const TLxChartValues *values = Chart->Values();
    if (!values || Index < 0 || Index >= values->Count())
        return 0;
    const double x = values->Items(Index)->GetDefValue();
    return std::isfinite(x) ? x : 0;
}

int ClampedTrunc(double Value)
{
    constexpr double Low = std::numeric_limits<int>::min();
    constexpr double High = std::numeric_limits<int>::max();
    return int(Trunc(std::clamp(Value, Low, High)));
}

} // namespace

// What one drawing needs of the chart's place: the axes on the chart rectangle, the base of the
// bars and the group.
struct TLxBarChart::TBarFrame
{
    const TLxChartAxis *Category = nullptr;
    const TLxChartAxis *Value = nullptr;
    TRect Rect;
    double Origin = 0;
    double Offset = 0;
    int Step = 0;
    double Half = 0;
    const TLxBarChart *Previous = nullptr;
    double Minimum = 0;
    double Maximum = 0;
};

TLxBarChart::TLxBarChart(TComponent *AOwner, const TConstruction &Construction)
    : TLxChart(AOwner, Construction), FColumns(std::make_unique<TLxBarColumns>())
{
}

TLxBarChart::~TLxBarChart()
{
    SetImageList(nullptr);
}

std::unique_ptr<TLxChartValues> TLxBarChart::CreateChartValues()
{
    return std::make_unique<TLxBarChartValues>(this);
}

void TLxBarChart::InitializeChart()
{
    TLxChart::InitializeChart();
    FBarSizePct = DefaultBarSizePct;
    FOrientation = boVertical;
    SetAxesHints(TAxisHints{ahStackable});
    FUseOrigin = true;
}

void TLxBarChart::Assign(const TPersistent *Source)
{
    if (auto *source = dynamic_cast<const TLxBarChart *>(Source); source && source != this) {
        FUseOrigin = source->FUseOrigin;
        FBarSizePct = source->FBarSizePct;
        FBarStyle = source->FBarStyle;
        FOrigin = source->FOrigin;
        FOrientation = source->FOrientation;
        SetImageList(source->FImageList);
    }
    TLxChart::Assign(Source);
}

void TLxBarChart::Notification(TComponent *AComponent, TOperation Operation)
{
    TLxChart::Notification(AComponent, Operation);
    if (Operation == opRemove && FImageList && AComponent == static_cast<TComponent *>(FImageList)) {
        FImageList = nullptr;
        Changed();
    }
}

void TLxBarChart::CreatePreviewValues()
{
    FillPreviewValues([this] {
        for (const TSampleValue &sample : CategorySamples())
            Values()->Add(sample.Value, QString::fromLatin1(sample.Caption));
    });
}

void TLxBarChart::Select(const TRect &, TLxChartSelectionAction) { }

// Properties ---------------------------------------------------------------------------

void TLxBarChart::SetBarSizePct(int Value)
{
    Value = std::clamp(Value, 1, 100);
    if (Value == FBarSizePct)
        return;
    FBarSizePct = Value;
    Changed();
}

void TLxBarChart::SetBarStyle(TBarChartStyle Value)
{
    if (Value == FBarStyle)
        return;
    FBarStyle = Value;
    Changed();
}

void TLxBarChart::SetImageList(TImageList *Value)
{
    if (Value == FImageList)
        return;
    if (FImageList)
        RemoveFreeNotification(FImageList);
    FImageList = Value;
    if (FImageList)
        FreeNotification(FImageList);
    Changed();
}

// Settings that move the bars along the value axis: the range is due again, yet the sample
// values stay what they are.
template<class TStore>
void TLxBarChart::ChangeValueSetting(TStore &&Store)
{
    const bool preview = Preview();
    try {
        Store();
        TLxChart::Changed(nullptr);
    } catch (...) {
        SetPreview(preview);
        throw;
    }
    SetPreview(preview);
}

void TLxBarChart::SetOrigin(double Value)
{
    if (Value == FOrigin)
        return;
    ChangeValueSetting([&] { FOrigin = Value; });
}

void TLxBarChart::SetUseOrigin(bool Value)
{
    if (Value == FUseOrigin)
        return;
    ChangeValueSetting([&] { FUseOrigin = Value; });
}

void TLxBarChart::SetOrientation(TBarOrientation Value)
{
    if (Value == FOrientation)
        return;
    if (Parent() && GroupStyle() != gsNone)
        for (TLxCustomChart *chart : Parent()->Charts()->GetEnumerator())
            if (auto *bar = dynamic_cast<TLxBarChart *>(chart); bar && bar != this && bar->Group() == Group())
                bar->ApplyOrientation(Value);
    ApplyOrientation(Value);
}

void TLxBarChart::ApplyOrientation(TBarOrientation Value)
{
    if (Value == FOrientation)
        return;
    ChangeValueSetting([&] {
        FOrientation = Value;
        AxisInfoOutdated();
    });
}

// Group ----------------------------------------------------------------------------------

const TLxBarChart *TLxBarChart::GroupPrevious() const
{
    if (GroupStyle() == gsNone || !Parent())
        return nullptr;
    return dynamic_cast<const TLxBarChart *>(Parent()->Charts()->FindGroupPrevious(this));
}

double TLxBarChart::GetAdjOrigin() const
{
    if (const TLxBarChart *previous = GroupPrevious())
        return previous->GetAdjOrigin();
    return FUseOrigin ? FOrigin : 0;
}

double TLxBarChart::GetAdjOffsetVertical() const
{
    if (const TLxBarChart *previous = GroupPrevious())
        return previous->GetAdjOffsetVertical();
    return TLxChart::GetAdjOffsetVertical();
}

// The numbers at Index of the earlier visible bar charts of the group.
double TLxBarChart::StackBelow(int Index) const
{
    double sum = 0;
    for (const TLxBarChart *chart = GroupPrevious(); chart; chart = chart->GroupPrevious())
        sum += StackNumber(chart, Index);
    return sum;
}

// The group's sum at Index over all its bar charts on the panel, shown or not.
double TLxBarChart::GroupTotal(int Index) const
{
    if (!Parent())
        return StackNumber(this, Index);
    double total = 0;
    for (const TLxCustomChart *chart : Parent()->Charts()->GetEnumerator())
        if (chart->Group() == Group() && dynamic_cast<const TLxBarChart *>(chart))
            total += StackNumber(chart, Index);
    return total;
}

// Axes -----------------------------------------------------------------------------------

TLxChartAxis *TLxBarChart::CategoryAxis() const
{
    return FOrientation == boVertical ? HorizontalAxis() : VerticalAxis();
}

TLxChartAxis *TLxBarChart::ValueAxis() const
{
    return FOrientation == boVertical ? VerticalAxis() : HorizontalAxis();
}

void TLxBarChart::ZoomedIndexRange(const TLxChartAxis *Axis, int Count, int &First, int &Last) const
{
    First = std::max(0, ClampedTrunc(Axis->ZoomMinimum()));
    Last = ClampedTrunc(Axis->ZoomMaximum() + 1);
    if (Last < 0)
        Last = -1;
    else if (Last > Count - 1)
        Last = Count - 1;
}

// Drawing --------------------------------------------------------------------------------

TLxBarChart::TBarFrame TLxBarChart::FrameFor(const TRect &Rect) const
{
    TBarFrame frame;
    frame.Category = CategoryAxis();
    frame.Value = ValueAxis();
    frame.Rect = Rect;
    frame.Origin = GetAdjOrigin();
    frame.Offset = GetAdjOffsetVertical();
    frame.Step = frame.Category->AxisToPixel(1, Rect) - frame.Category->AxisToPixel(0, Rect);
    frame.Half = FBarSizePct / 100.0 / 2;
    frame.Previous = GroupPrevious();
    frame.Minimum = frame.Value->Minimum();
    frame.Maximum = frame.Value->Maximum();
    return frame;
}

// The bar of value Index with number X, not normalised: a negative bar has its top below its
// bottom (vertical) or its left right of its right (horizontal). False when there is no bar
// to draw (a number that is not finite, a stack whose whole is 0).
bool TLxBarChart::BarRect(const TBarFrame &Frame, int Index, double X, TRect &Bar) const
{
    if (!std::isfinite(X))
        return false;
    double b0 = 0;
    double b1 = 0;
    const double cum = Frame.Previous ? StackBelow(Index) : 0;
    switch (GroupStyle()) {
    case gsNone:
        b0 = Frame.Origin + Frame.Offset;
        b1 = X + Frame.Offset;
        break;
    case gsStacked:
        b0 = Frame.Origin + Frame.Offset + cum;
        b1 = X + Frame.Origin + Frame.Offset + cum;
        break;
    case gsStacked100: {
        const double total = GroupTotal(Index);
        if (std::abs(total) < 1e-300)
            return false;
        const double span = Frame.Maximum - Frame.Minimum;
        b0 = cum / total * span + Frame.Minimum;
        b1 = (X + cum) / total * span + Frame.Minimum;
        break;
    }
    }
    if (!std::isfinite(b0) || !std::isfinite(b1))
        return false;
    const TRect &r = Frame.Rect;
    int lo = Frame.Category->AxisToPixel(Index - Frame.Half, r);
    int hi = Frame.Category->AxisToPixel(Index + Frame.Half, r);
    // A bar thinner than a pixel still covers the pixel it falls on.
    if (lo == hi)
        hi += Frame.Step < 0 ? -1 : 1;
    const int p0 = Frame.Value->AxisToPixel(b0, r);
    const int p1 = Frame.Value->AxisToPixel(b1, r);
    Bar = FOrientation == boVertical ? TRect(lo, p1, hi, p0) : TRect(p1, lo, p0, hi);
    return true;
}

bool TLxBarChart::ShadowShown() const
{
    return !Options().Contains(coHideShadow) && Parent() && Parent()->ChartShadow()
           && Parent()->ChartShadow()->Visible();
}

// Bars a pixel thick can be painted a pixel line at a time when each would be one filled
// rectangle: plain rectangles of a solid brush, a thin solid pen or none, no shadow, and no
// label text between them.
bool TLxBarChart::CanReduce() const
{
    if (!FAllowReduced || FBarStyle != bsRectangle || ShadowShown())
        return false;
    if (Brush()->Style() != bsSolid || Brush()->Bitmap())
        return false;
    const TPen *pen = Pen();
    if (pen->Mode() != pmCopy)
        return false;
    if (pen->Style() != psClear && pen->Color() != clNone
        && (pen->Style() != psSolid || pen->Width() > 1))
        return false;
    if (!Options().Contains(coLabelEachPoint))
        return true;
    return ValueLabelStyle() == ltsCaption && !Values()->HasCaptions();
}

bool TLxBarChart::IsThin(const TRect &Bar) const
{
    const int across = FOrientation == boVertical ? Bar.Right - Bar.Left : Bar.Bottom - Bar.Top;
    return across == 1 || across == -1;
}

void TLxBarChart::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    FDrewReduced = false;
    TLxBarChartValues *values = Values();
    if (values->Count() == 0 || !CategoryAxis() || !ValueAxis() || Rect.Normalized().IsEmpty())
        return;
    TLxChart::InternalDraw(Canvas, Rect);
    try {
        DrawBars(Canvas, Rect);
    } catch (...) {
        FColumns->Abandon();
        throw;
    }
}

void TLxBarChart::DrawBars(TCanvas *Canvas, const TRect &Rect)
{
    TLxBarChartValues *values = Values();
    const TBarFrame frame = FrameFor(Rect);
    FBarSize = int(Round(FBarSizePct / 100.0 * frame.Step));
    const int first = std::max(FirstIndex(), 0);
    const int last = std::min(LastIndex(), values->Count() - 1);
    const bool reduce = CanReduce();
    for (int e = first; e <= last; ++e) {
        TLxBarChartValue *value = values->Items(e);
        TRect bar;
        if (!BarRect(frame, e, value->GetDefValue(), bar) || !value->Visible())
            continue;
        if (reduce && IsThin(bar)) {
            GatherThinBar(Canvas, value, bar.Normalized());
            continue;
        }
        FColumns->End();
        DrawValue(Canvas, frame, value, bar);
    }
    FColumns->End();
}

// A bar a pixel thin is, with a pen, a line of the pen's colour, else a line of its fill.
void TLxBarChart::GatherThinBar(TCanvas *Canvas, const TLxBarChartValue *Value, const TRect &Bar)
{
    const bool penShown = Pen()->Style() != psClear && Pen()->Color() != clNone;
    // The canvas draws no outline for a rectangle of a single pixel.
    if (penShown && Bar.Width() == 1 && Bar.Height() == 1)
        return;
    if (!FColumns->Active())
        FColumns->Begin(Canvas, FOrientation == boVertical);
    const TColor colour = penShown                                ? Pen()->Color()
                          : Value->Selected()                     ? SelectionColor()
                          : Options().Contains(coColorEachPoint) ? Value->Color()
                                                                  : Brush()->Color();
    if (FOrientation == boVertical)
        FColumns->Add(Bar.Left, Bar.Top, Bar.Bottom, colour);
    else
        FColumns->Add(Bar.Top, Bar.Left, Bar.Right, colour);
    FDrewReduced = true;
}

void TLxBarChart::DrawValue(TCanvas *Canvas, const TBarFrame &Frame, TLxBarChartValue *Value,
                            TRect Bar)
{
    if (ShadowShown()) {
        const TLxChartShadow *shadow = Parent()->ChartShadow();
        Canvas->SetBrush(shadow->Brush());
        Canvas->SetPen(shadow->Pen());
        DrawBar(Canvas, shadow->ShadowRect(Bar), Value);
        Bar = shadow->NonShadowRect(Bar);
    }
    TLxChart::InternalDraw(Canvas, Frame.Rect);
    if (Value->Selected())
        Canvas->Brush()->SetColor(SelectionColor());
    else if (Options().Contains(coColorEachPoint))
        Canvas->Brush()->SetColor(Value->Color());
    DrawBar(Canvas, Bar, Value);
    if (Options().Contains(coLabelEachPoint))
        DrawValueLabel(Canvas, Frame, Value, Bar);
}

// Vertical bars: the label just above the bar's top edge. Horizontal bars: the label across
// the middle of the bar, a letter right of its centre. (Measured from the bar's first edge
// along the category axis, as for vertical bars, it would fall below the bar, on the next
// category, the vertical axis running upwards.)
void TLxBarChart::DrawValueLabel(TCanvas *Canvas, const TBarFrame &Frame,
                                 const TLxBarChartValue *Value, TRect Bar)
{
    const QString text = FormatValue(Value, ValueLabelStyle());
    if (text.isEmpty())
        return;
    const QString w = QStringLiteral("W");
    int x = 0;
    int y = 0;
    if (FOrientation == boVertical) {
        Bar.Bottom = Bar.Top + Canvas->TextHeight(text);
        Bar = Bar.Inflate(ClampedTrunc(Frame.Step / 2.0 - 2), 0).Offset(0, -Canvas->TextHeight(w));
        x = (Bar.Left + Bar.Right) / 2;
        y = (Bar.Top + Bar.Bottom) / 2;
    } else {
        x = (Bar.Left + Bar.Right) / 2 + Canvas->TextWidth(w);
        y = (Bar.Top + Bar.Bottom) / 2;
    }
    // The label is written without background, so that it reads over bars and grid alike.
    Canvas->Brush()->SetStyle(bsClear);
    DrawLabel(Canvas, Value, x, y);
    Canvas->Brush()->SetStyle(Brush()->Style());
}

void TLxBarChart::DrawBar(TCanvas *Canvas, const TRect &Rect, const TLxBarChartValue *Value)
{
    switch (FBarStyle) {
    case bsGradientRect:
        DrawGradientBar(Canvas, Rect);
        return;
    case bsArrow:
        DrawArrowBar(Canvas, Rect);
        return;
    case bsRectangle:
        DrawRectangleBar(Canvas, Rect);
        return;
    default:
        DrawShape(Canvas, Rect, FImageList, Value ? Value->ImageIndex() : -1,
                  static_cast<TLxShapeStyle>(FBarStyle), ssRectangle, true, clBtnHighlight,
                  clBtnShadow, 3);
    }
}

// A rectangle lies on the pixels: antialiasing would only shade the ends of its outline.
void TLxBarChart::DrawRectangleBar(TCanvas *Canvas, const TRect &Rect)
{
    const bool antialiasing = Canvas->Antialiasing();
    Canvas->SetAntialiasing(false);
    try {
        DrawShape(Canvas, Rect, nullptr, ssRectangle, true, clBtnHighlight, clBtnShadow, 3);
    } catch (...) {
        Canvas->SetAntialiasing(antialiasing);
        throw;
    }
    Canvas->SetAntialiasing(antialiasing);
}

// From the panel's colour at the bar's base side (left or top) to the bar's colour.
void TLxBarChart::DrawGradientBar(TCanvas *Canvas, const TRect &Rect)
{
    const TColor from = Parent() ? Parent()->Color() : clBtnFace;
    LineGradient(Canvas, Rect, from, Canvas->Brush()->Color(), 1,
                 static_cast<TGradientOrientation>(FOrientation));
}

// From the bar's base to its end, with a filled head and a shaft half the head's size. The
// shaft starts half its width inside the base, so that its round end stays within the bar.
void TLxBarChart::DrawArrowBar(TCanvas *Canvas, const TRect &Rect)
{
    const TArrowOptions options{aoEndHead, aoFillHead};
    const bool vertical = FOrientation == boVertical;
    const int thickness = vertical ? Rect.Right - Rect.Left : Rect.Bottom - Rect.Top;
    const int a = int(Round(std::abs(thickness) * FBarSizePct / 100.0));
    const int width = a / 2;
    // Base and end along the bar: bottom to top for vertical bars, right to left for
    // horizontal ones (whose Right is the base).
    const int base = vertical ? Rect.Bottom : Rect.Right;
    const int end = vertical ? Rect.Top : Rect.Left;
    const int inset = std::min(width / 2, std::abs(end - base) / 2);
    const int start = base + (end < base ? -inset : inset);
    if (vertical) {
        const int cx = Rect.Left + (Rect.Right - Rect.Left) / 2;
        DrawArrow(Canvas, cx, start, cx, end, a, QString(), options, width);
    } else {
        const int cy = Rect.Top + (Rect.Bottom - Rect.Top) / 2;
        DrawArrow(Canvas, start, cy, end, cy, a, QString(), options, width);
    }
}

} // namespace lx
