/*
 * Builds, for each test, a visible panel with one line chart and turns positions in the chart area
 * into mouse events sent straight to the panel. SetUp must succeed first: the position helper
 * computes from the rectangle it measures. Presses, moves and releases all go through one sender,
 * and a whole drag is composed of them.
 */
#pragma once

#include "LxCharts.h"
#include "TLxChartAxis.h"
#include "TLxChartPanel.h"
#include "TLxChartValues.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <memory>

namespace paneltest {

using namespace lx;

// A shown 400 x 300 panel with a line chart on fixed 0..100 axes, driven by real mouse events.
class PanelInteraction : public ::testing::Test
{
public:
    void SetUp() override
    {
        Panel = CreateUnique<TLxChartPanel>(nullptr);
        Chart = Create<TLxLineChart>(Panel.get());
        for (TLxChartAxis *axis : {Panel->BottomAxis(), Panel->LeftAxis()}) {
            // The automatic limits go off before fixed ones are set, so the data added below need
            // not move the 0..100 range.
            axis->SetOptions(axis->Options() - axAutomaticMinimum - axAutomaticMaximum);
            axis->SetMinimum(0);
            axis->SetMaximum(100);
        }
        // The values lie on the diagonal in ascending order; tests rely on this when they index
        // them or draw a box around some.
        for (double x : {10.0, 30.0, 50.0, 70.0, 90.0})
            Chart->Values()->Add(x, x);
        Chart->SetOnDrawing([this](TObject *, TCanvas *, const TRect &, bool &) { ++ChartDrawings; });
        Panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Panel.get()));
        Panel->Picture(); // lays the panel out: the chart rectangle is known from here on
        Area = Panel->ChartRect();
        ASSERT_GT(Area.Width(), 100);
        ASSERT_GT(Area.Height(), 100);
    }

    void Send(QEvent::Type Type, QPoint At, Qt::MouseButton Button, Qt::MouseButtons Buttons,
              Qt::KeyboardModifiers Keys)
    {
        QMouseEvent event(Type, QPointF(At), QPointF(Panel->mapToGlobal(At)), Button, Buttons, Keys);
        QApplication::sendEvent(Panel.get(), &event);
    }
    void Press(QPoint At, Qt::KeyboardModifiers Keys = {})
    {
        Send(QEvent::MouseButtonPress, At, Qt::LeftButton, Qt::LeftButton, Keys);
    }
    void MoveTo(QPoint At, Qt::KeyboardModifiers Keys = {}, Qt::MouseButtons Buttons = Qt::LeftButton)
    {
        // A move names no button as its cause; the held ones travel in Buttons, and an empty set
        // makes it a hover.
        Send(QEvent::MouseMove, At, Qt::NoButton, Buttons, Keys);
    }
    void Release(QPoint At, Qt::KeyboardModifiers Keys = {})
    {
        Send(QEvent::MouseButtonRelease, At, Qt::LeftButton, Qt::NoButton, Keys);
    }
    void Drag(QPoint From, QPoint To, Qt::KeyboardModifiers Keys = {})
    {
        Press(From, Keys);
        // The halfway stop gives every drag two moves, which tests counting notices per move
        // depend on.
        MoveTo((From + To) / 2, Keys);
        MoveTo(To, Keys);
        Release(To, Keys);
    }

    // A point of the chart area by its fraction of the width and height from the top left.
    QPoint At(double FX, double FY) const
    {
        // FY grows downwards, so going from 0.5 to 0.4 moves up. With Left 40 and a width of 300,
        // FX 0.2 gives 40 + 60 = 100.
        return QPoint(Area.Left + int(FX * Area.Width()), Area.Top + int(FY * Area.Height()));
    }
    double XValue(int X) const { return Panel->BottomAxis()->PixelToAxis(X, false); }
    double YValue(int Y) const { return Panel->LeftAxis()->PixelToAxis(Y, false); }
    TLxChartAxis *Bottom() const { return Panel->BottomAxis(); }
    TLxChartAxis *Left() const { return Panel->LeftAxis(); }

    void ZoomTo(double XMin, double XMax, double YMin, double YMax)
    {
        Panel->Zoom(LxRect(XMin, YMin, XMax, YMax), true, true);
        Panel->Picture();
    }

    std::unique_ptr<TLxChartPanel> Panel;
    TLxLineChart *Chart = nullptr;
    // Measured once in SetUp and not refreshed by ZoomTo.
    TRect Area;
    int ChartDrawings = 0;
};


} // namespace paneltest
