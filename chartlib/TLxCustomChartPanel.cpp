#include "TLxCustomChartPanel.h"

#include "TBrush.h"
#include "TCanvas.h"
#include "TClipScope.h"
#include "TFont.h"
#include "TLxAxisCharts.h"
#include "TLxChartLabel.h"
#include "TLxChartAxis.h"
#include "TLxChartList.h"
#include "TLxChartValue.h"
#include "TLxChartValues.h"
#include "TLxCustomChart.h"

#include <QPainter>
#include <QPaintEvent>
#include <QtDebug>

#include <exception>

namespace lx {

namespace {

// The chart list of an axis, or an empty one.
const TLxChartList &ChartsOf(const TLxChartAxis &Axis)
{
    static const TLxChartList none;
    const TLxChartList *charts = TLxAxisCharts::Find(&Axis);
    return charts ? *charts : none;
}

} // namespace

TLxCustomChartPanel::TLxCustomChartPanel(TComponent *AOwner, QWidget *AParent)
    : QWidget(AParent), TComponent(AOwner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(400, 300);
}

TLxCustomChartPanel::~TLxCustomChartPanel()
{
    ClearEvents();
    // Charts let go of the panel and its axes while both are still whole.
    BeforeDestruction();
    if (FCharts)
        FCharts->Clear();
    // Charts elsewhere that were given one of the axes let it go before it is freed.
    for (TLxChartAxis *axis : {FBottomAxis.get(), FLeftAxis.get(), FRightAxis.get(), FTopAxis.get()})
        ReleaseAxis(axis);
    FBottomAxis.reset();
    FLeftAxis.reset();
    FRightAxis.reset();
    FTopAxis.reset();
    FCharts.reset();
}

void TLxCustomChartPanel::ReleaseAxis(TLxChartAxis *Axis)
{
    while (const TLxChartList *charts = TLxAxisCharts::Find(Axis)) {
        TLxCustomChart *chart = charts->First();
        if (chart->HorizontalAxis() == Axis)
            chart->SetHorizontalAxis(nullptr);
        if (chart->VerticalAxis() == Axis)
            chart->SetVerticalAxis(nullptr);
    }
}

void TLxCustomChartPanel::ClearEvents()
{
    FOnChange = nullptr;
    FOnChartChange = nullptr;
    FOnChartValueChange = nullptr;
    FOnChartValueSelectionChange = nullptr;
    FOnChartValueVisibleChange = nullptr;
    FOnDrawing = nullptr;
    FOnDraw = nullptr;
    FOnDrawingCharts = nullptr;
    FOnDrawCharts = nullptr;
    for (TLxChartAxis *axis : {FBottomAxis.get(), FLeftAxis.get(), FRightAxis.get(), FTopAxis.get()})
        if (axis) {
            axis->SetOnDrawing(nullptr);
            axis->SetOnDraw(nullptr);
        }
}

void TLxCustomChartPanel::AfterConstruction()
{
    FFont = std::make_unique<TFont>();
    FFont->SetOnChange([this](TObject *Sender) { SenderChanged(Sender); });
    FBrush = std::make_unique<TBrush>();
    FBrush->SetColor(DefaultColor);
    FBrush->SetOnChange([this](TObject *Sender) { SenderChanged(Sender); });
    FBottomAxis = CreateAxis(caBottom);
    FLeftAxis = CreateAxis(caLeft);
    FRightAxis = CreateAxis(caRight);
    FTopAxis = CreateAxis(caTop);
    FCharts = std::make_unique<TLxChartList>(this);
    FSelectionColor = DefaultSelectionColor;
    TComponent::AfterConstruction();
}

std::unique_ptr<TLxChartAxis> TLxCustomChartPanel::CreateAxis(TLxChartAxisLocation Location)
{
    std::unique_ptr<TLxChartAxis> axis = CreateUnique<TLxChartAxis>(this);
    if (Location == caLeft)
        axis->Title()->SetAngle(90);
    else if (Location == caRight)
        axis->Title()->SetAngle(270);
    axis->SetLocation(Location);
    if (ComponentState().testFlag(csDesigning)) {
        static const char *const names[] = {"caLeft", "caRight", "caBottom", "caTop"};
        axis->Title()->SetText(QString::fromLatin1(names[Location]));
        axis->SetVisible(Location == caLeft || Location == caBottom);
    }
    return axis;
}

void TLxCustomChartPanel::Notification(TComponent *AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    // A chart of the list that comes or goes: its component part is all that may be read.
    if (FCharts)
        for (TComponent *chart : *FCharts)
            if (chart == AComponent) {
                Invalidate();
                break;
            }
}

TLxChartAxis *TLxCustomChartPanel::GetAxis(THorizontalAxis Axis) const
{
    switch (Axis) {
    case haBottomAxis:
        return FBottomAxis.get();
    case haTopAxis:
        return FTopAxis.get();
    case haCustomAxis:
        break;
    }
    return nullptr;
}

TLxChartAxis *TLxCustomChartPanel::GetAxis(TVerticalAxis Axis) const
{
    switch (Axis) {
    case vaLeftAxis:
        return FLeftAxis.get();
    case vaRightAxis:
        return FRightAxis.get();
    case vaCustomAxis:
        break;
    }
    return nullptr;
}

void TLxCustomChartPanel::SetLeftAxis(const TLxChartAxis *Value)
{
    FLeftAxis->Assign(Value);
}

void TLxCustomChartPanel::SetRightAxis(const TLxChartAxis *Value)
{
    FRightAxis->Assign(Value);
}

void TLxCustomChartPanel::SetTopAxis(const TLxChartAxis *Value)
{
    FTopAxis->Assign(Value);
}

void TLxCustomChartPanel::SetBottomAxis(const TLxChartAxis *Value)
{
    FBottomAxis->Assign(Value);
}

void TLxCustomChartPanel::SetFont(const TFont *Value)
{
    if (Value != FFont.get())
        FFont->Assign(Value);
}

TColor TLxCustomChartPanel::Color() const
{
    return FBrush->Color();
}

void TLxCustomChartPanel::SetColor(TColor Value)
{
    FBrush->SetColor(Value);
}

void TLxCustomChartPanel::SetSelectionColor(TColor Value)
{
    if (Value == FSelectionColor)
        return;
    FSelectionColor = Value;
    SelectionColorChanged();
}

void TLxCustomChartPanel::SelectionColorChanged()
{
    for (TLxCustomChart *chart : FCharts->GetEnumerator())
        chart->SelectionColorChanged();
}

void TLxCustomChartPanel::SetMargins(const TRect &Value)
{
    if (Value == FMargins)
        return;
    FMargins = Value;
    SenderChanged(nullptr);
}

TLxPoint TLxCustomChartPanel::PointToAxesPoint(const TPoint &Point, const TLxChartAxis *HorzAxis,
                                               const TLxChartAxis *VertAxis)
{
    return LxPoint(HorzAxis ? HorzAxis->PixelToAxis(Point.X, false) : 0,
                   VertAxis ? VertAxis->PixelToAxis(Point.Y, false) : 0);
}

TLxRect TLxCustomChartPanel::RectToAxesRect(const TRect &Rect, const TLxChartAxis *HorzAxis,
                                            const TLxChartAxis *VertAxis)
{
    const TLxPoint first = PointToAxesPoint(TPoint(Rect.Left, Rect.Bottom), HorzAxis, VertAxis);
    const TLxPoint second = PointToAxesPoint(TPoint(Rect.Right, Rect.Top), HorzAxis, VertAxis);
    return LxRect(first.X, first.Y, second.X, second.Y);
}

void TLxCustomChartPanel::Select(const TRect &Rect, TLxChartSelectionAction Action)
{
    for (TLxCustomChart *chart : FCharts->GetEnumerator())
        if (chart->IsVisible())
            chart->Select(Rect, Action);
}

void TLxCustomChartPanel::SetScreenCursor(TCursor Cursor)
{
    setCursor(CursorToQt(Cursor));
}

// Change notification ------------------------------------------------------------------

void TLxCustomChartPanel::Invalidate()
{
    FPictureValid = false;
    // One request until the paint that answers it: a million changes in a row ask once.
    if (!FPaintRequested) {
        FPaintRequested = true;
        update();
    }
}

void TLxCustomChartPanel::Changed()
{
    if (FOnChange)
        FOnChange(this);
}

void TLxCustomChartPanel::Changed(TLxCustomChart *Chart)
{
    if (FOnChartChange)
        FOnChartChange(this, Chart);
    Invalidate();
    Changed();
}

void TLxCustomChartPanel::SenderChanged(TObject *Sender)
{
    if (Sender && Sender == FFont.get())
        for (TLxChartAxis *axis : {FLeftAxis.get(), FTopAxis.get(), FRightAxis.get(), FBottomAxis.get()})
            if (axis)
                axis->OwnerFontChanged();
    Invalidate();
    Changed();
}

// The legend's lines follow the charts; the panel has no legend of its own yet.
void TLxCustomChartPanel::UpdateLegend(TLxCustomChart *) { }

void TLxCustomChartPanel::VisibleChanged(TLxCustomChart *Chart)
{
    FCharts->VisibleChanged(Chart);
    UpdateLegend(Chart);
    if (Chart->UpdateCount() == 0)
        Changed(Chart);
}

void TLxCustomChartPanel::ValueChanged(TLxCustomChart *Chart, TLxChartValue *Value)
{
    if (FOnChartValueChange)
        FOnChartValueChange(this, Chart, Value);
    Changed(Chart);
}

void TLxCustomChartPanel::ValueSelectionChanged(TLxCustomChart *Chart, TLxChartValue *Value)
{
    if (FOnChartValueSelectionChange)
        FOnChartValueSelectionChange(this, Chart, Value);
    Invalidate();
}

void TLxCustomChartPanel::ValueVisibleChanged(TLxCustomChart *Chart, TLxChartValue *Value)
{
    if (FOnChartValueVisibleChange)
        FOnChartValueVisibleChange(this, Chart, Value);
    Invalidate();
}

// Drawing ------------------------------------------------------------------------------

bool TLxCustomChartPanel::Drawing(TCanvas *Canvas, const TRect &Rect)
{
    bool doDraw = true;
    if (FOnDrawing)
        FOnDrawing(this, Canvas, Rect, doDraw);
    return doDraw;
}

void TLxCustomChartPanel::Drawn(TCanvas *Canvas, const TRect &Rect)
{
    if (FOnDraw)
        FOnDraw(this, Canvas, Rect);
}

void TLxCustomChartPanel::Draw(TCanvas *Canvas, const TRect &Rect)
{
    if (!Drawing(Canvas, Rect))
        return;
    InternalDraw(Canvas, Rect);
    Drawn(Canvas, Rect);
}

// The layout of the axes and the chart area; the decorations and the legend take their
// bands before the axes once the panel has them.
void TLxCustomChartPanel::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    const TRect r(Rect.Left + FMargins.Left, Rect.Top + FMargins.Top, Rect.Right - FMargins.Right,
                  Rect.Bottom - FMargins.Bottom);
    int spaceLeft = 10, spaceTop = 10, spaceRight = 10, spaceBottom = 10;
    auto measured = [&](TLxChartAxis *Axis) {
        Axis->CalculateBounds(Canvas, r);
        return Axis->Visible() && Axis->InwardPosition() == 0;
    };
    if (measured(FLeftAxis.get()))
        spaceLeft = FLeftAxis->Width();
    if (measured(FTopAxis.get()))
        spaceTop = FTopAxis->Height();
    if (measured(FRightAxis.get()))
        spaceRight = FRightAxis->Width();
    if (measured(FBottomAxis.get()))
        spaceBottom = FBottomAxis->Height();
    if (FBottomAxis->Visible())
        FBottomAxis->Draw(Canvas, TRect(r.Left + spaceLeft, r.Top + spaceTop, r.Right - spaceRight, r.Bottom));
    if (FTopAxis->Visible())
        FTopAxis->Draw(Canvas, TRect(r.Left + spaceLeft, r.Top, r.Right - spaceRight, r.Bottom - spaceBottom));
    if (FLeftAxis->Visible())
        FLeftAxis->Draw(Canvas, TRect(r.Left, r.Top + spaceTop, r.Right - spaceRight, r.Bottom - spaceBottom));
    if (FRightAxis->Visible())
        FRightAxis->Draw(Canvas, TRect(r.Left + spaceLeft, r.Top + spaceTop, r.Right, r.Bottom - spaceBottom));
    FChartRect = TRect(r.Left + spaceLeft, r.Top + spaceTop, r.Right - spaceRight, r.Bottom - spaceBottom);
    DrawCharts(Canvas, FChartRect);
}

void TLxCustomChartPanel::DrawCharts(TCanvas *Canvas, const TRect &Rect)
{
    bool doDraw = true;
    if (FOnDrawingCharts)
        FOnDrawingCharts(this, Canvas, Rect, doDraw);
    if (!doDraw)
        return;
    {
        std::optional<TClipScope> clip;
        if (Canvas == FOwnCanvas)
            clip.emplace(Canvas, Rect);
        for (TLxCustomChart *chart : FCharts->GetEnumerator())
            if (chart->IsVisible())
                chart->Draw(Canvas, Rect);
    }
    if (FOnDrawCharts)
        FOnDrawCharts(this, Canvas, Rect);
}

void TLxCustomChartPanel::RenderPicture()
{
    const qreal ratio = devicePixelRatioF();
    const QSize size = this->size() * ratio;
    if (FPicture.size() != size)
        FPicture = QImage(size, QImage::Format_ARGB32_Premultiplied);
    FPicture.setDevicePixelRatio(ratio);
    FPicture.fill(ColorToQColor(Color()));
    FPictureValid = true;
    TCanvas canvas(&FPicture);
    FOwnCanvas = &canvas;
    try {
        Draw(&canvas, ClientRect());
    } catch (const std::exception &Error) {
        qWarning("Chart panel drawing failed: %s", Error.what());
    } catch (...) {
        qWarning("Chart panel drawing failed");
    }
    FOwnCanvas = nullptr;
}

const QImage &TLxCustomChartPanel::Picture()
{
    if (!FPictureValid || FPicture.size() != size() * devicePixelRatioF())
        RenderPicture();
    return FPicture;
}

void TLxCustomChartPanel::paintEvent(QPaintEvent *Event)
{
    FPaintRequested = false;
    // Nothing may leave a paint event: drawing reports its failures and stops.
    try {
        const QImage &picture = Picture();
        QPainter painter(this);
        painter.drawImage(Event->rect(), picture, QRectF(QPointF(Event->rect().topLeft()) * picture.devicePixelRatio(),
                                                         QSizeF(Event->rect().size()) * picture.devicePixelRatio()));
    } catch (...) {
        qWarning("Chart panel painting failed");
    }
}

void TLxCustomChartPanel::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    FPictureValid = false;
}

// The axes' questions ------------------------------------------------------------------

TRect TLxCustomChartPanel::AxisChartRect(const TLxChartAxis &) const
{
    return FChartRect;
}

const TFont *TLxCustomChartPanel::AxisFont(const TLxChartAxis &) const
{
    return FFont.get();
}

void TLxCustomChartPanel::AxisChanged(TLxChartAxis &)
{
    Invalidate();
    Changed();
}

std::vector<TLxAxisChartSummary> TLxCustomChartPanel::AxisCharts(const TLxChartAxis &Axis) const
{
    std::vector<TLxAxisChartSummary> summaries;
    for (const TLxCustomChart *chart : ChartsOf(Axis).GetEnumerator()) {
        TLxAxisChartSummary summary;
        summary.Visible = chart->Visible();
        summary.GroupDimension = chart->GetGroupDimension();
        summary.Group = chart->Group();
        summary.GroupStyle = chart->GroupStyle();
        summary.IgnoreCaptions = chart->AxesHints().Contains(ahIgnoreCaptions);
        summary.AxisMinimum = chart->Values()->GetAxisMinimum(Axis.Dimension());
        summary.AxisMaximum = chart->Values()->GetAxisMaximum(Axis.Dimension());
        summary.UseVerticalOffset = chart->Options().Contains(coUseVerticalOffset);
        summary.OffsetVertical = chart->OffsetVertical();
        summaries.push_back(summary);
    }
    return summaries;
}

void TLxCustomChartPanel::AxisChartsStacked(TLxChartAxis &Axis,
                                            const std::vector<TLxAxisChartSummary> &Charts)
{
    const TLxChartList &charts = ChartsOf(Axis);
    for (int i = 0; i < charts.Count() && size_t(i) < Charts.size(); ++i) {
        TLxCustomChart *chart = charts.Items(i);
        const TLxAxisChartSummary &summary = Charts[size_t(i)];
        chart->SetStacking(summary.UseVerticalOffset, summary.OffsetVertical);
    }
}

void TLxCustomChartPanel::UpdateChartAxisInfo(TLxChartAxis &Axis)
{
    for (TLxCustomChart *chart : ChartsOf(Axis).GetEnumerator())
        chart->UpdateAxisInfo(&Axis);
}

TLxAxisActiveChart TLxCustomChartPanel::AxisActiveChart(const TLxChartAxis &Axis) const
{
    TLxAxisActiveChart result;
    const TLxCustomChart *chart = ChartsOf(Axis).ActiveChart();
    if (!chart)
        return result;
    const TLxChartValues *values = chart->Values();
    result.Exists = true;
    result.IgnoreCaptions = chart->AxesHints().Contains(ahIgnoreCaptions);
    result.SortByDimension = values->Sorted() ? values->SortByDimension() : -1;
    result.Count = values->Count();
    result.DimensionCount = values->DimensionCount();
    result.HasCaptions = values->HasCaptions();
    const int dim = Axis.Dimension();
    result.DateTime = dim >= 0 && dim < 8 && (values->DateTimeAxes() & (1u << dim)) != 0;
    return result;
}

double TLxCustomChartPanel::AxisValueNumber(const TLxChartAxis &Axis, int Index, int Dimension) const
{
    const TLxCustomChart *chart = ChartsOf(Axis).ActiveChart();
    if (!chart || Index < 0 || Index >= chart->Values()->Count())
        return 0;
    const TLxChartValue *value = chart->Values()->Items(Index);
    return Dimension >= 0 && Dimension < value->ValueCount() ? value->GetValue(Dimension) : double(Index);
}

QString TLxCustomChartPanel::AxisValueCaption(const TLxChartAxis &Axis, int Index) const
{
    const TLxCustomChart *chart = ChartsOf(Axis).ActiveChart();
    if (!chart || Index < 0 || Index >= chart->Values()->Count())
        return QString();
    return chart->Values()->Items(Index)->Caption();
}

} // namespace lx
