#include "LineChartTestSupport.h"
#include "LxCharts.h"
#include "TBrush.h"
#include "TLxChartList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <limits>

using namespace lx;
using lx::test::TLineChartScene;

namespace {

constexpr TLineOrientations Horizontal{lnHorizontal};
constexpr TLineOrientations Vertical{lnVertical};
constexpr TLineOrientations Both{lnHorizontal, lnVertical};

// Guides on 0 .. 100 axes over a 200 x 200 picture, drawn with a solid black pen.
class GuideChartScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Chart()->Pen()->SetStyle(psSolid);
        Chart()->Pen()->SetColor(clBlack);
    }
    TLxGuideChart *Chart() { return Scene.Chart; }
    int BlackInRow(int Y) { return Scene.Picture.CountColor(clBlack, 0, Y, 200, Y + 1); }
    int BlackInColumn(int X) { return Scene.Picture.CountColor(clBlack, X, 0, X + 1, 200); }

    TLineChartScene<TLxGuideChart> Scene;
};

TEST_F(GuideChartScene, ACrossHairSpansTheWholeArea)
{
    Chart()->Values()->Add(30, 60, QString(), TColor(-1), Both);
    Scene.Draw();
    const TPoint p = Scene.PixelOf(30, 60);
    // The end point is not drawn.
    EXPECT_EQ(BlackInRow(p.Y), 200);
    EXPECT_EQ(BlackInColumn(p.X), 200);
    EXPECT_EQ(Scene.Picture.CountColor(clBlack), 2 * 200 - 1);
}

TEST_F(GuideChartScene, EachOrientationDrawsItsOwnLine)
{
    struct Case
    {
        TLineOrientations Lines;
        int Row, Column;
    };
    const Case cases[] = {{Horizontal, 200, 1}, {Vertical, 1, 200}, {{}, 0, 0}};
    for (const Case &c : cases) {
        Chart()->Values()->Clear();
        Chart()->Values()->Add(30, 60, QString(), TColor(-1), c.Lines);
        Scene.Draw();
        const TPoint p = Scene.PixelOf(30, 60);
        EXPECT_EQ(BlackInRow(p.Y), c.Row) << c.Lines.ToInt();
        EXPECT_EQ(BlackInColumn(p.X), c.Column) << c.Lines.ToInt();
    }
}

TEST_F(GuideChartScene, HiddenGuidesAndNonNumbersDrawNothing)
{
    Chart()->Values()->Add(30, 60, QString(), TColor(-1), Both)->SetVisible(false);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Chart()->Values()->Add(nan, nan, QString(), TColor(-1), Both);
    Chart()->Values()->Add(std::numeric_limits<double>::infinity(), nan, QString(), TColor(-1), Both);
    EXPECT_TRUE(Scene.Draw().AllWhite());
}

TEST_F(GuideChartScene, ZoomingDoesNotNarrowTheGuidesDrawn)
{
    Chart()->Values()->Add(90, 20, QString(), TColor(-1), Horizontal);
    Chart()->Values()->Add(5, 50, QString(), TColor(-1), Horizontal);
    Scene.Panel->BottomAxis()->SetZoomMinimum(0);
    Scene.Panel->BottomAxis()->SetZoomMaximum(10);
    EXPECT_EQ(Chart()->FirstIndex(), 0);
    EXPECT_EQ(Chart()->LastIndex(), 1);
    Scene.Draw();
    EXPECT_EQ(BlackInRow(Scene.PixelOf(0, 20).Y), 200);
}

TEST_F(GuideChartScene, GuidesUseTheChartsPenNotTheValueColour)
{
    Chart()->Values()->Add(30, 60, QString(), clRed, Horizontal);
    Chart()->Pen()->SetColor(clBlue);
    Scene.Draw();
    EXPECT_EQ(Scene.Picture.CountColor(clRed), 0);
    EXPECT_EQ(Scene.Picture.CountColor(clBlue), 200);
}

// Values and hit tests ------------------------------------------------------------------

TEST(GuideChartValue, SelectGuideByPointAndOrientations)
{
    const TLxRect rect = LxRect(0, 0, 10, 10);
    struct Case
    {
        TLxPoint Point;
        TLineOrientations Given, Result;
    };
    const Case cases[] = {
        {LxPoint(5, 5), Both, Both},
        {LxPoint(5, 5), Horizontal, Horizontal},
        {LxPoint(5, 5), Vertical, Vertical},
        {LxPoint(5, 5), {}, {}},
        {LxPoint(10, 10), Both, Both}, // edges belong to the rectangle
        {LxPoint(11, 5), Both, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TLxGuideChartValue::SelectGuide(c.Point, c.Given, rect), c.Result)
            << c.Point.X << "," << c.Point.Y << " " << c.Given.ToInt();
}

TEST(GuideChartValue, ALineThatCrossesTheRectangleSelectsItsGuide)
{
    auto chart = CreateUnique<TLxGuideChart>(nullptr);
    // A rectangle around (50 .. 60, 20 .. 30) that holds none of the guides' points.
    const TLxRect rect = LxRect(50, 20, 60, 30);
    struct Case
    {
        double X, Y;
        TLineOrientations Lines, Hit;
    };
    const Case cases[] = {
        {10, 25, Horizontal, Horizontal}, // spans its Y
        {10, 25, Vertical, {}},
        {55, 80, Vertical, Vertical}, // spans its X
        {55, 80, Horizontal, {}},
        {10, 25, Both, Both},
        {55, 80, Both, Both},
        {55, 25, {}, {}},
        {10, 80, Both, {}},
    };
    for (const Case &c : cases) {
        TLxGuideChartValue *guide = chart->Values()->Add(c.X, c.Y, QString(), TColor(-1), c.Lines);
        EXPECT_EQ(guide->SelectGuide(LxPoint(c.X, c.Y), rect), c.Hit) << c.X << "," << c.Y;
        EXPECT_EQ(guide->Selectable(rect, csaSelect), !c.Hit.IsEmpty());
        guide->SetSelected(true);
        EXPECT_FALSE(guide->Selectable(rect, csaToggle));
        EXPECT_FALSE(guide->Selectable(rect, csaDeselect));
    }
}

TEST(GuideChartValue, OrientationIsCopiedAndReported)
{
    auto chart = CreateUnique<TLxGuideChart>(nullptr);
    TLxGuideChartValue *a = chart->Values()->Add();
    EXPECT_EQ(a->Orientation(), Horizontal);
    int changes = 0;
    chart->SetOnValueChange([&](TObject *, TLxChartValue *) { ++changes; });
    a->SetOrientation(Both);
    a->SetOrientation(Both);
    EXPECT_EQ(changes, 1);
    TLxGuideChartValue *b = chart->Values()->Add(7, QString(), TColor(-1), Vertical);
    EXPECT_EQ(b->Y(), 7);
    b->Assign(a);
    EXPECT_EQ(b->Orientation(), Both);
}

TEST(GuideChart, SetUpPenBrushAndPreview)
{
    auto chart = CreateUnique<TLxGuideChart>(nullptr);
    EXPECT_EQ(chart->Pen()->Style(), psDashDot);
    EXPECT_EQ(chart->Pen()->Width(), 1);
    EXPECT_EQ(chart->Brush()->Style(), bsClear);
    EXPECT_NE(dynamic_cast<TLxGuideChartPen *>(chart->Pen()), nullptr);
    EXPECT_NE(dynamic_cast<TLxGuideChartBrush *>(chart->Brush()), nullptr);
    chart->SetPreview(true);
    ASSERT_EQ(chart->Values()->Count(), 2);
    EXPECT_EQ(chart->Values()->Items(0)->X(), 50);
    EXPECT_EQ(chart->Values()->Items(0)->Y(), 10);
    EXPECT_EQ(chart->Values()->Items(1)->Y(), 75);
    EXPECT_EQ(chart->Values()->Items(1)->Orientation(), Horizontal);
}

// Real mouse events on a shown panel ------------------------------------------------------

class GuidePanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Panel = CreateUnique<TLxChartPanel>(nullptr);
        Panel->resize(400, 300);
        Chart = Create<TLxGuideChart>(Panel.get());
        for (TLxChartAxis *axis : {Panel->BottomAxis(), Panel->LeftAxis()}) {
            axis->SetOptions(axis->Options() - axAutomaticMinimum - axAutomaticMaximum);
            axis->SetMinimum(0);
            axis->SetMaximum(100);
        }
        Panel->SetUserActions({cuaZoom, cuaPan, cuaSelection});
        Panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Panel.get()));
        Panel->Picture();
        Area = Panel->ChartRect();
        ASSERT_GT(Area.Width(), 100);
    }
    QPoint Pixel(double X, double Y) const
    {
        return QPoint(Panel->BottomAxis()->AxisToPixel(X, Area), Panel->LeftAxis()->AxisToPixel(Y, Area));
    }
    void Send(QEvent::Type Type, QPoint At, Qt::MouseButton Button, Qt::MouseButtons Buttons,
              Qt::KeyboardModifiers Keys)
    {
        QMouseEvent event(Type, QPointF(At), QPointF(Panel->mapToGlobal(At)), Button, Buttons, Keys);
        QApplication::sendEvent(Panel.get(), &event);
    }
    Qt::CursorShape HoverAt(QPoint At)
    {
        Send(QEvent::MouseMove, At, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        return Panel->cursor().shape();
    }

    std::unique_ptr<TLxChartPanel> Panel;
    TLxGuideChart *Chart = nullptr;
    TRect Area;
};

TEST_F(GuidePanel, HoverShowsTheWayTheGuideMoves)
{
    Chart->Values()->Add(20, 30, QString(), TColor(-1), Horizontal);
    Chart->Values()->Add(70, 80, QString(), TColor(-1), Vertical);
    Chart->Values()->Add(40, 60, QString(), TColor(-1), Both);
    EXPECT_EQ(HoverAt(Pixel(90, 30)), Qt::SplitVCursor);
    EXPECT_EQ(HoverAt(Pixel(70, 10)), Qt::SplitHCursor);
    // A cross-hair moves both ways, whichever of its lines is under the mouse.
    EXPECT_EQ(HoverAt(Pixel(40, 10) + QPoint(1, 0)), Qt::CrossCursor);
    EXPECT_EQ(HoverAt(Pixel(40, 60)), Qt::CrossCursor);
    EXPECT_EQ(HoverAt(Pixel(90, 90)), Qt::ArrowCursor);
    // Where the horizontal guide crosses the vertical one, the later guide decides.
    EXPECT_EQ(HoverAt(Pixel(70, 30)), Qt::SplitHCursor);
    Chart->Values()->Items(1)->SetVisible(false);
    EXPECT_EQ(HoverAt(Pixel(70, 30)), Qt::SplitVCursor);
    EXPECT_EQ(HoverAt(Pixel(70, 10)), Qt::ArrowCursor);
}

TEST_F(GuidePanel, RectangleSelectionPicksTheGuidesItsRectangleCrosses)
{
    TLxGuideChartValue *crossedRow = Chart->Values()->Add(10, 50, QString(), TColor(-1), Horizontal);
    TLxGuideChartValue *crossedColumn = Chart->Values()->Add(50, 90, QString(), TColor(-1), Vertical);
    TLxGuideChartValue *missed = Chart->Values()->Add(10, 90, QString(), TColor(-1), Both);
    TLxGuideChartValue *none = Chart->Values()->Add(50, 50, QString(), TColor(-1), {});
    const QPoint from = Pixel(40, 60);
    const QPoint to = Pixel(60, 40);
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    Send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    EXPECT_TRUE(crossedRow->Selected());
    EXPECT_TRUE(crossedColumn->Selected());
    EXPECT_FALSE(missed->Selected());
    EXPECT_FALSE(none->Selected());
    EXPECT_EQ(Chart->Values()->SelCount(), 2);
}

TEST_F(GuidePanel, GuideAtFindsTheGuideNearAPixel)
{
    TLxGuideChartValue *row = Chart->Values()->Add(10, 50, QString(), TColor(-1), Horizontal);
    TLineOrientations lines;
    const QPoint near = Pixel(80, 50) + QPoint(0, TLxGuideChart::HoverTolerance);
    EXPECT_EQ(Chart->GuideAt(TPoint(near.x(), near.y()), &lines), row);
    EXPECT_EQ(lines, Horizontal);
    const QPoint far = near + QPoint(0, 2);
    EXPECT_EQ(Chart->GuideAt(TPoint(far.x(), far.y())), nullptr);
    // The value the panel's hover reports is the same guide.
    EXPECT_EQ(Chart->ValueAt(TRect(near.x(), near.y(), near.x(), near.y())), row);
    EXPECT_EQ(Chart->ValueAt(TRect(far.x(), far.y(), far.x(), far.y())), nullptr);
}

} // namespace

namespace {

TEST_F(GuideChartScene, ChartRectangleWithoutAreaDrawsNothing)
{
    Chart()->Values()->Add(30, 60, QString(), TColor(-1), Both);
    Scene.Picture.Image().fill(Qt::white);
    Chart()->Draw(Scene.Picture.Canvas(), TRect(50, 50, 50, 50));
    EXPECT_TRUE(Scene.Picture.AllWhite());
}

TEST(GuideChart, CloneCopiesGuidesAndPen)
{
    auto chart = CreateUnique<TLxGuideChart>(nullptr);
    chart->Pen()->SetColor(clGreen);
    chart->Values()->Add(1, 2, QStringLiteral("a"), TColor(-1), Both);
    std::unique_ptr<TLxCustomChart> copy(chart->Clone());
    auto *guides = dynamic_cast<TLxGuideChart *>(copy.get());
    ASSERT_NE(guides, nullptr);
    EXPECT_EQ(guides->Pen()->Color(), clGreen);
    ASSERT_EQ(guides->Values()->Count(), 1);
    EXPECT_EQ(guides->Values()->Items(0)->Orientation(), Both);
    EXPECT_EQ(guides->Values()->Items(0)->Caption(), QStringLiteral("a"));
}

} // namespace
