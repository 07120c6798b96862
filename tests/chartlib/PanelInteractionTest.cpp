#include "JsonStreaming.h"
#include "LxCharts.h"
#include "PanelMouseTestSupport.h"
#include "TLxChartAxis.h"
#include "TLxChartList.h"
#include "TLxChartPanel.h"
#include "TLxChartValue.h"
#include "TLxChartValues.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace lx;
using paneltest::PanelInteraction;

TEST_F(PanelInteraction, DefaultsAllowZoomAndPanWithTheirShiftStates)
{
    EXPECT_EQ(Panel->UserActions(), (TChartUserActions{cuaZoom, cuaPan}));
    EXPECT_EQ(Panel->UserZoom().ToInt(), 8u);
    EXPECT_EQ(Panel->UserPan().ToInt(), 10u);
    EXPECT_EQ(Panel->UserSelect().ToInt(), 12u);
    EXPECT_EQ(Panel->UserProportional().ToInt(), 1u);
    EXPECT_EQ(Panel->UserAction(), uaNone);
    EXPECT_EQ(Panel->SelectionColor(), TColorFromBits(0xFF00000A));
}

TEST_F(PanelInteraction, SettingsArePublishedByName)
{
    EXPECT_EQ(Panel->property("UserPan").value<TShiftState>(), (TShiftState{ssAlt, ssLeft}));
    EXPECT_TRUE(Panel->setProperty("UserSelect", QVariant::fromValue(TShiftState{ssRight})));
    EXPECT_EQ(Panel->UserSelect(), TShiftState{ssRight});
    EXPECT_TRUE(Panel->setProperty("UserActions", QVariant::fromValue(TChartUserActions{cuaSelection})));
    EXPECT_EQ(Panel->UserActions(), TChartUserActions{cuaSelection});
    EXPECT_EQ(Panel->property("UserZoom").value<TShiftState>().Names(), QStringList{QStringLiteral("ssLeft")});
}

TEST_F(PanelInteraction, PlainLeftDragZoomsBothAxesToTheBox)
{
    const QPoint from = At(0.2, 0.3), to = At(0.6, 0.8);
    const double x1 = XValue(from.x()), x2 = XValue(to.x());
    const double yTop = YValue(from.y()), yBottom = YValue(to.y());
    int zooms = 0;
    Panel->SetOnZoom([&](TObject *Sender) { EXPECT_EQ(Sender, Panel.get()); ++zooms; });
    QTest::mousePress(Panel.get(), Qt::LeftButton, {}, from);
    EXPECT_EQ(Panel->UserAction(), uaZoom);
    MoveTo(to);
    QTest::mouseRelease(Panel.get(), Qt::LeftButton, {}, to);
    EXPECT_EQ(Panel->UserAction(), uaNone);
    EXPECT_EQ(zooms, 1);
    EXPECT_DOUBLE_EQ(Bottom()->ZoomMinimum(), x1);
    EXPECT_DOUBLE_EQ(Bottom()->ZoomMaximum(), x2);
    EXPECT_DOUBLE_EQ(Left()->ZoomMinimum(), yBottom);
    EXPECT_DOUBLE_EQ(Left()->ZoomMaximum(), yTop);
    EXPECT_TRUE(Panel->SelectionBoxes().empty());
}

TEST_F(PanelInteraction, DragFromRightToLeftUnzoomsBothAxes)
{
    ZoomTo(20, 60, 30, 70);
    int unzooms = 0, zooms = 0;
    Panel->SetOnUnzoom([&](TObject *) { ++unzooms; });
    Panel->SetOnZoom([&](TObject *) { ++zooms; });
    Drag(At(0.7, 0.2), At(0.3, 0.6));
    EXPECT_EQ(unzooms, 1);
    EXPECT_EQ(zooms, 0);
    EXPECT_FALSE(Bottom()->Zooming());
    EXPECT_FALSE(Left()->Zooming());
    EXPECT_DOUBLE_EQ(Bottom()->ZoomMaximum(), 100);
}

TEST_F(PanelInteraction, ReleaseWithoutHorizontalMovementIsAClick)
{
    int events = 0;
    Panel->SetOnZoom([&](TObject *) { ++events; });
    Panel->SetOnUnzoom([&](TObject *) { ++events; });
    Drag(At(0.4, 0.2), At(0.4, 0.7));
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(Bottom()->Zooming());
    EXPECT_FALSE(Left()->Zooming());
    EXPECT_TRUE(Panel->SelectionBoxes().empty());
}

TEST_F(PanelInteraction, ShiftKeepsTheChartAreasAspectRatio)
{
    const QPoint from = At(0.1, 0.1), to = At(0.5, 0.9);
    const int dx = to.x() - from.x();
    // Round half to even of height / width * dx, from the box's top.
    const double exact = double(Area.Height()) / Area.Width() * dx;
    const int expectedBottom = from.y() + int(std::nearbyint(exact));
    Press(from, Qt::ShiftModifier);
    EXPECT_EQ(Panel->UserAction(), uaZoom);
    MoveTo(to, Qt::ShiftModifier);
    EXPECT_EQ(Panel->SelectionBox(), TRect(from.x(), from.y(), to.x(), expectedBottom));
    const double yMin = YValue(expectedBottom), yMax = YValue(from.y());
    Release(to, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(Left()->ZoomMinimum(), yMin);
    EXPECT_DOUBLE_EQ(Left()->ZoomMaximum(), yMax);
}

TEST_F(PanelInteraction, ProportionalRoundingTakesHalvesToEven)
{
    // A chart area of 200 x 100 pixels makes half-pixel heights from odd widths.
    Panel->resize(200 + (400 - Area.Width()), 100 + (300 - Area.Height()));
    Panel->Picture();
    Area = Panel->ChartRect();
    ASSERT_EQ(Area.Width(), 200);
    ASSERT_EQ(Area.Height(), 100);
    struct Case { int DX; int DY; };
    for (const Case c : {Case{1, 0}, Case{3, 2}, Case{5, 2}, Case{7, 4}, Case{4, 2}}) {
        const QPoint from(Area.Left + 10, Area.Top + 10);
        Press(from, Qt::ShiftModifier);
        MoveTo(from + QPoint(c.DX, 50), Qt::ShiftModifier);
        EXPECT_EQ(Panel->SelectionBox().Bottom - from.y(), c.DY) << "dx " << c.DX;
        Release(from + QPoint(c.DX, 50), Qt::ShiftModifier);
        Panel->Unzoom(true, true);
    }
}

TEST_F(PanelInteraction, ZoomBoxIsAnOverlayThatNeverRedrawsTheCharts)
{
    const QImage picture = Panel->Picture();
    const int drawnBefore = ChartDrawings;
    const QPoint from = At(0.2, 0.2);
    Press(from);
    for (double f : {0.3, 0.4, 0.5, 0.6}) {
        MoveTo(At(f, f));
        Panel->repaint();
    }
    EXPECT_EQ(ChartDrawings, drawnBefore);
    ASSERT_EQ(Panel->SelectionBoxes().size(), 1u);
    const QPoint to = At(0.6, 0.6);
    EXPECT_EQ(Panel->SelectionBoxes().front(), TRect(from.x(), from.y(), to.x(), to.y()));
    // The screen shows the box over the unchanged picture.
    const QImage screen = Panel->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage cached = picture.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(Panel->Picture(), picture);
    EXPECT_NE(screen.pixel(from.x(), from.y()), cached.pixel(from.x(), from.y()));
    EXPECT_EQ(screen.pixel(from.x() + 5, from.y() + 5), cached.pixel(from.x() + 5, from.y() + 5));
    Release(to);
    EXPECT_TRUE(Panel->SelectionBoxes().empty());
}

TEST_F(PanelInteraction, AltDragPansOnlyAZoomedChartWithTheMouse)
{
    int pans = 0;
    Panel->SetOnPan([&](TObject *) { ++pans; });
    Press(At(0.5, 0.5), Qt::AltModifier);
    EXPECT_EQ(Panel->UserAction(), uaNone);
    Release(At(0.5, 0.5), Qt::AltModifier);

    ZoomTo(40, 60, 40, 60);
    Press(At(0.5, 0.5), Qt::AltModifier);
    EXPECT_EQ(Panel->UserAction(), uaPan);
    EXPECT_EQ(Panel->cursor().shape(), Qt::PointingHandCursor);
    const QPoint before(Bottom()->AxisToPixel(50), Left()->AxisToPixel(50));
    // Right and up: the data follows the mouse, the window moves to smaller values.
    MoveTo(At(0.5, 0.5) + QPoint(20, -10), Qt::AltModifier);
    Release(At(0.5, 0.5) + QPoint(20, -10), Qt::AltModifier);
    EXPECT_EQ(pans, 1);
    EXPECT_EQ(Panel->cursor().shape(), Qt::ArrowCursor);
    EXPECT_LT(Bottom()->ZoomMinimum(), 40);
    EXPECT_LT(Left()->ZoomMinimum(), 40);
    EXPECT_NEAR(Bottom()->AxisToPixel(50), before.x() + 20, 1);
    EXPECT_NEAR(Left()->AxisToPixel(50), before.y() - 10, 1);
    EXPECT_DOUBLE_EQ(Bottom()->ZoomMaximum() - Bottom()->ZoomMinimum(), 20);
    EXPECT_DOUBLE_EQ(Left()->ZoomMaximum() - Left()->ZoomMinimum(), 20);
}

TEST_F(PanelInteraction, PanningAnInvertedAxisMovesTheDataWithTheMouse)
{
    Bottom()->SetOptions(Bottom()->Options() + axInverted);
    ZoomTo(40, 60, 0, 100);
    Panel->Picture();
    const int before = Bottom()->AxisToPixel(50);
    Press(At(0.5, 0.5), Qt::AltModifier);
    MoveTo(At(0.5, 0.5) + QPoint(30, 0), Qt::AltModifier);
    Release(At(0.5, 0.5) + QPoint(30, 0), Qt::AltModifier);
    EXPECT_GT(Bottom()->ZoomMinimum(), 40);
    EXPECT_NEAR(Bottom()->AxisToPixel(50), before + 30, 1);
    EXPECT_FALSE(Left()->Zooming());
}

TEST_F(PanelInteraction, CtrlDragDoesNothingByDefault)
{
    ZoomTo(0, 100, 0, 100);
    Drag(At(0.1, 0.1), At(0.9, 0.9), Qt::ControlModifier);
    EXPECT_EQ(Panel->UserAction(), uaNone);
    for (int i = 0; i < Chart->Values()->Count(); ++i) {
        EXPECT_FALSE(Chart->Values()->Items(i)->Selected());
    }
    EXPECT_FALSE(Bottom()->Zooming());
}

TEST_F(PanelInteraction, CtrlDragTogglesTheSelectionWhenAllowed)
{
    Panel->SetUserActions({cuaZoom, cuaPan, cuaSelection});
    Chart->Values()->Items(0)->SetSelected(true);  // (10, 10): outside, deselected
    Chart->Values()->Items(2)->SetSelected(true);  // (50, 50): inside, toggled off
    const auto pixel = [&](double V) { return QPoint(Bottom()->AxisToPixel(V), Left()->AxisToPixel(V)); };
    // From the lower right to the upper left: the box is normalised.
    const QPoint from = pixel(75), to = pixel(25);
    Press(from, Qt::ControlModifier);
    EXPECT_EQ(Panel->UserAction(), uaSelection);
    MoveTo(to, Qt::ControlModifier);
    ASSERT_EQ(Panel->SelectionBoxes().size(), 1u);
    EXPECT_EQ(Panel->SelectionBoxes().front(), TRect(to.x(), to.y(), from.x(), from.y()).Normalized());
    Release(to, Qt::ControlModifier);
    const bool expected[] = {false, true, false, true, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Chart->Values()->Items(i)->Selected(), expected[i]) << i;
    }
    EXPECT_FALSE(Bottom()->Zooming());
    EXPECT_TRUE(Panel->SelectionBoxes().empty());
}

TEST_F(PanelInteraction, HoverShowsTheChartsCursorOverASelectableValue)
{
    const QPoint over(Bottom()->AxisToPixel(50), Left()->AxisToPixel(50));
    // A value exactly where the pixel lands, so that a single pixel hits it.
    Chart->Values()->Add(XValue(over.x()), YValue(over.y()));
    Chart->SetCursor(crHandPoint);
    const QPoint away = At(0.9, 0.1);
    MoveTo(over, {}, Qt::NoButton);
    EXPECT_EQ(Panel->cursor().shape(), Qt::ArrowCursor) << "selection is not allowed";

    Panel->SetUserActions({cuaSelection});
    MoveTo(over, {}, Qt::NoButton);
    EXPECT_EQ(Panel->cursor().shape(), Qt::PointingHandCursor);
    MoveTo(away, {}, Qt::NoButton);
    EXPECT_EQ(Panel->cursor().shape(), Qt::ArrowCursor);
}

// Hover asks the charts from the top-most (the last drawn) down, and only visible ones.
TEST_F(PanelInteraction, HoverAsksTheVisibleChartsTopMostFirst)
{
    const QPoint over(Bottom()->AxisToPixel(50), Left()->AxisToPixel(50));
    auto *above = Create<TLxLineChart>(Panel.get());
    for (TLxLineChart *chart : {Chart, above})
        chart->Values()->Add(XValue(over.x()), YValue(over.y()));
    Chart->SetCursor(crHandPoint);
    above->SetCursor(crCross);
    Panel->SetUserActions({cuaSelection});
    MoveTo(over, {}, Qt::NoButton);
    EXPECT_EQ(Panel->cursor().shape(), Qt::CrossCursor);
    above->SetVisible(false);
    MoveTo(over, {}, Qt::NoButton);
    EXPECT_EQ(Panel->cursor().shape(), Qt::PointingHandCursor);
    Chart->SetVisible(false);
    MoveTo(over, {}, Qt::NoButton);
    EXPECT_EQ(Panel->cursor().shape(), Qt::ArrowCursor);
    above->SetVisible(true);
    Panel->Charts()->Move(1, 0);
    Chart->SetVisible(true);
    MoveTo(over, {}, Qt::NoButton);
    EXPECT_EQ(Panel->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(PanelInteraction, ProgrammaticZoomAndPanUseTheChosenAxes)
{
    Panel->TopAxis()->SetOptions(Panel->TopAxis()->Options() - axAutomaticMinimum - axAutomaticMaximum);
    Panel->TopAxis()->SetMinimum(0);
    Panel->TopAxis()->SetMaximum(10);
    Panel->Zoom(LxRect(2, 30, 6, 70), false, true);
    EXPECT_FALSE(Bottom()->Zooming());
    EXPECT_DOUBLE_EQ(Panel->TopAxis()->ZoomMinimum(), 2);
    EXPECT_DOUBLE_EQ(Left()->ZoomMaximum(), 70);
    Panel->Pan(1.0, -10.0, false, true);
    EXPECT_DOUBLE_EQ(Panel->TopAxis()->ZoomMaximum(), 7);
    EXPECT_DOUBLE_EQ(Left()->ZoomMinimum(), 20);
    Panel->Unzoom(false, true);
    EXPECT_FALSE(Panel->TopAxis()->Zooming());
    EXPECT_FALSE(Left()->Zooming());
}

TEST_F(PanelInteraction, AFailingHandlerEndsTheGestureInsideTheEventHandler)
{
    Panel->SetOnZoom([](TObject *) { throw std::runtime_error("handler failed"); });
    EXPECT_NO_THROW(Drag(At(0.2, 0.2), At(0.6, 0.6)));
    EXPECT_EQ(Panel->UserAction(), uaNone);
    EXPECT_TRUE(Bottom()->Zooming());
}

TEST_F(PanelInteraction, ASecondButtonDuringADragLeavesNoBoxBehind)
{
    Press(At(0.2, 0.2));
    MoveTo(At(0.5, 0.5));
    Send(QEvent::MouseButtonPress, At(0.5, 0.5), Qt::RightButton, Qt::LeftButton | Qt::RightButton, {});
    EXPECT_EQ(Panel->UserAction(), uaNone);
    EXPECT_TRUE(Panel->SelectionBoxes().empty());
}

TEST(PanelInteractionStreaming, ChangedGestureSettingsStreamAsNamesAndLoadBack)
{
    auto source = CreateUnique<TLxChartPanel>(nullptr);
    EXPECT_FALSE(SaveToJsonObject(*source).contains(QStringLiteral("UserZoom")));
    source->SetUserActions({cuaSelection});
    source->SetUserZoom({ssRight, ssShift});
    const QJsonObject saved = SaveToJsonObject(*source);
    EXPECT_EQ(saved.value(QStringLiteral("UserZoom")).toArray(),
              QJsonArray({QStringLiteral("ssShift"), QStringLiteral("ssRight")}));
    EXPECT_FALSE(saved.contains(QStringLiteral("UserPan")));
    auto target = CreateUnique<TLxChartPanel>(nullptr);
    LoadFromJsonObject(*target, saved);
    EXPECT_EQ(target->UserActions(), TChartUserActions{cuaSelection});
    EXPECT_EQ(target->UserZoom(), (TShiftState{ssShift, ssRight}));
    EXPECT_EQ(target->UserPan(), (TShiftState{ssAlt, ssLeft}));
}

TEST_F(PanelInteraction, TheSecondPressOfADoubleClickStartsNoGesture)
{
    Send(QEvent::MouseButtonDblClick, At(0.2, 0.2), Qt::LeftButton, Qt::LeftButton, {});
    EXPECT_EQ(Panel->UserAction(), uaNone);
    MoveTo(At(0.6, 0.6));
    Release(At(0.6, 0.6));
    EXPECT_FALSE(Bottom()->Zooming());
    EXPECT_TRUE(Panel->SelectionBoxes().empty());
}
