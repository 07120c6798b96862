// The user interaction of the chart panel: zooming, unzooming, panning and selecting by mouse
// drags, the hover cursor, and the selection box drawn over the cached picture.

#include "TLxChartAxis.h"
#include "TLxChartList.h"
#include "TLxCustomChart.h"
#include "TLxCustomChartPanel.h"

#include "MathUtils.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <exception>

namespace lx {

// Programmatic zoom and pan ----------------------------------------------------------------

void TLxCustomChartPanel::Zoom(const TRect &Rect, bool UseBottom, bool UseLeft)
{
    GetAxis(UseBottom ? haBottomAxis : haTopAxis)->Zoom(Rect);
    GetAxis(UseLeft ? vaLeftAxis : vaRightAxis)->Zoom(Rect);
    if (FOnZoom)
        FOnZoom(this);
}

void TLxCustomChartPanel::Zoom(const TLxRect &Rect, bool UseBottom, bool UseLeft)
{
    GetAxis(UseBottom ? haBottomAxis : haTopAxis)->Zoom(Rect);
    GetAxis(UseLeft ? vaLeftAxis : vaRightAxis)->Zoom(Rect);
    if (FOnZoom)
        FOnZoom(this);
}

void TLxCustomChartPanel::Unzoom(bool UseBottom, bool UseLeft)
{
    GetAxis(UseBottom ? haBottomAxis : haTopAxis)->Unzoom();
    GetAxis(UseLeft ? vaLeftAxis : vaRightAxis)->Unzoom();
    if (FOnUnzoom)
        FOnUnzoom(this);
}

void TLxCustomChartPanel::Pan(int DX, int DY, bool UseBottom, bool UseLeft)
{
    GetAxis(UseBottom ? haBottomAxis : haTopAxis)->Pan(DX);
    GetAxis(UseLeft ? vaLeftAxis : vaRightAxis)->Pan(DY);
    if (FOnPan)
        FOnPan(this);
}

void TLxCustomChartPanel::Pan(double DX, double DY, bool UseBottom, bool UseLeft)
{
    GetAxis(UseBottom ? haBottomAxis : haTopAxis)->Pan(DX);
    GetAxis(UseLeft ? vaLeftAxis : vaRightAxis)->Pan(DY);
    if (FOnPan)
        FOnPan(this);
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
    if (FUserAction == uaPan)
        SetScreenCursor(crHandPoint);
    FSelectionBox = TRect(X, Y, X, Y);
    if (FUserAction == uaZoom || FUserAction == uaSelection)
        DrawSelectionBox(FSelectionBox);
}

void TLxCustomChartPanel::HoverOverCharts(int X, int Y)
{
    SetScreenCursor(crDefault);
    if (!FUserActions.Contains(cuaSelection))
        return;
    const TRect point(X, Y, X, Y);
    for (int i = FCharts->Count() - 1; i >= 0; --i) {
        TLxCustomChart *chart = FCharts->Items(i);
        if (chart->IsVisible() && chart->IsSelectable(point)) {
            chart->MouseHover(point);
            return;
        }
    }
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

void TLxCustomChartPanel::HandleMouse(QMouseEvent *Event,
                                      void (TLxCustomChartPanel::*Handler)(int, int, TShiftState),
                                      bool DoubleClick)
{
    const QPoint at = Event->position().toPoint();
    const TShiftState shift = ShiftStateFromQt(Event->modifiers(), Event->buttons(), DoubleClick);
    // Nothing may leave a Qt event handler: a failing gesture is reported and ends.
    try {
        (this->*Handler)(at.x(), at.y(), shift);
    } catch (const std::exception &Error) {
        FUserAction = uaNone;
        qWarning("Chart panel mouse handling failed: %s", Error.what());
    } catch (...) {
        FUserAction = uaNone;
        qWarning("Chart panel mouse handling failed");
    }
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

} // namespace lx
