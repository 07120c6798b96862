// The user interaction of the chart panel: zooming, unzooming, panning and selecting by mouse
// drags, the hover cursor, and the selection box drawn over the cached picture.

#include "TLxChartAxis.h"
#include "TLxChartList.h"
#include "TLxCustomChart.h"
#include "TLxCustomChartPanel.h"

#include "MathUtils.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace lx {

// Programmatic zoom and pan ----------------------------------------------------------------

std::pair<TLxChartAxis *, TLxChartAxis *> TLxCustomChartPanel::ChosenAxes(bool UseBottom, bool UseLeft) const
{
    return {GetAxis(UseBottom ? haBottomAxis : haTopAxis), GetAxis(UseLeft ? vaLeftAxis : vaRightAxis)};
}

void TLxCustomChartPanel::Zoom(const TRect &Rect, bool UseBottom, bool UseLeft)
{
    const auto [horizontal, vertical] = ChosenAxes(UseBottom, UseLeft);
    horizontal->Zoom(Rect);
    vertical->Zoom(Rect);
    Zoomed(horizontal, vertical);
}

void TLxCustomChartPanel::Zoom(const TLxRect &Rect, bool UseBottom, bool UseLeft)
{
    const auto [horizontal, vertical] = ChosenAxes(UseBottom, UseLeft);
    horizontal->Zoom(Rect);
    vertical->Zoom(Rect);
    Zoomed(horizontal, vertical);
}

void TLxCustomChartPanel::Unzoom(bool UseBottom, bool UseLeft)
{
    const auto [horizontal, vertical] = ChosenAxes(UseBottom, UseLeft);
    horizontal->Unzoom();
    vertical->Unzoom();
    Unzoomed(horizontal, vertical);
}

void TLxCustomChartPanel::Pan(int DX, int DY, bool UseBottom, bool UseLeft)
{
    const auto [horizontal, vertical] = ChosenAxes(UseBottom, UseLeft);
    horizontal->Pan(DX);
    vertical->Pan(DY);
    Panned(horizontal, vertical);
}

void TLxCustomChartPanel::Pan(double DX, double DY, bool UseBottom, bool UseLeft)
{
    const auto [horizontal, vertical] = ChosenAxes(UseBottom, UseLeft);
    horizontal->Pan(DX);
    vertical->Pan(DY);
    Panned(horizontal, vertical);
}

void TLxCustomChartPanel::Zoomed(TLxChartAxis *Horizontal, TLxChartAxis *Vertical)
{
    if (FOnZoom)
        FOnZoom(this);
    Q_EMIT zoomed(Horizontal, Vertical);
}

void TLxCustomChartPanel::Unzoomed(TLxChartAxis *Horizontal, TLxChartAxis *Vertical)
{
    if (FOnUnzoom)
        FOnUnzoom(this);
    Q_EMIT unzoomed(Horizontal, Vertical);
}

void TLxCustomChartPanel::Panned(TLxChartAxis *Horizontal, TLxChartAxis *Vertical)
{
    if (FOnPan)
        FOnPan(this);
    Q_EMIT panned(Horizontal, Vertical);
}

void TLxCustomChartPanel::SelectionChanged()
{
    if (FSelecting)
        ++FSelectionChanges;
    else
        Q_EMIT selectionChanged();
}

// Zooming with the wheel -------------------------------------------------------------------

void TLxCustomChartPanel::SetWheelZoomFactor(double Value)
{
    if (!(Value > 0 && Value < 1)) {
        qWarning("TLxCustomChartPanel::SetWheelZoomFactor: %g is not between 0 and 1", Value);
        return;
    }
    FWheelZoomFactor = Value;
}

std::pair<TLxChartAxis *, TLxChartAxis *> TLxCustomChartPanel::AxesAt(const TPoint &Point) const
{
    const TRect &area = FChartRect;
    const bool besideArea = Point.Y >= area.Top && Point.Y < area.Bottom;
    const bool aboveOrBelowArea = Point.X >= area.Left && Point.X < area.Right;
    // An axis in its band; an axis drawn inside the area or hidden has none.
    const auto inBand = [](TLxChartAxis *Axis, int Position, int From, int To) {
        const bool hasBand = Axis->Visible() && Axis->InwardPosition() == 0;
        return hasBand && Position >= From && Position < To ? Axis : nullptr;
    };
    if (besideArea && aboveOrBelowArea)
        return {FBottomAxis.get(), FLeftAxis.get()};
    if (besideArea && Point.X < area.Left)
        return {nullptr, inBand(FLeftAxis.get(), Point.X, FAxesRect.Left, area.Left)};
    if (besideArea)
        return {nullptr, inBand(FRightAxis.get(), Point.X, area.Right, FAxesRect.Right)};
    if (aboveOrBelowArea && Point.Y < area.Top)
        return {inBand(FTopAxis.get(), Point.Y, FAxesRect.Top, area.Top), nullptr};
    if (aboveOrBelowArea)
        return {inBand(FBottomAxis.get(), Point.Y, area.Bottom, FAxesRect.Bottom), nullptr};
    return {nullptr, nullptr};
}

namespace {

// The zoom range of Axis scaled by Factor about the value under Pixel, which keeps its place.
bool ScaleZoomAbout(TLxChartAxis *Axis, int Pixel, double Factor)
{
    const double centre = Axis->PixelToAxis(Pixel, false);
    // Widening stops at the full range, as unzooming does.
    const double low = std::max(centre - (centre - Axis->ZoomMinimum()) * Factor, Axis->Minimum());
    const double high = std::min(centre + (Axis->ZoomMaximum() - centre) * Factor, Axis->Maximum());
    // Too narrow a range to tell its ends apart: zoomed in as far as doubles go.
    if (!(low < high) || (low == Axis->ZoomMinimum() && high == Axis->ZoomMaximum()))
        return false;
    Axis->Zoom(LxRect(low, low, high, high));
    return true;
}

} // namespace

bool TLxCustomChartPanel::ZoomAt(const TPoint &Point, double Steps)
{
    const auto [horizontal, vertical] = AxesAt(Point);
    if ((!horizontal && !vertical) || Steps == 0 || !std::isfinite(Steps))
        return false;
    const double factor = std::pow(FWheelZoomFactor, Steps);
    const bool horizontalZoomed = horizontal && ScaleZoomAbout(horizontal, Point.X, factor);
    const bool verticalZoomed = vertical && ScaleZoomAbout(vertical, Point.Y, factor);
    if (!horizontalZoomed && !verticalZoomed)
        return false;
    Zoomed(horizontalZoomed ? horizontal : nullptr, verticalZoomed ? vertical : nullptr);
    return true;
}

// The selection box overlay ----------------------------------------------------------------

void TLxCustomChartPanel::DrawSelectionBox(const TRect &Rect)
{
    // Like an inverting frame: a second drawing of the same rectangle erases the first.
    const auto shown = std::find(FShownBoxes.begin(), FShownBoxes.end(), Rect);
    if (shown != FShownBoxes.end())
        FShownBoxes.erase(shown);
    else
        FShownBoxes.push_back(Rect);
    update();
}

void TLxCustomChartPanel::DrawSelectionOverlay(QPainter &Painter) const
{
    if (FShownBoxes.empty())
        return;
    QPen pen(Qt::white, 1, Qt::DotLine);
    pen.setCosmetic(true);
    Painter.setPen(pen);
    Painter.setBrush(Qt::NoBrush);
    // White drawn in difference mode inverts what lies below.
    Painter.setCompositionMode(QPainter::CompositionMode_Difference);
    for (const TRect &box : FShownBoxes) {
        const TRect r = box.Normalized();
        if (r.Width() > 0 && r.Height() > 0)
            Painter.drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
        else
            Painter.drawLine(r.Left, r.Top, r.Right, r.Bottom);
    }
}

// The gestures -----------------------------------------------------------------------------

TChartUserActionExt TLxCustomChartPanel::GestureFor(TShiftState Shift) const
{
    const TShiftState keys = Shift - FUserProportional;
    if (keys == FUserZoom && FUserActions.Contains(cuaZoom))
        return uaZoom;
    if (keys == FUserPan && FUserActions.Contains(cuaPan)
        && (FBottomAxis->Zooming() || FLeftAxis->Zooming()))
        return uaPan;
    if (keys == FUserSelect && FUserActions.Contains(cuaSelection))
        return uaSelection;
    return uaNone;
}

TPoint TLxCustomChartPanel::SecondCorner(int X, int Y, TShiftState Shift) const
{
    const bool proportional = (Shift * FUserProportional) == FUserProportional;
    const int chartWidth = FChartRect.Width();
    // A chart area without width has no aspect ratio to keep.
    if (!proportional || chartWidth == 0)
        return TPoint(X, Y);
    const double ratio = std::fabs(double(FChartRect.Height()) / double(chartWidth));
    const double offset = ratio * (double(X) - FSelectionBox.Left);
    return TPoint(X, int(Round(offset)) + FSelectionBox.Top);
}

void TLxCustomChartPanel::MouseDown(int X, int Y, TShiftState Shift)
{
    // A gesture left unfinished (a second button pressed during a drag) leaves no box behind.
    if (!FShownBoxes.empty()) {
        FShownBoxes.clear();
        update();
    }
    FUserAction = GestureFor(Shift);
    if (FUserAction == uaPan) {
        SetScreenCursor(crHandPoint);
        FPanStart = LxRect(FBottomAxis->ZoomMinimum(), FLeftAxis->ZoomMinimum(),
                           FBottomAxis->ZoomMaximum(), FLeftAxis->ZoomMaximum());
    }
    FSelectionBox = TRect(X, Y, X, Y);
    if (FUserAction == uaZoom || FUserAction == uaSelection)
        DrawSelectionBox(FSelectionBox);
    // Escape reaches the panel while the gesture runs.
    if (FUserAction != uaNone) {
        SetHovered(nullptr, nullptr);
        setFocus(Qt::MouseFocusReason);
    }
}

void TLxCustomChartPanel::CancelGesture()
{
    const TChartUserActionExt action = std::exchange(FUserAction, uaNone);
    if (!FShownBoxes.empty()) {
        FShownBoxes.clear();
        update();
    }
    if (action != uaPan)
        return;
    SetScreenCursor(crDefault);
    const TLxRect start = FPanStart;
    if (FBottomAxis->ZoomMinimum() == start.Left && FLeftAxis->ZoomMinimum() == start.Top)
        return; // nothing moved
    FBottomAxis->Zoom(start);
    FLeftAxis->Zoom(start);
    Panned(FBottomAxis.get(), FLeftAxis.get());
}

void TLxCustomChartPanel::HoverOverCharts(int X, int Y)
{
    SetScreenCursor(crDefault);
    const bool showCursor = FUserActions.Contains(cuaSelection);
    const bool announce = HoverIsWatched();
    if (!showCursor && !announce)
        return;
    const TRect point(X, Y, X, Y);
    for (int i = FCharts->Count() - 1; i >= 0; --i) {
        TLxCustomChart *chart = FCharts->Items(i);
        if (chart->IsVisible() && chart->IsSelectable(point)) {
            if (showCursor)
                chart->MouseHover(point);
            if (announce)
                SetHovered(chart, chart->ValueAt(point));
            return;
        }
    }
    SetHovered(nullptr, nullptr);
}

bool TLxCustomChartPanel::HoverIsWatched() const
{
    if (isSignalConnected(QMetaMethod::fromSignal(&TLxCustomChartPanel::hovered)))
        return true;
    for (const TLxCustomChart *chart : FCharts->GetEnumerator())
        if (chart->HoverIsWatched())
            return true;
    return false;
}

TLxCustomChart *TLxCustomChartPanel::HoveredChart() const
{
    return FHoveredChart;
}

void TLxCustomChartPanel::SetHovered(TLxCustomChart *Chart, TLxChartValue *Value)
{
    if (Chart == FHoveredChart && Value == FHoveredValue)
        return;
    TLxCustomChart *previous = FHoveredChart;
    FHoveredChart = Chart;
    FHoveredValue = Value;
    if (previous && previous != Chart)
        previous->SetHoveredValue(nullptr);
    if (Chart)
        Chart->SetHoveredValue(Value);
    Q_EMIT hovered(Chart, Value);
}

void TLxCustomChartPanel::PanTo(int X, int Y)
{
    FSelectionBox.Right = X;
    FSelectionBox.Bottom = Y;
    int dx = FBottomAxis->Zooming() ? FSelectionBox.Left - FSelectionBox.Right : 0;
    int dy = FLeftAxis->Zooming() ? FSelectionBox.Bottom - FSelectionBox.Top : 0;
    if (FBottomAxis->Options().Contains(axInverted))
        dx = -dx;
    if (FLeftAxis->Options().Contains(axInverted))
        dy = -dy;
    Pan(dx, dy, true, true);
    FSelectionBox.Left = FSelectionBox.Right;
    FSelectionBox.Top = FSelectionBox.Bottom;
}

void TLxCustomChartPanel::MouseMove(int X, int Y, TShiftState Shift)
{
    switch (FUserAction) {
    case uaNone:
        HoverOverCharts(X, Y);
        break;
    case uaZoom:
    case uaSelection: {
        const bool normalised = FUserAction == uaSelection;
        DrawSelectionBox(normalised ? FSelectionBox.Normalized() : FSelectionBox);
        const TPoint corner = SecondCorner(X, Y, Shift);
        FSelectionBox.Right = corner.X;
        FSelectionBox.Bottom = corner.Y;
        DrawSelectionBox(normalised ? FSelectionBox.Normalized() : FSelectionBox);
        break;
    }
    case uaPan:
        PanTo(X, Y);
        break;
    }
}

void TLxCustomChartPanel::MouseUp(int X, int Y, TShiftState Shift)
{
    const TChartUserActionExt action = FUserAction;
    FUserAction = uaNone;
    switch (action) {
    case uaNone:
        break;
    case uaZoom: {
        DrawSelectionBox(FSelectionBox);
        const TPoint corner = SecondCorner(X, Y, Shift);
        FSelectionBox.Right = corner.X;
        FSelectionBox.Bottom = corner.Y;
        // Released where it started horizontally: a click, not a zoom to nothing.
        if (FSelectionBox.Left > FSelectionBox.Right)
            Unzoom(true, true);
        else if (FSelectionBox.Left < FSelectionBox.Right)
            Zoom(FSelectionBox, true, true);
        break;
    }
    case uaSelection: {
        DrawSelectionBox(FSelectionBox.Normalized());
        const TPoint corner = SecondCorner(X, Y, Shift);
        FSelectionBox.Right = corner.X;
        FSelectionBox.Bottom = corner.Y;
        Select(FSelectionBox.Normalized(), csaToggle);
        break;
    }
    case uaPan:
        SetScreenCursor(crDefault);
        break;
    }
}

// Qt's mouse events ------------------------------------------------------------------------

void TLxCustomChartPanel::Guarded(const char *What, const std::function<void()> &Handler)
{
    // Nothing may leave a Qt event handler: a failing gesture is reported and ends.
    try {
        Handler();
    } catch (const std::exception &Error) {
        FUserAction = uaNone;
        qWarning("Chart panel %s failed: %s", What, Error.what());
    } catch (...) {
        FUserAction = uaNone;
        qWarning("Chart panel %s failed", What);
    }
}

void TLxCustomChartPanel::HandleMouse(QMouseEvent *Event,
                                      void (TLxCustomChartPanel::*Handler)(int, int, TShiftState),
                                      bool DoubleClick)
{
    const QPoint at = Event->position().toPoint();
    const TShiftState shift = ShiftStateFromQt(Event->modifiers(), Event->buttons(), DoubleClick);
    Guarded("mouse handling", [&] { (this->*Handler)(at.x(), at.y(), shift); });
}

void TLxCustomChartPanel::mousePressEvent(QMouseEvent *Event)
{
    QWidget::mousePressEvent(Event);
    HandleMouse(Event, &TLxCustomChartPanel::MouseDown);
}

void TLxCustomChartPanel::mouseDoubleClickEvent(QMouseEvent *Event)
{
    // The second press of a double click: its shift state holds ssDouble.
    HandleMouse(Event, &TLxCustomChartPanel::MouseDown, true);
}

void TLxCustomChartPanel::mouseMoveEvent(QMouseEvent *Event)
{
    QWidget::mouseMoveEvent(Event);
    HandleMouse(Event, &TLxCustomChartPanel::MouseMove);
}

void TLxCustomChartPanel::mouseReleaseEvent(QMouseEvent *Event)
{
    QWidget::mouseReleaseEvent(Event);
    HandleMouse(Event, &TLxCustomChartPanel::MouseUp);
}

void TLxCustomChartPanel::wheelEvent(QWheelEvent *Event)
{
    // Unused wheel turns go on to the parent (a scroll area scrolls).
    Event->ignore();
    if (!FWheelZoom || FUserAction != uaNone)
        return;
    const double notches = Event->angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep);
    const QPoint at = Event->position().toPoint();
    Guarded("wheel zoom", [&] {
        if (ZoomAt(TPoint(at.x(), at.y()), notches))
            Event->accept();
    });
}

void TLxCustomChartPanel::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() != Qt::Key_Escape || FUserAction == uaNone) {
        QWidget::keyPressEvent(Event);
        return;
    }
    Guarded("cancelling a gesture", [this] { CancelGesture(); });
    Event->accept();
}

void TLxCustomChartPanel::leaveEvent(QEvent *Event)
{
    QWidget::leaveEvent(Event);
    SetHovered(nullptr, nullptr);
}

} // namespace lx
