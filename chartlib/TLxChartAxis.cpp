#include "TLxChartAxis.h"

#include "FormatDateTime.h"
#include "LxAxisMath.h"
#include "TBitmap.h"
#include "FormatFloat.h"
#include "TCanvas.h"
#include "TPersistentClass.h"

#include <algorithm>

namespace lx {

TLxChartAxis::TLxChartAxis(ILxChartAxisOwner *Owner)
    : FOwner(Owner), FSpacing(FMapping, [this](double Value) { return FormatValue(Value); })
{
}

void TLxChartAxis::RegisterClasses()
{
    RegisterChartConstsTypes();
    RegisterSetType<TFontStyles>();
    RegisterClass<TLxChartAxis>();
    RegisterClass<TLxAxisGrid>();
    RegisterClass<TLxAxisLabelStyle>();
    RegisterClass<TLxAxisTitle>();
}

TLxChartAxis::~TLxChartAxis()
{
    // The parts must not report to an axis that is going away.
    FScale.SetOnChange(nullptr);
    FScale.SetOnOptionsChange(nullptr);
    if (FTitle)
        FTitle->SetOnChange(nullptr);
    if (FLabels)
        FLabels->SetOnChange(nullptr);
    if (FGrid)
        FGrid->SetOnChange(nullptr);
}

void TLxChartAxis::AfterConstruction()
{
    TPersistent::AfterConstruction();
    Initialize();
    InitializeEvents();
    if (FOwner) {
        if (const TFont *font = FOwner->AxisFont(*this)) {
            FSyncingParts = true;
            FTitle->SetFont(font);
            FLabels->SetFont(font);
            FSyncingParts = false;
        }
    }
}

void TLxChartAxis::Initialize()
{
    FTitle = std::make_unique<TLxAxisTitle>();
    FLabels = std::make_unique<TLxAxisLabelStyle>();
    FGrid = std::make_unique<TLxAxisGrid>(this);
    FBrush = std::make_unique<TBrush>();
    FPen = std::make_unique<TPen>();
    FScale.SetOptionsField(DefaultOptions);
    FFormat = DefaultFormat();
    FTitleMargin = 3;
    FBrush->SetStyle(bsClear);
}

void TLxChartAxis::InitializeEvents()
{
    FScale.SetOnChange([this] { Changed(); });
    FScale.SetOnOptionsChange([this](TAxisOptions NewOptions) { OptionsChanged(NewOptions); });
    FTitle->SetOnChange([this](TObject *Sender) { Changed(Sender); });
    FLabels->SetOnChange([this](TObject *Sender) { Changed(Sender); });
    FGrid->SetOnChange([this](TObject *Sender) { Changed(Sender); });
    FBrush->SetOnChange([this](TObject *Sender) { Changed(Sender); });
    FPen->SetOnChange([this](TObject *Sender) { Changed(Sender); });
}

void TLxChartAxis::Assign(const TPersistent *Source)
{
    const auto *source = dynamic_cast<const TLxChartAxis *>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    FScale.AssignFrom(source->FScale);
    FTitleMargin = source->FTitleMargin;
    FLabelStyle = source->FLabelStyle;
    FFormat = source->FFormat;
    FDateTimeFormat = source->FDateTimeFormat;
    FInwardPosition = source->FInwardPosition;
    FSyncingParts = true;
    FTitle->Assign(source->FTitle.get());
    FLabels->Assign(source->FLabels.get());
    FGrid->Assign(source->FGrid.get());
    FBrush->Assign(source->FBrush.get());
    FPen->Assign(source->FPen.get());
    FSyncingParts = false;
    // The parts' visibility follows the copied options, as the Options setter would make it.
    OptionsChanged(FScale.Options());
    SetVisible(source->FVisible);
    Changed();
}

void TLxChartAxis::Changed()
{
    if (FOnChange)
        FOnChange(this);
    if (FOwner)
        FOwner->AxisChanged(*this);
    UpdateChartAxisInfo();
}

// The title's and the labels' visibility and the options are kept equal in both directions.
void TLxChartAxis::Changed(TObject *Sender)
{
    if (FSyncingParts)
        return;
    TAxisOptions options = FScale.Options();
    if (Sender == FTitle.get())
        options.Set(axShowTitle, FTitle->Visible());
    else if (Sender == FLabels.get())
        options.Set(axShowLabels, FLabels->Visible());
    FScale.SetOptionsField(options);
    Changed();
}

void TLxChartAxis::OptionsChanged(TAxisOptions NewOptions)
{
    const bool syncing = FSyncingParts;
    FSyncingParts = true;
    FTitle->SetVisible(NewOptions.Contains(axShowTitle));
    FLabels->SetVisible(NewOptions.Contains(axShowLabels));
    FGrid->SetVisibleField(NewOptions.Contains(axShowGrid));
    FSyncingParts = syncing;
}

void TLxChartAxis::SetFormat(const QString &Value)
{
    if (Value == FFormat)
        return;
    FFormat = Value;
    Changed();
}

void TLxChartAxis::SetDateTimeFormat(const QString &Value)
{
    if (Value == FDateTimeFormat)
        return;
    FDateTimeFormat = Value;
    Changed();
}

void TLxChartAxis::SetGrid(const TLxAxisGrid *Value)
{
    if (Value && Value != FGrid.get())
        FGrid->Assign(Value);
}

void TLxChartAxis::SetLabels(const TLxAxisLabelStyle *Value)
{
    if (Value && Value != FLabels.get())
        FLabels->Assign(Value);
}

void TLxChartAxis::SetTitle(const TLxAxisTitle *Value)
{
    if (Value && Value != FTitle.get())
        FTitle->Assign(Value);
}

void TLxChartAxis::SetBrush(const TBrush *Value)
{
    if (Value && Value != FBrush.get())
        FBrush->Assign(Value);
}

void TLxChartAxis::SetPen(const TPen *Value)
{
    if (Value && Value != FPen.get())
        FPen->Assign(Value);
}

void TLxChartAxis::SetLabelStyle(TAxisLabelStyle Value)
{
    if (Value == FLabelStyle)
        return;
    FLabelStyle = Value;
    Changed();
}

void TLxChartAxis::SetInwardPosition(int Value)
{
    if (Value == FInwardPosition)
        return;
    FInwardPosition = Value;
    Changed();
}

void TLxChartAxis::SetTitleMargin(int Value)
{
    if (Value == FTitleMargin)
        return;
    FTitleMargin = Value;
    Changed();
}

void TLxChartAxis::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    VisibleChanged();
    Changed();
}

void TLxChartAxis::VisibleChanged() {}

TRect TLxChartAxis::DefaultRect() const
{
    return FOwner ? FOwner->AxisChartRect(*this) : TRect(0, 0, 100, 100);
}

int TLxChartAxis::AxisToPixel(double Value) const
{
    return AxisToPixel(Value, DefaultRect());
}

int TLxChartAxis::AxisToPixel(double Value, const TRect &Rect) const
{
    return FMapping.AxisToPixel(Value, FMapping.ExtentOf(Rect));
}

double TLxChartAxis::PixelToAxis(int Pixel, bool UseFullRange) const
{
    return PixelToAxis(Pixel, DefaultRect(), UseFullRange);
}

double TLxChartAxis::PixelToAxis(int Pixel, const TRect &Rect, bool UseFullRange) const
{
    return FMapping.PixelToAxis(Pixel, FMapping.ExtentOf(Rect), UseFullRange);
}

double TLxChartAxis::UnboundPixelToAxis(int Pixels, const TRect &Rect) const
{
    return FMapping.UnboundPixelToAxis(Pixels, FMapping.ExtentOf(Rect));
}

int TLxChartAxis::AxisToPixel(TLxLogarithmicType LogType, double Value, const TRect &Rect,
                              double Min, double Max, bool Raw) const
{
    const TLxAxisSpan span = FMapping.Span(FMapping.ExtentOf(Rect));
    return FMapping.LogAxisToPixel(LogType, Value, span, Min, Max, Raw);
}

double TLxChartAxis::PixelToAxis(TLxLogarithmicType LogType, int Pixel, const TRect &Rect,
                                 double Min, double Max) const
{
    const TLxAxisSpan span = FMapping.Span(FMapping.ExtentOf(Rect));
    return FMapping.LogPixelToAxis(LogType, Pixel, span, Min, Max);
}

TRect TLxChartAxis::GetHalfRect(const TRect &Rect, bool First) const
{
    const TLxPixelExtent half = FMapping.GetHalfRect(FMapping.ExtentOf(Rect), First);
    TRect result = Rect;
    if (IsHorizontal()) {
        result.Left = half.Start;
        result.Right = half.Start + half.Length;
    } else {
        result.Top = half.Start;
        result.Bottom = half.Start + half.Length;
    }
    return result;
}

TRect TLxChartAxis::SpanRect(const TRect &Rect, TLxAxisSpan Span) const
{
    const int from = AxisPixel(std::min(Span.Lo, Span.Hi));
    const int to = AxisPixel(std::max(Span.Lo, Span.Hi));
    TRect result = Rect;
    if (IsHorizontal()) {
        result.Left = from;
        result.Right = to;
    } else {
        result.Top = from;
        result.Bottom = to;
    }
    return result;
}

TLogCycles TLxChartAxis::CalcLogCycles(double Min, double Max) const
{
    return FMapping.CalcLogCycles(Min, Max);
}

TRect TLxChartAxis::GetLogCycleZoomChart(const TRect &Rect, double Value, double &Min,
                                         double &Max) const
{
    return SpanRect(Rect, FMapping.GetLogCycleZoomChart(FMapping.ExtentOf(Rect), Value, Min, Max));
}

TRect TLxChartAxis::GetLogCycleAxis(const TRect &Rect, double Pixel, double &Min,
                                    double &Max) const
{
    return SpanRect(Rect, FMapping.GetLogCycleAxis(FMapping.ExtentOf(Rect), Pixel, Min, Max));
}

void TLxChartAxis::Zoom(const TRect &Rect)
{
    double a, b;
    if (IsVertical()) {
        a = PixelToAxis(Rect.Top, false);
        b = PixelToAxis(Rect.Bottom, false);
    } else {
        a = PixelToAxis(Rect.Right, false);
        b = PixelToAxis(Rect.Left, false);
    }
    FScale.Zoom(a, b);
}

void TLxChartAxis::Zoom(const TLxRect &Rect)
{
    if (IsHorizontal())
        FScale.Zoom(Rect.Left, Rect.Right);
    else
        FScale.Zoom(Rect.Top, Rect.Bottom);
}

void TLxChartAxis::Unzoom()
{
    FScale.UnZoom();
}

void TLxChartAxis::Pan(int Pixels)
{
    Pan(UnboundPixelToAxis(Pixels, DefaultRect()));
}

void TLxChartAxis::Pan(double Delta)
{
    FScale.Pan(Delta);
}

void TLxChartAxis::UpdateAxisValues()
{
    std::vector<TLxAxisChartSummary> charts;
    if (FOwner)
        charts = FOwner->AxisCharts(*this);
    TLxAxisAutoRange::UpdateAxisValues(FScale, charts);
    if (FOwner)
        FOwner->AxisChartsStacked(*this, charts);
    UpdateChartAxisInfo();
}

void TLxChartAxis::UpdateChartAxisInfo()
{
    if (FOwner)
        FOwner->UpdateChartAxisInfo(*this);
}

void TLxChartAxis::ValueChanged(TLxCustomChart *)
{
    FScale.ValueChanged();
}

void TLxChartAxis::VisibleChanged(TLxCustomChart *)
{
    FScale.ValueChanged();
}

void TLxChartAxis::ChartListNotify(int NumVisible)
{
    SetVisible(NumVisible > 0);
    ValueChanged(nullptr);
}

double TLxChartAxis::GetLabelSpacing(TCanvas *Canvas, const TRect &Rect, double Max,
                                     double Min) const
{
    TGetTextDimMethod textDim;
    if (Canvas) {
        if (IsHorizontal())
            textDim = [Canvas](const QString &Text) { return Canvas->TextWidth(Text); };
        else
            textDim = [Canvas](const QString &Text) { return Canvas->TextHeight(Text); };
    }
    return FSpacing.GetLabelSpacing(textDim, FMapping.ExtentOf(Rect), Max, Min);
}

double TLxChartAxis::GetMajorGridSpacing(double Step, double PixelStep, int HighPixel,
                                         int LowPixel, double MinSeparation,
                                         const TGetTextDimMethod &TextDim) const
{
    return FSpacing.GetMajorGridSpacing(Step, PixelStep, HighPixel, LowPixel, MinSeparation,
                                        TextDim);
}

bool TLxChartAxis::IsDateTime() const
{
    if (!FOwner)
        return false;
    const TLxAxisActiveChart chart = FOwner->AxisActiveChart(*this);
    return chart.Exists && chart.DateTime;
}

QString TLxChartAxis::FormatValue(double Value) const
{
    if (IsDateTime())
        return FormatDateTime(FDateTimeFormat, Value);
    return FormatFloat(FFormat.isEmpty() ? QStringLiteral("%.4f") : FFormat, Value);
}

TAxisLabelStyle TLxChartAxis::GetAxisLabelStyle() const
{
    if (FLabelStyle != alsAutomatic)
        return FLabelStyle;
    if (!FOwner)
        return alsValue;
    const TLxAxisActiveChart chart = FOwner->AxisActiveChart(*this);
    const bool captions = chart.Exists && !chart.IgnoreCaptions
                          && chart.SortByDimension == Dimension() && chart.Count > 0
                          && chart.HasCaptions;
    return captions ? alsCaption : alsValue;
}

} // namespace lx
