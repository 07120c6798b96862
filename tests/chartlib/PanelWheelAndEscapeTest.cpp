#include "JsonStreaming.h"
#include "PanelMouseTestSupport.h"

#include "TLxChartValue.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace lx;
using paneltest::PanelInteraction;

namespace {

class PanelWheel : public PanelInteraction
{
public:
    // Turns the wheel by Notches at a client point; true when the panel took the event.
    bool Wheel(QPoint At, double Notches, Qt::KeyboardModifiers Keys = {})
    {
        const QPoint delta(0, int(std::lround(Notches * QWheelEvent::DefaultDeltasPerStep)));
        QWheelEvent event(QPointF(At), QPointF(Panel->mapToGlobal(At)), QPoint(), delta, Qt::NoButton, Keys,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Panel.get(), &event);
        return event.isAccepted();
    }
    bool Escape()
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(Panel.get(), &event);
        return event.isAccepted();
    }
    struct TRange
    {
        double Minimum, Maximum;
        friend bool operator==(const TRange &, const TRange &) = default;
    };
    static TRange RangeOf(const TLxChartAxis *Axis) { return {Axis->ZoomMinimum(), Axis->ZoomMaximum()}; }
};

} // namespace

TEST_F(PanelWheel, WheelZoomIsOffByDefaultAndLeavesTheWheelToTheParent)
{
    EXPECT_FALSE(Panel->WheelZoom());
    QSignalSpy zooms(Panel.get(), &TLxCustomChartPanel::zoomed);
    EXPECT_FALSE(Wheel(At(0.5, 0.5), 1));
    EXPECT_FALSE(Bottom()->Zooming());
    EXPECT_FALSE(Left()->Zooming());
    EXPECT_EQ(zooms.count(), 0);
}

TEST_F(PanelWheel, TheValueUnderTheCursorKeepsItsPlace)
{
    struct Case
    {
        const char *Name;
        TAxisOptions Add;
        TLxLogarithmicType LogType;
    };
    const Case cases[] = {
        {"linear", {}, ltCompressRight},
        {"inverted", {axInverted}, ltCompressRight},
        {"logarithmic", {axLogarithmic}, ltCompressRight},
        {"logarithmic compressed left", {axLogarithmic}, ltCompressLeft},
    };
    Panel->SetWheelZoom(true);
    const QPoint cursor = At(0.3, 0.7);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        for (TLxChartAxis *axis : {Bottom(), Left()}) {
            axis->SetOptions(axis->Options() + c.Add);
            axis->SetLogarithmicType(c.LogType);
            axis->SetMinimum(1);
        }
        Panel->Picture();
        const double x = XValue(cursor.x()), y = YValue(cursor.y());
        const double width = Bottom()->SizeZoomed(), height = Left()->SizeZoomed();
        EXPECT_TRUE(Wheel(cursor, 2));
        EXPECT_NEAR(Bottom()->SizeZoomed(), width * 0.85 * 0.85, 1e-9);
        EXPECT_NEAR(Left()->SizeZoomed(), height * 0.85 * 0.85, 1e-9);
        EXPECT_NEAR(Bottom()->AxisToPixel(x), cursor.x(), 1);
        EXPECT_NEAR(Left()->AxisToPixel(y), cursor.y(), 1);
        // Turned back, the range is what it was; further out it stops at the full range.
        EXPECT_TRUE(Wheel(cursor, -2));
        EXPECT_NEAR(Bottom()->SizeZoomed(), width, 1e-9);
        Wheel(cursor, -3);
        EXPECT_FALSE(Bottom()->Zooming());
        EXPECT_FALSE(Left()->Zooming());
        EXPECT_FALSE(Wheel(cursor, -1)) << "nothing left to widen";
        for (TLxChartAxis *axis : {Bottom(), Left()}) {
            axis->SetOptions(axis->Options() - c.Add);
            axis->SetMinimum(0);
        }
    }
}

TEST_F(PanelWheel, TheWheelZoomsTheAxesUnderTheCursor)
{
    Panel->SetWheelZoom(true);
    QSignalSpy zooms(Panel.get(), &TLxCustomChartPanel::zoomed);
    int callbacks = 0;
    Panel->SetOnZoom([&](TObject *) { ++callbacks; });
    struct Case
    {
        const char *Name;
        QPoint At;
        TLxChartAxis *Horizontal;
        TLxChartAxis *Vertical;
    };
    const int midX = (Area.Left + Area.Right) / 2, midY = (Area.Top + Area.Bottom) / 2;
    const Case cases[] = {
        {"chart area", At(0.5, 0.5), Bottom(), Left()},
        {"left axis", QPoint(Area.Left - 3, midY), nullptr, Left()},
        {"bottom axis", QPoint(midX, Area.Bottom + 3), Bottom(), nullptr},
        {"right axis", QPoint(Area.Right + 3, midY), nullptr, Panel->RightAxis()},
        {"legend", QPoint(Panel->width() - 10, midY), nullptr, nullptr},
        {"header", QPoint(midX, 2), nullptr, nullptr},
    };
    TLxChartAxis *right = Panel->RightAxis();
    right->SetOptions(right->Options() - axAutomaticMinimum - axAutomaticMaximum);
    right->SetMaximum(10);
    TLxChartAxis *const axes[] = {Bottom(), Left(), right, Panel->TopAxis()};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        const int zoomsBefore = zooms.count(), callbacksBefore = callbacks;
        std::vector<TRange> before;
        for (const TLxChartAxis *axis : axes)
            before.push_back(RangeOf(axis));
        const bool expected = c.Horizontal || c.Vertical;
        EXPECT_EQ(Wheel(c.At, 1), expected);
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(RangeOf(axes[i]) != before[i], axes[i] == c.Horizontal || axes[i] == c.Vertical) << i;
        ASSERT_EQ(zooms.count(), zoomsBefore + (expected ? 1 : 0));
        EXPECT_EQ(callbacks, callbacksBefore + (expected ? 1 : 0));
        if (expected) {
            EXPECT_EQ(zooms.last().at(0).value<TLxChartAxis *>(), c.Horizontal);
            EXPECT_EQ(zooms.last().at(1).value<TLxChartAxis *>(), c.Vertical);
        }
    }
}

TEST_F(PanelWheel, NoWheelZoomDuringADragAndNoneBeyondWhatDoublesTell)
{
    Panel->SetWheelZoom(true);
    Press(At(0.2, 0.2));
    EXPECT_FALSE(Wheel(At(0.5, 0.5), 1));
    Release(At(0.2, 0.2));
    EXPECT_FALSE(Bottom()->Zooming());
    for (int i = 0; i < 400; ++i)
        Wheel(At(0.5, 0.5), 1);
    EXPECT_GT(Bottom()->SizeZoomed(), 0);
    EXPECT_LT(Bottom()->ZoomMinimum(), Bottom()->ZoomMaximum());
    EXPECT_TRUE(std::isfinite(Bottom()->ZoomMinimum()));
}

TEST_F(PanelWheel, WheelFactorRefusesWhatIsNotAShare)
{
    for (double bad : {0.0, 1.0, -0.5, 2.0, std::nan("")}) {
        Panel->SetWheelZoomFactor(bad);
        EXPECT_DOUBLE_EQ(Panel->WheelZoomFactor(), TLxCustomChartPanel::DefaultWheelZoomFactor) << bad;
    }
    Panel->SetWheelZoomFactor(0.5);
    Panel->SetWheelZoom(true);
    Wheel(At(0.5, 0.5), 1);
    EXPECT_NEAR(Bottom()->SizeZoomed(), 50, 1e-9);
}

TEST(PanelWheelStreaming, WheelSettingsStreamOnlyWhenChanged)
{
    auto source = CreateUnique<TLxChartPanel>(nullptr);
    const QJsonObject plain = SaveToJsonObject(*source);
    EXPECT_FALSE(plain.contains(QStringLiteral("WheelZoom")));
    EXPECT_FALSE(plain.contains(QStringLiteral("WheelZoomFactor")));
    source->SetWheelZoom(true);
    source->SetWheelZoomFactor(0.5);
    const QJsonObject saved = SaveToJsonObject(*source);
    EXPECT_EQ(saved.value(QStringLiteral("WheelZoom")), QJsonValue(true));
    auto target = CreateUnique<TLxChartPanel>(nullptr);
    LoadFromJsonObject(*target, saved);
    EXPECT_TRUE(target->WheelZoom());
    EXPECT_DOUBLE_EQ(target->WheelZoomFactor(), 0.5);
    // A document from before the setting existed loads with the wheel off.
    auto old = CreateUnique<TLxChartPanel>(nullptr);
    LoadFromJsonObject(*old, plain);
    EXPECT_FALSE(old->WheelZoom());
}

TEST_F(PanelWheel, EscapeCancelsAZoomBoxWithoutZooming)
{
    QSignalSpy zooms(Panel.get(), &TLxCustomChartPanel::zoomed);
    Press(At(0.2, 0.2));
    MoveTo(At(0.6, 0.6));
    ASSERT_EQ(Panel->SelectionBoxes().size(), 1u);
    EXPECT_TRUE(Escape());
    EXPECT_EQ(Panel->UserAction(), uaNone);
    EXPECT_TRUE(Panel->SelectionBoxes().empty());
    MoveTo(At(0.7, 0.7));
    Release(At(0.7, 0.7));
    EXPECT_FALSE(Bottom()->Zooming());
    EXPECT_EQ(zooms.count(), 0);
}

TEST_F(PanelWheel, EscapeCancelsAPanAndPutsTheRangesBack)
{
    ZoomTo(40, 60, 30, 50);
    const TRange bottom = RangeOf(Bottom()), left = RangeOf(Left());
    QSignalSpy pans(Panel.get(), &TLxCustomChartPanel::panned);
    Press(At(0.5, 0.5), Qt::AltModifier);
    MoveTo(At(0.6, 0.4), Qt::AltModifier);
    MoveTo(At(0.7, 0.3), Qt::AltModifier);
    ASSERT_NE(RangeOf(Bottom()), bottom);
    EXPECT_EQ(pans.count(), 2);
    EXPECT_TRUE(Escape());
    EXPECT_EQ(RangeOf(Bottom()), bottom);
    EXPECT_EQ(RangeOf(Left()), left);
    EXPECT_EQ(pans.count(), 3) << "putting the ranges back is a pan too";
    EXPECT_EQ(Panel->cursor().shape(), Qt::ArrowCursor);
    MoveTo(At(0.8, 0.2), Qt::AltModifier);
    Release(At(0.8, 0.2), Qt::AltModifier);
    EXPECT_EQ(RangeOf(Bottom()), bottom);
    EXPECT_EQ(pans.count(), 3);
}

TEST_F(PanelWheel, EscapeCancelsASelectionBoxWithoutSelecting)
{
    Panel->SetUserActions({cuaZoom, cuaPan, cuaSelection});
    Chart->Values()->Items(0)->SetSelected(true);
    QSignalSpy selection(Panel.get(), &TLxCustomChartPanel::selectionChanged);
    Press(At(0.05, 0.95), Qt::ControlModifier);
    MoveTo(At(0.95, 0.05), Qt::ControlModifier);
    EXPECT_TRUE(Escape());
    Release(At(0.95, 0.05), Qt::ControlModifier);
    EXPECT_EQ(selection.count(), 0);
    EXPECT_TRUE(Chart->Values()->Items(0)->Selected());
    EXPECT_FALSE(Chart->Values()->Items(2)->Selected());
    EXPECT_TRUE(Panel->SelectionBoxes().empty());
}

TEST_F(PanelWheel, EscapeWithoutAGestureGoesToTheParent)
{
    EXPECT_FALSE(Escape());
}

TEST(PanelEscapeFocus, AGestureTakesTheFocusSoThatEscapeFromTheWindowReachesIt)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    auto *panel = Create<TLxChartPanel>(nullptr, &window);
    layout->addWidget(edit);
    layout->addWidget(panel);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    panel->Picture();
    const TRect area = panel->ChartRect();
    const QPoint from(area.Left + 20, area.Top + 20), to(area.Left + 80, area.Top + 60);
    QTest::mousePress(panel, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(panel->mapToGlobal(to)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(panel, &move);
    EXPECT_TRUE(panel->hasFocus());
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(panel->UserAction(), uaNone);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, to);
    EXPECT_FALSE(panel->BottomAxis()->Zooming());
}

TEST_F(PanelWheel, FailingHandlersStayInsideTheWheelAndKeyHandlers)
{
    Panel->SetWheelZoom(true);
    Panel->SetOnZoom([](TObject *) { throw std::runtime_error("zoom handler failed"); });
    Panel->SetOnPan([](TObject *) { throw std::runtime_error("pan handler failed"); });
    EXPECT_NO_THROW(Wheel(At(0.5, 0.5), 1));
    EXPECT_TRUE(Bottom()->Zooming());
    Press(At(0.5, 0.5), Qt::AltModifier);
    ASSERT_EQ(Panel->UserAction(), uaPan);
    MoveTo(At(0.6, 0.5), Qt::AltModifier); // the pan handler fails: the gesture ends
    EXPECT_EQ(Panel->UserAction(), uaNone);
    Press(At(0.5, 0.5), Qt::AltModifier);
    Panel->SetOnPan(nullptr);
    MoveTo(At(0.6, 0.5), Qt::AltModifier);
    Panel->SetOnPan([](TObject *) { throw std::runtime_error("pan handler failed"); });
    EXPECT_NO_THROW(Escape());
    EXPECT_EQ(Panel->UserAction(), uaNone);
}
