/*
 * Exercises the chart classes through real objects: a panel, its charts, their axes, their value
 * lists and the images they draw on. Most tests share a fixture that makes a fresh panel and
 * creates charts owned by it, which attaches them at once; a forced layout then gives the axes a
 * pixel mapping. Recording subclasses override the drawing, selecting and loading hooks and keep
 * what they saw for the assertions. The ownership tests build their own objects instead, because
 * the order in which panel, charts, axes and form die is what they check.
 */
#include "LxChartEvents.h"
#include "LxChartPalette.h"
#include "TLx2DChartValue.h"
#include "TLx2DChartValues.h"
#include "TLxChartLayer.h"
#include "TBrush.h"
#include "TCanvas.h"
#include "TFont.h"
#include "TLxAxisCharts.h"
#include "TLxChartAxis.h"
#include "TLxChartList.h"
#include "TLxChartPanel.h"
#include "TLxChartValue.h"
#include "TLxChartValues.h"
#include "TLxCustomChart.h"
#include "TPen.h"
#include "TPersistentClass.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

using namespace lx;

namespace {

// A chart that records its drawing.
class TTestChart : public TLxCustomChart
{
    Q_OBJECT
public:
    explicit TTestChart(TComponent *AOwner = nullptr, const lx::TConstruction &Construction = {})
        : TLxCustomChart(AOwner, Construction)
    {
    }

    // InternalDraw adds one entry to each of the three vectors per call, so equal indexes belong
    // to the same drawing, and an empty DrawnRects means that the chart was not drawn.
    std::vector<TRect> DrawnRects;
    std::vector<TLxChartState> StatesWhileDrawing;
    std::vector<bool> ClippedWhileDrawing;
    TLxChartAxis *HorizontalAxisWhileDrawing = nullptr;
    bool ThrowWhileDrawing = false;

    // The base drawing runs first, then the records are made, and the throw comes last. A drawing
    // that fails on purpose therefore still leaves its entry, which lets a test count it.
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override
    {
        TLxCustomChart::InternalDraw(Canvas, Rect);
        DrawnRects.push_back(Rect);
        StatesWhileDrawing.push_back(State());
        ClippedWhileDrawing.push_back(Canvas->ClipRegionRect().has_value());
        HorizontalAxisWhileDrawing = HorizontalAxis();
        if (ThrowWhileDrawing)
            throw std::runtime_error("drawing failed");
    }
};

// Adds no behaviour; its use is to have a meta-object different from that of TTestChart, so that
// class filters and class references can be seen to tell the two apart.
class TOtherChart : public TTestChart
{
    Q_OBJECT
public:
    using TTestChart::TTestChart;
};

// An owner for charts other than the panel (a form, say).
class TFormStandIn : public TComponent
{
public:
    using TComponent::TComponent;
};

// Captions stay empty, and the numbers are appended in list order, so in a chart that had no
// values the number at list position i becomes Items(i).
void AddNumbers(TLxCustomChart *Chart, std::initializer_list<double> Numbers)
{
    for (double v : Numbers)
        Chart->Values()->Add(v, QString());
}

// Each test gets a new panel. The charts from NewChart() belong to it and are freed with it, after
// the locals of the test body are gone; a chart handler that refers to such locals has to be taken
// off before the test ends.
class ChartOnPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterClass<TTestChart>();
        Panel = CreateUnique<TLxChartPanel>(nullptr);
    }

    // Making the panel the owner also makes it the parent, so the chart already has the bottom and
    // left axes and a place in the panel's chart list on return. The pointer is not the caller's
    // to free while the panel owns the chart.
    TTestChart *NewChart() { return Create<TTestChart>(Panel.get()); }

    // Lays the panel out so that the axes map onto its chart rectangle.
    void LayOut() { Panel->Picture(); }

    std::unique_ptr<TLxChartPanel> Panel;
};

} // namespace

TEST(ChartPalette, CyclesThroughTenColours)
{
    // The index is global and every colour handed out moves it on, so the test sets it and does
    // not rely on what ran before.
    ColorListIndex = 0;
    const std::vector<TColor> expected = {clRed,  clGreen, clYellow, clBlue,    clPurple,
                                          clMaroon, clLime, clTeal,   clFuchsia, clAqua};
    for (TColor colour : expected) {
        EXPECT_EQ(GetChartColor(), colour);
    }
    // The eleventh call starts over with the first colour, and the index then stands at 1, not 11.
    EXPECT_EQ(GetChartColor(), TColor(0x0000FF));
    EXPECT_EQ(ColorListIndex, 1);
}

TEST_F(ChartOnPanel, ChartMadeWithThePanelAsOwnerIsAttachedAtOnce)
{
    // Set before the chart exists, because a new chart takes its colour from the palette at this
    // index; the expected colour is therefore entry 3, counted from zero.
    ColorListIndex = 3;
    TTestChart *chart = NewChart();
    EXPECT_EQ(chart->Parent(), Panel.get());
    ASSERT_EQ(Panel->Charts()->Count(), 1);
    EXPECT_EQ(Panel->Charts()->Items(0), chart);
    EXPECT_EQ(chart->HorizontalAxis(), Panel->BottomAxis());
    EXPECT_EQ(chart->VerticalAxis(), Panel->LeftAxis());
    EXPECT_EQ(chart->Color(), ColorList[3]);
    EXPECT_EQ(chart->Brush()->Style(), TBrush::bsSolid);
    EXPECT_FALSE(chart->Preview());
    EXPECT_EQ(chart->Options(), TLxCustomChart::DefaultOptions);
    EXPECT_EQ(chart->Cursor(), -22);
    EXPECT_EQ(chart->ValueLabelFormat(), QStringLiteral("#,##0.###"));
    EXPECT_EQ(chart->ValueLabelStyle(), ltsCaption);
    EXPECT_EQ(chart->SelectionColor(), TColorFromBits(0xFF00000A));
    EXPECT_TRUE(chart->IsVisible());
    EXPECT_EQ(Panel->Charts()->NumVisible(), 1);
    EXPECT_EQ(Panel->Charts()->ActiveChart(), chart);
    // Find() gives null for an axis that no chart uses, so this has to hold before the next line
    // may follow the pointer.
    ASSERT_NE(TLxAxisCharts::Find(Panel->BottomAxis()), nullptr);
    EXPECT_EQ(TLxAxisCharts::Find(Panel->BottomAxis())->IndexOf(chart), 0);
}

TEST_F(ChartOnPanel, ASubclassSetUpRunsAfterConstruction)
{
    class TColouredChart : public TLxCustomChart
    {
    public:
        using TLxCustomChart::TLxCustomChart;
        // A virtual call made from the base constructor would not reach this override. The caption
        // can only arrive if Create() calls the set-up once the object is complete.
        void InitializeChart() override
        {
            TLxCustomChart::InitializeChart();
            SetCaption(QStringLiteral("set up"));
        }
    };
    TColouredChart *chart = Create<TColouredChart>(Panel.get());
    EXPECT_EQ(chart->Caption(), QStringLiteral("set up"));
}

TEST_F(ChartOnPanel, CustomVerticalAxisLeavesTheChartUndrawnUntilOneIsGiven)
{
    TTestChart *chart = NewChart();
    // Unlike the other choices, vaCustomAxis names no axis of the panel, so the chart is left with
    // a null vertical axis. It counts as not visible until it is given one, although nobody hid
    // it.
    chart->SetVertAxis(vaCustomAxis);
    EXPECT_EQ(chart->VerticalAxis(), nullptr);
    EXPECT_FALSE(chart->IsVisible());
    LayOut();
    EXPECT_TRUE(chart->DrawnRects.empty());

    // Giving the axis itself also corrects the choice: the panel's right axis is recognised and
    // vaCustomAxis turns into vaRightAxis.
    chart->SetVerticalAxis(Panel->RightAxis());
    EXPECT_EQ(chart->VertAxis(), vaRightAxis);
    // Asks for a new picture after the one that left this chart out. One entry in DrawnRects is
    // then right, since the first layout added none.
    Panel->Invalidate();
    LayOut();
    ASSERT_EQ(chart->DrawnRects.size(), 1u);
    EXPECT_EQ(chart->DrawnRects[0], Panel->ChartRect());
    EXPECT_TRUE(chart->ClippedWhileDrawing[0]);

    chart->SetHorizAxis(haTopAxis);
    EXPECT_EQ(chart->HorizontalAxis(), Panel->TopAxis());
    // The chart was the only one on the bottom axis, so once it moves to the top axis the list of
    // charts kept for the bottom one is gone as well, not just empty.
    EXPECT_EQ(TLxAxisCharts::Find(Panel->BottomAxis()), nullptr);
}

TEST_F(ChartOnPanel, UpdateBracketHoldsBackNotificationsAndSendsOneChange)
{
    TTestChart *chart = NewChart();
    int panelChanges = 0;
    int chartChanges = 0;
    Panel->SetOnChartChange([&](TObject *, TLxCustomChart *) { ++panelChanges; });
    chart->SetOnChange([&](TObject *) { ++chartChanges; });
    // The brackets nest. After two BeginUpdate() calls and three setters, the first EndUpdate()
    // still sends nothing; the second closes the outer bracket and sends one change, not three, to
    // both the panel and the chart handler.
    chart->BeginUpdate();
    chart->BeginUpdate();
    chart->SetCaption(QStringLiteral("a"));
    chart->SetOffsetVertical(3);
    chart->SetColor(TColor(0x123456));
    chart->EndUpdate();
    EXPECT_EQ(panelChanges, 0);
    EXPECT_EQ(chartChanges, 0);
    chart->EndUpdate();
    EXPECT_EQ(panelChanges, 1);
    EXPECT_EQ(chartChanges, 1);
    // A surplus EndUpdate() is ignored: it neither sends another change nor upsets the count.
    chart->EndUpdate();
    EXPECT_EQ(chartChanges, 1);
    // The chart outlives the local counter that this handler refers to, so the handler is removed
    // before the counter goes.
    chart->SetOnChange(nullptr);
}

TEST_F(ChartOnPanel, ValueChangesReachThePanelTheChartAndEndThePreview)
{
    TTestChart *chart = NewChart();
    chart->SetPreview(true);
    std::vector<TLxChartValue *> panelValues, chartValues;
    Panel->SetOnChartValueChange([&](TObject *, TLxCustomChart *Chart, TLxChartValue *Value) {
        EXPECT_EQ(Chart, chart);
        panelValues.push_back(Value);
    });
    chart->SetOnValueChange([&](TObject *, TLxChartValue *Value) { chartValues.push_back(Value); });
    // Takes the handler off when the test body is left, also when it is left early. Being declared
    // after chartValues, it is destroyed first, so the handler never outlives the vector it fills.
    struct TForget {
        TTestChart *Chart;
        ~TForget() { Chart->SetOnValueChange(nullptr); }
    } forget{chart};
    TLxChartValue *value = chart->Values()->Add(1, QString());
    value->SetDefValue(2);
    // Adding concerns the whole list and is reported with a null value; changing one number is
    // reported with that value. Handlers must therefore be ready for null.
    EXPECT_EQ(panelValues, (std::vector<TLxChartValue *>{nullptr, value}));
    EXPECT_EQ(chartValues, panelValues);
    EXPECT_FALSE(chart->Preview());

    int selections = 0;
    Panel->SetOnChartValueSelectionChange([&](TObject *, TLxCustomChart *, TLxChartValue *V) {
        EXPECT_EQ(V, value);
        ++selections;
    });
    value->SetSelected(true);
    EXPECT_EQ(selections, 1);
}

TEST_F(ChartOnPanel, GroupStyleSpreadsOverTheGroup)
{
    TTestChart *a = NewChart();
    TTestChart *b = NewChart();
    TTestChart *other = NewChart();
    // Done before the style is set, so that this chart is already outside group 0, where a and b
    // are, when the style spreads.
    other->SetGroup(1);
    a->SetGroupStyle(gsStacked);
    for (TTestChart *chart : {a, b}) {
        EXPECT_EQ(chart->GroupStyle(), gsStacked);
        EXPECT_TRUE(chart->Options().Contains(coUseVerticalOffset));
    }
    EXPECT_EQ(other->GroupStyle(), gsNone);
    EXPECT_FALSE(other->Options().Contains(coUseVerticalOffset));
    // Any member can change the style for the group: clearing it on b clears it on a too, and
    // takes coUseVerticalOffset away again.
    b->SetGroupStyle(gsNone);
    EXPECT_EQ(a->GroupStyle(), gsNone);
    EXPECT_FALSE(a->Options().Contains(coUseVerticalOffset));
    // Negative group numbers are raised to 0, the lowest group.
    other->SetGroup(-4);
    EXPECT_EQ(other->Group(), 0);
}

// The value at index i lies at position i + 1 on the axis. The range holds the values inside the
// zoom plus one neighbour on each side where there is one, so that what is drawn can run on past
// the edges.
TEST_F(ChartOnPanel, ZoomedHorizontalAxisGivesTheVisibleIndexRange)
{
    TTestChart *chart = NewChart();
    AddNumbers(chart, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(chart->FirstIndex(), 0);
    EXPECT_EQ(chart->LastIndex(), 5);
    TLxChartAxis *axis = Panel->BottomAxis();
    axis->SetMinimum(0);
    axis->SetMaximum(10);
    struct Case {
        double ZoomMinimum, ZoomMaximum;
        int First, Last;
    };
    // For 2.5 to 4.5 the positions 3 and 4 are inside, which are indexes 2 and 3; with their
    // neighbours that gives 1 to 4. For 5.5 to 6 only index 5 is inside and has no right
    // neighbour, hence 4 to 5. Nothing lies in 7 to 9, and then the full range 0 to 5 is given.
    const Case cases[] = {
        {2.5, 4.5, 1, 4}, {0.5, 10, 0, 5}, {5.5, 6, 4, 5}, {7, 9, 0, 5}, {0, 1.5, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ZoomMinimum << " .. " << c.ZoomMaximum);
        // Opens the upper end first, so that the new minimum never meets the maximum left by the
        // case before. Without this the fourth case would set a minimum of 7 while the maximum was
        // still 6.
        axis->SetZoomMaximum(10);
        axis->SetZoomMinimum(c.ZoomMinimum);
        axis->SetZoomMaximum(c.ZoomMaximum);
        ASSERT_TRUE(axis->Zooming());
        chart->UpdateAxisInfo(axis);
        EXPECT_EQ(chart->FirstIndex(), c.First);
        EXPECT_EQ(chart->LastIndex(), c.Last);
        EXPECT_EQ(chart->VisibleCount(), c.Last - c.First + 1);
    }
    // Another axis's news changes nothing; a new value is seen at once.
    chart->UpdateAxisInfo(Panel->LeftAxis());
    // With the zoom opened to the whole axis, the seventh value has index 6 and must be in the
    // range without the test calling UpdateAxisInfo() again.
    axis->SetZoomMinimum(0);
    axis->SetZoomMaximum(10);
    chart->Values()->Add(7, QString());
    EXPECT_EQ(chart->LastIndex(), 6);
}

TEST_F(ChartOnPanel, FormatValueForEveryTextStyle)
{
    TTestChart *chart = NewChart();
    chart->Values()->Add(1, QStringLiteral("B"));
    TLxChartValue *value = chart->Values()->Add(3, QStringLiteral("A"));
    // The negative number shows that percentages are taken of the sum of absolute amounts: 1 + 3 +
    // 8 = 12, and 3 / 12 is 25 %. A plain sum would be -4 and would give -75 %.
    chart->Values()->Add(-8, QString());
    Panel->LeftAxis()->SetFormat(QStringLiteral("0.0"));
    struct Case {
        TLxLegendTextStyle Style;
        const char *Expected;
    };
    const Case cases[] = {
        {ltsCaption, "A"},
        {ltsValue, "3.0"},
        {ltsValueNCaption, "3.0 A"},
        {ltsCaptionNValue, "A 3.0"},
        {ltsPercent, "25.00 %"},
        {ltsPercentNCaption, "25.00 % A"},
        {ltsCaptionNPercent, "A 25.00 %"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(chart->FormatValue(value, c.Style), QString::fromLatin1(c.Expected)) << c.Style;
    }

    // Numbers take the format of the vertical axis. When that is empty, or when there is no
    // vertical axis as in the next step, four decimals are used.
    Panel->LeftAxis()->SetFormat(QString());
    EXPECT_EQ(chart->FormatValue(value, ltsValue), QStringLiteral("3.0000"));
    chart->SetVertAxis(vaCustomAxis);
    EXPECT_EQ(chart->FormatValue(value, ltsCaptionNValue), QStringLiteral("A 3.0000"));

    // The percentages of this chart have a total of zero to divide by; the answer has to be 0.00 %
    // and not the result of a division by zero.
    TTestChart *zeros = NewChart();
    AddNumbers(zeros, {0, 0});
    EXPECT_EQ(zeros->FormatValue(zeros->Values()->Items(0), ltsPercent), QStringLiteral("0.00 %"));
}

TEST_F(ChartOnPanel, ToggleSelectionTogglesTheHitValuesAndDeselectsTheOthers)
{
    TTestChart *chart = NewChart();
    AddNumbers(chart, {1, 2, 3, 4, 5});
    // Fixed limits keep the axes from following the values, so the positions used below, up to
    // 5.9, lie inside them. The layout after this is needed before AxisToPixel() can give pixels
    // for this panel.
    Panel->BottomAxis()->SetMinimum(0);
    Panel->BottomAxis()->SetMaximum(6);
    Panel->LeftAxis()->SetMinimum(0);
    Panel->LeftAxis()->SetMaximum(10);
    LayOut();
    TLxChartValues *values = chart->Values();
    values->Items(0)->SetSelected(true);
    values->Items(1)->SetSelected(true);
    const TRect chartRect = Panel->ChartRect();
    // Spans positions 1.5 to 3.5 over the full height of the chart area, so it meets the values at
    // positions 2 and 3, which are items 1 and 2.
    const TRect hit(Panel->BottomAxis()->AxisToPixel(1.5), chartRect.Top,
                    Panel->BottomAxis()->AxisToPixel(3.5), chartRect.Bottom);
    EXPECT_TRUE(chart->IsSelectable(hit));

    // Before the call items 0 and 1 are selected. Item 1 is hit and goes off, item 2 is hit and
    // goes on, and item 0 is outside and loses its selection, which leaves item 2 alone.
    chart->Select(hit, csaToggle);
    std::vector<bool> selected;
    for (int i = 0; i < values->Count(); ++i)
        selected.push_back(values->Items(i)->Selected());
    EXPECT_EQ(selected, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(values->SelCount(), 1);
    EXPECT_EQ(chart->State(), csNone);

    // Hidden values are neither hit nor changed.
    values->Items(2)->SetVisible(false);
    // Item 1 went off in the toggle and comes back now. Item 2 is hidden, so its selection is
    // simply the one it kept from the toggle.
    chart->Select(hit, csaSelect);
    EXPECT_TRUE(values->Items(1)->Selected());
    EXPECT_TRUE(values->Items(2)->Selected());

    // Lies to the right of the last value, at position 5, but still inside the axis limits, so it
    // misses for want of a value and not for being off the chart.
    const TRect miss(Panel->BottomAxis()->AxisToPixel(5.5), chartRect.Top,
                     Panel->BottomAxis()->AxisToPixel(5.9), chartRect.Bottom);
    EXPECT_FALSE(chart->IsSelectable(miss));
    // Hovering over a value puts the chart's cursor on the panel widget; the default cursor number
    // -22 shows as Qt's size-all shape.
    chart->MouseHover(hit);
    EXPECT_EQ(Panel->cursor().shape(), Qt::SizeAllCursor);
}

TEST_F(ChartOnPanel, DrawRaisesItsEventsAndKeepsTheStateRight)
{
    TTestChart *chart = NewChart();
    QImage image(100, 100, QImage::Format_ARGB32);
    // The canvas keeps drawing on the image, so the image is declared first and is destroyed last.
    TCanvas canvas(&image);
    std::vector<std::string> events;
    chart->SetOnDrawing([&](TObject *Sender, TCanvas *, const TRect &, bool &DoDraw) {
        EXPECT_EQ(Sender, chart);
        events.push_back("drawing");
        // The event has just been added, so the size is 1 in the first call, which declines the
        // drawing, and 2 in the second, which allows it.
        DoDraw = events.size() > 1;
    });
    chart->SetOnDraw([&](TObject *, TCanvas *, const TRect &) { events.push_back("draw"); });
    chart->Draw(&canvas, TRect(0, 0, 50, 50));
    EXPECT_TRUE(chart->DrawnRects.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"drawing"}));
    chart->Draw(&canvas, TRect(0, 0, 50, 50));
    EXPECT_EQ(events, (std::vector<std::string>{"drawing", "drawing", "draw"}));
    EXPECT_EQ(chart->StatesWhileDrawing, (std::vector<TLxChartState>{csDrawing}));
    // Draw() on a canvas of the caller's sets no clip region by itself; the clipping seen in other
    // tests comes from the panel.
    EXPECT_FALSE(chart->ClippedWhileDrawing[0]);
    EXPECT_EQ(chart->State(), csNone);
    EXPECT_EQ(canvas.Brush()->Color(), chart->Color());

    chart->ThrowWhileDrawing = true;
    // The exception passes through to the caller, but the state has to be put back on the way out,
    // or the chart would stay in csDrawing.
    EXPECT_THROW(chart->Draw(&canvas, TRect(0, 0, 50, 50)), std::runtime_error);
    EXPECT_EQ(chart->State(), csNone);
}

TEST_F(ChartOnPanel, PanelDrawingStopsAtADecliningHandlerAndSurvivesAFailingChart)
{
    TTestChart *chart = NewChart();
    bool allow = false;
    int drawn = 0;
    // Refers to the local flag, so the same handler declines the first picture and allows the
    // later ones once the flag is changed.
    Panel->SetOnDrawing([&](TObject *, TCanvas *, const TRect &, bool &DoDraw) { DoDraw = allow; });
    Panel->SetOnDraw([&](TObject *, TCanvas *, const TRect &) { ++drawn; });
    LayOut();
    EXPECT_TRUE(chart->DrawnRects.empty());
    EXPECT_EQ(drawn, 0);
    allow = true;
    chart->ThrowWhileDrawing = true;
    Panel->Invalidate();
    // The chart throws during this layout, yet the test goes on: the panel does not let the
    // exception out of Picture().
    LayOut();
    EXPECT_EQ(chart->DrawnRects.size(), 1u);
    // The failure stopped that picture; a later one is drawn again.
    chart->ThrowWhileDrawing = false;
    Panel->Invalidate();
    LayOut();
    EXPECT_EQ(chart->DrawnRects.size(), 2u);
    // Three pictures were made, but only the last one raised OnDraw. The first was declined and
    // the second broke off at the failing chart, before the event.
    EXPECT_EQ(drawn, 1);
    // Drawing to another canvas clips the charts to the chart area as well.
    QImage image(400, 300, QImage::Format_ARGB32);
    TCanvas canvas(&image);
    Panel->Draw(&canvas, TRect(0, 0, 400, 300));
    EXPECT_TRUE(chart->ClippedWhileDrawing.back());
    // The clip region is only on loan for the charts; the caller gets its canvas back without one.
    EXPECT_FALSE(canvas.ClipRegionRect().has_value());
}

TEST_F(ChartOnPanel, DrawWithOtherAxesPutsTheOwnAxesBack)
{
    TTestChart *chart = NewChart();
    AddNumbers(chart, {1, 2, 3});
    // These axes have no owner and belong to no panel, so they stay the test's own, and Draw() may
    // use them only for the length of the call.
    auto horizontal = CreateUnique<TLxChartAxis>(nullptr);
    horizontal->SetLocation(caBottom);
    auto vertical = CreateUnique<TLxChartAxis>(nullptr);
    vertical->SetLocation(caLeft);
    vertical->SetVisible(false);
    int changes = 0;
    chart->SetOnChange([&](TObject *) { ++changes; });
    QImage image(300, 200, QImage::Format_ARGB32);
    TCanvas canvas(&image);
    for (bool temporary : {true, false}) {
        SCOPED_TRACE(temporary);
        // The vertical axis comes before the horizontal one in the argument list. Both values of
        // the last flag have to give the same rectangle and leave the same state behind.
        chart->Draw(&canvas, TRect(0, 0, 300, 200), vertical.get(), horizontal.get(), true, temporary);
        EXPECT_EQ(chart->HorizontalAxisWhileDrawing, horizontal.get());
        EXPECT_EQ(chart->HorizontalAxis(), Panel->BottomAxis());
        EXPECT_EQ(chart->VerticalAxis(), Panel->LeftAxis());
        // The two axes start with opposite visibility, so a Draw() that left both shown or both
        // hidden would be noticed.
        EXPECT_FALSE(vertical->Visible());
        EXPECT_TRUE(horizontal->Visible());
        // The borrowed axis must not keep the chart in its list, or it would still refer to the
        // chart after the call.
        EXPECT_EQ(TLxAxisCharts::Find(horizontal.get()), nullptr);
        // The visible horizontal axis took its band; the hidden vertical one left 10 pixels.
        const TRect drawn = chart->DrawnRects.back();
        EXPECT_EQ(drawn.Left, 10);
        EXPECT_EQ(drawn.Right, 290);
        // Measures the axis again for the same rectangle, so the expected bottom edge comes from
        // its real height and not from a number that depends on the font.
        horizontal->CalculateBounds(&canvas, TRect(0, 0, 300, 200));
        EXPECT_EQ(drawn.Bottom, 200 - horizontal->Height());
    }
    chart->ThrowWhileDrawing = true;
    // The swap has to be undone on the exception path too; otherwise the chart would be left
    // pointing at axes that are freed at the end of this test.
    EXPECT_THROW(chart->Draw(&canvas, TRect(0, 0, 300, 200), vertical.get(), horizontal.get(), false, false),
                 std::runtime_error);
    EXPECT_EQ(chart->HorizontalAxis(), Panel->BottomAxis());
    EXPECT_EQ(chart->VerticalAxis(), Panel->LeftAxis());
    EXPECT_EQ(chart->State(), csNone);
    // The change handler has to be in place after all three calls, and the caption change shows
    // that it still fires.
    ASSERT_TRUE(chart->OnChange());
    chart->SetCaption(QStringLiteral("c"));
    EXPECT_GE(changes, 1);
    chart->SetOnChange(nullptr);
}

TEST_F(ChartOnPanel, DrawAxesLeavesTenPixelsWhereNoAxisTakesItsBand)
{
    TTestChart *chart = NewChart();
    QImage image(300, 200, QImage::Format_ARGB32);
    TCanvas canvas(&image);
    Panel->LeftAxis()->SetVisible(false);
    Panel->BottomAxis()->SetVisible(false);
    // Neither axis is visible, so each side only loses the margin of 10: 5 + 10 = 15 on the left
    // and top, 305 - 10 = 295 and 205 - 10 = 195 on the right and bottom.
    EXPECT_EQ(chart->DrawAxes(&canvas, TRect(5, 5, 305, 205), Panel->LeftAxis(), Panel->BottomAxis()),
              TRect(15, 15, 295, 195));
    Panel->BottomAxis()->SetVisible(true);
    // An axis moved inward no longer stands at the edge, so it takes no band there although it is
    // visible, and the result is the same as with hidden axes.
    Panel->BottomAxis()->SetInwardPosition(5);
    EXPECT_EQ(chart->DrawAxes(&canvas, TRect(5, 5, 305, 205), Panel->LeftAxis(), Panel->BottomAxis()),
              TRect(15, 15, 295, 195));
    Panel->BottomAxis()->SetInwardPosition(0);
    const TRect withBottom = chart->DrawAxes(&canvas, TRect(5, 5, 305, 205), Panel->LeftAxis(), Panel->BottomAxis());
    // The band is what the axis measured for the rectangle (drawing may leave other sizes).
    Panel->BottomAxis()->CalculateBounds(&canvas, TRect(5, 5, 305, 205));
    EXPECT_EQ(withBottom.Bottom, 205 - Panel->BottomAxis()->Height());
    // Makes sure that the band differs from the margin of 10; with equal sizes the check above
    // could not tell the two apart.
    EXPECT_GT(Panel->BottomAxis()->Height(), 10);
}

// A right axis takes its band on the right, a top axis on the top; the other sides keep 10.
TEST_F(ChartOnPanel, DrawAxesGivesARightAndATopAxisTheirOwnBands)
{
    TTestChart *chart = NewChart();
    // Choosing the axes for the chart is also what makes them visible, which the assertions below
    // rely on before any band is measured.
    chart->SetHorizAxis(haTopAxis);
    chart->SetVertAxis(vaRightAxis);
    QImage image(300, 200, QImage::Format_ARGB32);
    TCanvas canvas(&image);
    TLxChartAxis *right = Panel->RightAxis();
    TLxChartAxis *top = Panel->TopAxis();
    ASSERT_TRUE(right->Visible());
    ASSERT_TRUE(top->Visible());
    const TRect r(5, 5, 305, 205);
    const TRect inside = chart->DrawAxes(&canvas, r, right, top);
    // Measured after the drawing and for the same rectangle, because the sizes that the axes hold
    // after drawing may be others.
    right->CalculateBounds(&canvas, r);
    top->CalculateBounds(&canvas, r);
    EXPECT_GT(right->Width(), 10);
    EXPECT_GT(top->Height(), 10);
    EXPECT_EQ(inside, TRect(15, 5 + top->Height(), 305 - right->Width(), 195));
}

TEST_F(ChartOnPanel, DrawLabelCentresTheTextOnThePoint)
{
    TTestChart *chart = NewChart();
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The canvas lives in a block of its own, so it is finished with the image before the
        // pixels are read.
        TCanvas canvas(&image);
        canvas.Brush()->SetStyle(TBrush::bsClear);
        chart->DrawLabel(&canvas, QStringLiteral("WWWW"), 100, 50);
    }
    // The bounds start inside out, so the first marked pixel sets all four. If no pixel was drawn,
    // right stays at -1 and the assertion below fails before a meaningless centre is compared.
    int left = 200, right = -1, top = 100, bottom = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left);
    // A few pixels of tolerance are allowed because the marks of the letters need not fill the
    // measured text box evenly.
    EXPECT_NEAR((left + right) / 2.0, 100, 3);
    EXPECT_NEAR((top + bottom) / 2.0, 50, 4);
}

TEST_F(ChartOnPanel, StackingHelpersSumTheGroup)
{
    TTestChart *a = NewChart();
    TOtherChart *b = Create<TOtherChart>(Panel.get());
    TTestChart *hidden = NewChart();
    TTestChart *c = NewChart();
    TTestChart *otherGroup = NewChart();
    otherGroup->SetGroup(2);
    // The first numbers are powers of two, so each sum tells which charts went into it: 11 is 8 +
    // 2 + 1 and can only mean c, b and a.
    AddNumbers(a, {1, 10});
    AddNumbers(b, {2, 20});
    AddNumbers(hidden, {4, 40});
    AddNumbers(c, {8});
    AddNumbers(otherGroup, {16, 160});
    hidden->SetVisible(false);

    // The cumulative value takes the chart itself and the visible ones before it in its group. The
    // hidden chart's 4 and the 16 from the other group are left out.
    EXPECT_EQ(c->GetCumulativeValue(0, 0), 8 + 2 + 1);
    // c has a single value, so it adds 0 at index 1 and the charts below it still count.
    EXPECT_EQ(c->GetCumulativeValue(1, 0), 0 + 20 + 10);
    EXPECT_EQ(c->GetCumulativeValue(0, 1), 0);
    // The class filter applies to the chart asked as well: c is not a TOtherChart, so its own 8 is
    // dropped and only b remains.
    EXPECT_EQ(c->GetCumulativeValue(0, 0, &TOtherChart::staticMetaObject), 2);
    // The total differs from the cumulative value in two ways: it counts the charts that come
    // after this one, and it counts the hidden one, whose 4 is in the sum of 15.
    EXPECT_EQ(a->GetCumulativeTotal(0, 0), 1 + 2 + 4 + 8);
    EXPECT_EQ(a->GetCumulativeTotal(1, 0), 10 + 20 + 40);
    EXPECT_EQ(a->GetCumulativeTotal(0, 0, &TOtherChart::staticMetaObject), 2);
    EXPECT_EQ(a->GetCumulativeTotal(-1, 0), 0);
    // The hidden chart stands directly before c in the list, but it is passed over and b is found.
    EXPECT_EQ(Panel->Charts()->FindGroupPrevious(c), b);
    EXPECT_EQ(Panel->Charts()->FindGroupPrevious(a), nullptr);
}

TEST_F(ChartOnPanel, ChartListCountsVisibleChartsAndAddsOnce)
{
    TTestChart *a = NewChart();
    TTestChart *b = NewChart();
    TLxChartList *charts = Panel->Charts();
    // Adding a chart that is already there gives back its index and makes no second entry.
    EXPECT_EQ(charts->AddOne(a), 0);
    EXPECT_EQ(charts->Count(), 2);
    a->SetVisible(false);
    EXPECT_EQ(charts->NumVisible(), 1);
    EXPECT_EQ(charts->ActiveChart(), b);
    b->SetVisible(false);
    EXPECT_EQ(charts->NumVisible(), 0);
    EXPECT_EQ(charts->ActiveChart(), nullptr);
    a->SetVisible(true);
    EXPECT_EQ(charts->ActiveChart(), a);

    // Removing takes the chart out and unhooks it from panel and axes but does not destroy it, so
    // the same object can be added again and gets its axes back.
    charts->Remove(a);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(a->HorizontalAxis(), nullptr);
    EXPECT_EQ(charts->NumVisible(), 0);
    charts->Add(a);
    EXPECT_EQ(a->Parent(), Panel.get());
    EXPECT_EQ(a->VerticalAxis(), Panel->LeftAxis());
    EXPECT_EQ(charts->NumVisible(), 1);

    std::vector<TListNotification> seen;
    charts->SetOnNotify([&](TLxChartList *, TLxCustomChart *, TListNotification Action) { seen.push_back(Action); });
    // Clearing the parent goes through the list as well, so a listener sees it as one deletion,
    // just as if the list had been asked to remove the chart.
    b->SetParent(nullptr);
    EXPECT_EQ(seen, (std::vector<TListNotification>{lnDeleted}));
    charts->SetOnNotify(nullptr);
}

// Extracting takes the chart out of the list without destroying it: the count and the active
// chart follow, so that nothing reads the chart once its owner frees it.
TEST_F(ChartOnPanel, ExtractingTheActiveChartRecountsAndPicksTheNext)
{
    TTestChart *a = NewChart();
    TTestChart *b = NewChart();
    TTestChart *hidden = NewChart();
    hidden->SetVisible(false);
    TLxChartList *charts = Panel->Charts();
    ASSERT_EQ(charts->ActiveChart(), a);
    ASSERT_EQ(charts->NumVisible(), 2);

    EXPECT_EQ(charts->Extract(a), a);
    EXPECT_EQ(charts->NumVisible(), 1);
    EXPECT_EQ(charts->ActiveChart(), b);
    // Deleting is allowed here because the list has already let go of the chart; afterwards the
    // active chart must still be b.
    delete a;
    EXPECT_EQ(charts->ActiveChart(), b);

    // The hidden chart was never in the visible count, so taking it out must not lower that count.
    EXPECT_EQ(charts->Extract(hidden), hidden);
    EXPECT_EQ(charts->NumVisible(), 1);
    EXPECT_EQ(charts->Extract(b), b);
    EXPECT_EQ(charts->NumVisible(), 0);
    EXPECT_EQ(charts->ActiveChart(), nullptr);
    delete b;
    delete hidden;
    EXPECT_EQ(charts->Count(), 0);
}

TEST_F(ChartOnPanel, AssignAndCloneCopyTheSettingsButNotSelectionColourOrEvents)
{
    TTestChart *source = NewChart();
    source->SetCaption(QStringLiteral("sales"));
    // Cursor, axes, label format and label style are set to something other than what a new chart
    // has, so a match in the clone cannot come from the defaults.
    source->SetCursor(-3);
    source->SetAxesHints({ahIgnoreCaptions});
    source->SetOptions({coShowInLegend});
    source->SetOffsetVertical(2.5);
    source->SetVertAxis(vaRightAxis);
    source->SetHorizAxis(haTopAxis);
    source->SetGroup(3);
    source->SetColor(TColor(0x112233));
    source->Pen()->SetColor(TColor(0x445566));
    source->SetValueLabelFormat(QStringLiteral("0.0"));
    source->SetValueLabelStyle(ltsPercent);
    source->SetSelectionColor(TColor(0x00FF00));
    source->SetOnChange([](TObject *) { });
    AddNumbers(source, {1, 2, 3});

    std::unique_ptr<TLxCustomChart> copy(source->Clone());
    // The clone has the same owner, which frees it unless taken back.
    ASSERT_EQ(copy->Owner(), Panel.get());
    Panel->RemoveComponent(copy.get());
    // The clone is reached through a base pointer, but it has to be an object of the source's own
    // class.
    EXPECT_STREQ(copy->metaObject()->className(), "TTestChart");
    EXPECT_EQ(copy->Caption(), QStringLiteral("sales"));
    EXPECT_EQ(copy->Cursor(), -3);
    EXPECT_EQ(copy->AxesHints(), TAxisHints({ahIgnoreCaptions}));
    EXPECT_EQ(copy->Options(), TChartOptions({coShowInLegend}));
    EXPECT_EQ(copy->OffsetVertical(), 2.5);
    EXPECT_EQ(copy->VertAxis(), vaRightAxis);
    EXPECT_EQ(copy->VerticalAxis(), Panel->RightAxis());
    EXPECT_EQ(copy->HorizontalAxis(), Panel->TopAxis());
    EXPECT_EQ(copy->Group(), 3);
    EXPECT_EQ(copy->Color(), TColor(0x112233));
    EXPECT_EQ(copy->Pen()->Color(), TColor(0x445566));
    EXPECT_EQ(copy->ValueLabelFormat(), QStringLiteral("0.0"));
    EXPECT_EQ(copy->ValueLabelStyle(), ltsPercent);
    EXPECT_EQ(copy->Values()->Count(), 3);
    EXPECT_EQ(copy->Values()->Items(2)->GetDefValue(), 3);
    EXPECT_EQ(copy->SelectionColor(), TLxCustomChart::DefaultSelectionColor);
    EXPECT_FALSE(copy->OnChange());
    // The clone attached itself to the panel while being made, and taking it from its owner did
    // not detach it: owner and parent are separate ties.
    EXPECT_EQ(Panel->Charts()->Count(), 2);
}

TEST_F(ChartOnPanel, PanelFontReachesTheAxesAndNewlyAttachedCharts)
{
    int changes = 0;
    Panel->SetOnChange([&](TObject *) { ++changes; });
    Panel->Font()->SetSize(21);
    EXPECT_GE(changes, 1);
    for (TLxChartAxis *axis : {Panel->LeftAxis(), Panel->RightAxis(), Panel->TopAxis(), Panel->BottomAxis()}) {
        EXPECT_EQ(axis->Title()->Font()->Size(), 21);
        EXPECT_EQ(axis->Labels()->Font()->Size(), 21);
    }
    // A local owner, so its charts are destroyed at the end of the test body, before the fixture
    // frees the panel to which they are attached.
    TFormStandIn form;
    TTestChart *own = Create<TTestChart>(&form);
    TTestChart *parentFont = Create<TTestChart>(&form);
    // Has to be off before the chart gets its parent; otherwise attaching would replace size 7 by
    // the panel's 21, as it does for the second chart.
    own->SetParentFont(false);
    own->Font()->SetSize(7);
    own->SetParent(Panel.get());
    parentFont->SetParent(Panel.get());
    EXPECT_EQ(own->Font()->Size(), 7);
    EXPECT_EQ(parentFont->Font()->Size(), 21);
    Panel->SetSelectionColor(TColor(0x00FF00));
    TTestChart *late = Create<TTestChart>(&form);
    late->SetParent(Panel.get());
    EXPECT_EQ(late->SelectionColor(), TColor(0x00FF00));
    // Setting a colour of its own breaks the tie to the panel. Setting the tie again drops that
    // colour and takes the panel's.
    late->SetSelectionColor(TColor(0x0000FF));
    EXPECT_FALSE(late->ParentSelectionColor());
    late->SetParentSelectionColor(true);
    EXPECT_EQ(late->SelectionColor(), TColor(0x00FF00));
}

TEST(ChartList, WithoutAnOwnerItCountsOnDemandAndLeavesParentsAlone)
{
    TFormStandIn form;
    TTestChart *a = Create<TTestChart>(&form);
    TTestChart *b = Create<TTestChart>(&form);
    // Declared after the form, so the list goes first and the charts are still alive when it does.
    // Without an owner it only refers to the charts: it gives them no parent and takes none away.
    TLxChartList list;
    std::vector<std::pair<TLxCustomChart *, TListNotification>> seen;
    list.SetOnNotify([&](TLxChartList *Sender, TLxCustomChart *Chart, TListNotification Action) {
        EXPECT_EQ(Sender, &list);
        seen.emplace_back(Chart, Action);
    });
    list.Add(a);
    list.Add(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(list.NumVisible(), 2);
    EXPECT_EQ(list.ActiveChart(), a);
    a->SetVisible(false);
    EXPECT_EQ(list.NumVisible(), 1);
    EXPECT_EQ(list.ActiveChart(), b);
    b->SetGroup(1);
    // a belongs to group 0, so b has nobody before it in its own group.
    EXPECT_EQ(list.FindGroupPrevious(b), nullptr);
    EXPECT_EQ(list.Extract(a), a);
    list.Remove(b);
    // Extract() and Remove() both take a chart out, but they are reported differently, so a
    // listener can tell a chart handed back from one that was dropped.
    EXPECT_EQ(seen, (std::vector<std::pair<TLxCustomChart *, TListNotification>>{
                        {a, lnAdded}, {b, lnAdded}, {a, lnExtracted}, {b, lnDeleted}}));
    // A destroyed chart leaves the list.
    list.Add(b);
    list.SetOnNotify(nullptr);
    delete b;
    EXPECT_EQ(list.Count(), 0);
}

namespace {

class TCountingValue : public TLxChartValue
{
    Q_GADGET
public:
    // One counter for all objects of the class, so it keeps its number between uses and has to be
    // set to 0 before a measurement.
    static inline int LoadedCalls = 0;
    void Loaded() override { ++LoadedCalls; }
};

class TCountingValuesChart : public TLxCustomChart
{
public:
    using TLxCustomChart::TLxCustomChart;

protected:
    // The hook through which a chart gets its value list; the list is told the class of value to
    // make, so that each Add() on this chart creates a TCountingValue.
    std::unique_ptr<TLxChartValues> CreateChartValues() override
    {
        return std::make_unique<TLxChartValues>(this, TLxChartValueClass::Of<TCountingValue>());
    }
};

} // namespace

TEST_F(ChartOnPanel, LoadedReachesEveryValue)
{
    auto *chart = Create<TCountingValuesChart>(Panel.get());
    AddNumbers(chart, {1, 2, 3});
    // Reset after the values are added, so that only the calls caused by the chart's own Loaded()
    // are counted: one for each of the three values.
    TCountingValue::LoadedCalls = 0;
    chart->Loading();
    chart->Loaded();
    EXPECT_EQ(TCountingValue::LoadedCalls, 3);
}

TEST_F(ChartOnPanel, GroupIndexIsThePlaceInTheVerticalAxisList)
{
    TTestChart *a = NewChart();
    TTestChart *b = NewChart();
    TTestChart *c = NewChart();
    EXPECT_EQ(a->GroupIndex(), 0);
    EXPECT_EQ(c->GroupIndex(), 2);
    // The others move up to make room: a, b, c becomes c, a, b. Only the axis's list is reordered.
    c->SetGroupIndex(0);
    EXPECT_EQ(c->GroupIndex(), 0);
    EXPECT_EQ(a->GroupIndex(), 1);
    EXPECT_EQ(b->GroupIndex(), 2);
    // The drawing order of the panel stays as it was.
    EXPECT_EQ(Panel->Charts()->IndexOf(c), 2);
    // The index is a place in the vertical axis's list, so without such an axis there is none, and
    // -1 says so.
    c->SetVertAxis(vaCustomAxis);
    EXPECT_EQ(c->GroupIndex(), -1);
}

TEST_F(ChartOnPanel, HiddenChartsAreNotDrawnAndHiddenValuesChangeOnlyTheirVisibility)
{
    TTestChart *chart = NewChart();
    AddNumbers(chart, {1, 2});
    chart->SetVisible(false);
    EXPECT_FALSE(chart->IsVisible());
    LayOut();
    EXPECT_TRUE(chart->DrawnRects.empty());
    chart->SetVisible(true);
    int visibility = 0;
    Panel->SetOnChartValueVisibleChange([&](TObject *, TLxCustomChart *, TLxChartValue *) { ++visibility; });
    chart->Values()->Items(0)->SetVisible(false);
    EXPECT_EQ(visibility, 1);
    // Only one drawing is expected in all, since the first layout passed over the hidden chart. A
    // hidden value does not keep its chart from being drawn.
    LayOut();
    EXPECT_EQ(chart->DrawnRects.size(), 1u);
}

// Ownership: every order of destruction leaves nothing dangling (the sanitizer build checks
// the memory).

TEST(ChartOwnership, PanelDestroyedBeforeItsCharts)
{
    TFormStandIn form;
    TTestChart *chart = Create<TTestChart>(&form);
    auto panel = CreateUnique<TLxChartPanel>(&form);
    panel->RemoveComponent(panel.get());
    chart->SetParent(panel.get());
    AddNumbers(chart, {1, 2});
    ASSERT_EQ(chart->HorizontalAxis(), panel->BottomAxis());
    // The form owns the chart, so the chart outlives the panel and must drop its parent and both
    // axes, which end together with the panel.
    panel.reset();
    EXPECT_EQ(chart->Parent(), nullptr);
    EXPECT_EQ(chart->HorizontalAxis(), nullptr);
    EXPECT_EQ(chart->VerticalAxis(), nullptr);
    // Changes normally run on to the panel; with the panel gone they have to stop at the chart and
    // not follow an old pointer.
    chart->Values()->Items(0)->SetDefValue(5);
    chart->SetCaption(QStringLiteral("still here"));
    EXPECT_EQ(form.ComponentCount(), 1);
}

TEST(ChartOwnership, ChartsDestroyedBeforeTheirPanel)
{
    // Declared before the form, so that the panel is still alive when the form and its charts go.
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    TFormStandIn form;
    TTestChart *first = Create<TTestChart>(&form);
    TTestChart *second = Create<TTestChart>(&form);
    first->SetParent(panel.get());
    second->SetParent(panel.get());
    // The active chart dies here; the panel's list and the bottom axis's list must both forget it,
    // and the next visible chart becomes active.
    delete first;
    EXPECT_EQ(panel->Charts()->Count(), 1);
    EXPECT_EQ(panel->Charts()->ActiveChart(), second);
    EXPECT_EQ(TLxAxisCharts::Find(panel->BottomAxis())->Count(), 1);
    form.DestroyComponents();
    EXPECT_EQ(panel->Charts()->Count(), 0);
    EXPECT_EQ(panel->Charts()->NumVisible(), 0);
    EXPECT_EQ(TLxAxisCharts::Find(panel->BottomAxis()), nullptr);
    // Draws once more with all charts gone, which would show whether the panel still held on to
    // one of them.
    panel->Invalidate();
    panel->Picture();
}

TEST(ChartOwnership, PanelThatOwnsItsChartsFreesThem)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    TTestChart *chart = Create<TTestChart>(panel.get());
    Create<TTestChart>(panel.get());
    AddNumbers(chart, {1});
    // Only the two charts are counted: the panel's own axes are not among its components.
    EXPECT_EQ(panel->ComponentCount(), 2);
    panel.reset();
    SUCCEED();
}

TEST(ChartOwnership, FormThatOwnsPanelAndChartsInEitherOrder)
{
    // The form frees what it owns, and the order of creation decides the order in its list, so
    // both orders are tried to cover a chart dying before its panel and after it.
    for (bool panelFirst : {true, false}) {
        auto form = std::make_unique<TFormStandIn>();
        TLxChartPanel *panel = nullptr;
        if (panelFirst)
            panel = Create<TLxChartPanel>(form.get());
        TTestChart *chart = Create<TTestChart>(form.get());
        if (!panelFirst)
            panel = Create<TLxChartPanel>(form.get());
        chart->SetParent(panel);
        ASSERT_EQ(panel->Charts()->Count(), 1);
        form.reset();
    }
    SUCCEED();
}

// An axis that reports its own end, so that a test can tell who freed it.
class TWatchedAxis : public TLxChartAxis
{
public:
    // Passes no owner, so the maker of the axis has to free it. The flag is written in the
    // destructor and therefore must outlive the axis.
    explicit TWatchedAxis(bool *Freed, const lx::TConstruction &Construction = {})
        : TLxChartAxis(nullptr, Construction), FFreed(Freed)
    {
    }
    ~TWatchedAxis() override { *FFreed = true; }

private:
    bool *FFreed;
};

// Axes given to charts without a panel stay with whoever made them: the charts only leave
// their chart lists.
TEST(ChartOwnership, AxesGivenWithoutAPanelStayWithTheirMaker)
{
    // The flags come before the pointers that hold the axes, so they are still there if an axis is
    // destroyed at the end of the test.
    bool sharedFreed = false;
    bool ownFreed = false;
    auto shared = CreateUnique<TWatchedAxis>(&sharedFreed);
    auto own = CreateUnique<TWatchedAxis>(&ownFreed);
    auto first = CreateUnique<TTestChart>(nullptr);
    auto second = CreateUnique<TTestChart>(nullptr);
    first->SetHorizontalAxis(shared.get());
    first->SetVerticalAxis(own.get());
    second->SetHorizontalAxis(shared.get());
    // A chart needs both axes to count as visible but no panel, so axes given by hand are enough.
    EXPECT_TRUE(first->IsVisible());
    first.reset();
    ASSERT_NE(TLxAxisCharts::Find(shared.get()), nullptr);
    // The first chart has left the shared axis's list and the second is still in it. The axis used
    // by the first chart alone has no list any more.
    EXPECT_EQ(TLxAxisCharts::Find(shared.get())->Count(), 1);
    EXPECT_FALSE(ownFreed);
    EXPECT_EQ(TLxAxisCharts::Find(own.get()), nullptr);
    second.reset();
    EXPECT_FALSE(sharedFreed);
    EXPECT_EQ(TLxAxisCharts::Find(shared.get()), nullptr);
    // Freed by a chart, the axis must not be freed again here.
    if (sharedFreed)
        (void)shared.release();
    if (ownFreed)
        (void)own.release();
    shared.reset();
    own.reset();
    EXPECT_TRUE(sharedFreed);
    EXPECT_TRUE(ownFreed);

    // An axis with an owner stays with its owner.
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto loose = CreateUnique<TTestChart>(nullptr);
    loose->SetHorizontalAxis(panel->BottomAxis());
    loose.reset();
    // Reads from the axis after the chart that borrowed it is gone; this only works if the chart
    // did not free it.
    EXPECT_EQ(panel->BottomAxis()->Location(), caBottom);
}

TEST(ChartOwnership, AChartGivenAPanelAxisLetsItGoWithThePanel)
{
    auto chart = CreateUnique<TTestChart>(nullptr);
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    // Taking a panel's axes does not attach the chart to the panel, so its parent stays null. The
    // axes themselves must clear the chart's pointers when the panel frees them.
    chart->SetHorizontalAxis(panel->BottomAxis());
    chart->SetVerticalAxis(panel->LeftAxis());
    EXPECT_EQ(chart->Parent(), nullptr);
    panel.reset();
    EXPECT_EQ(chart->HorizontalAxis(), nullptr);
    EXPECT_EQ(chart->VerticalAxis(), nullptr);
    chart.reset();
}

namespace {

// A chart that records the state it selects in.
class TSelectingChart : public TTestChart
{
public:
    using TTestChart::TTestChart;
    std::vector<TLxChartState> StatesWhileSelecting;

    // Records the state before the base does its work, so the entry shows that Select() had set
    // the state by the time it called this.
    void InternalSelect(const TRect &Rect, TLxChartSelectionAction Action) override
    {
        StatesWhileSelecting.push_back(State());
        TTestChart::InternalSelect(Rect, Action);
    }
};

} // namespace

// A selection runs in the state of its action (the action's ordinal + 2) and ends in csNone.
TEST_F(ChartOnPanel, SelectionRunsInTheStateOfItsAction)
{
    auto *chart = Create<TSelectingChart>(Panel.get());
    AddNumbers(chart, {1, 2, 3});
    // Gives the panel its chart rectangle, which the loop below uses as the area to select.
    LayOut();
    const struct
    {
        TLxChartSelectionAction Action;
        TLxChartState State;
    } rows[] = {{csaSelect, csSelecting}, {csaDeselect, csDeselecting}, {csaToggle, csToggleSelection}};
    for (const auto &row : rows) {
        chart->StatesWhileSelecting.clear();
        chart->Select(Panel->ChartRect(), row.Action);
        ASSERT_EQ(chart->StatesWhileSelecting.size(), 1u);
        EXPECT_EQ(chart->StatesWhileSelecting.front(), row.State) << row.Action;
        EXPECT_EQ(int(row.State), int(row.Action) + 2);
        EXPECT_EQ(chart->State(), csNone);
    }
}

// Class references make complete objects of a class chosen at run time, as their base.
TEST(ChartClassReferences, MakeObjectsOfTheClassTheyName)
{
    RegisterClass<TTestChart>();
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    const TLxCustomChartClass chartClass = TLxCustomChartClass::Of<TOtherChart>();
    // The new chart comes back as its base class, but it belongs to the panel and has its axes
    // set, just like one made with Create<>().
    TLxCustomChart *chart = chartClass.Create(panel.get());
    ASSERT_NE(dynamic_cast<TOtherChart *>(chart), nullptr);
    EXPECT_EQ(chart->Parent(), panel.get());
    EXPECT_EQ(chart->HorizontalAxis(), panel->BottomAxis());
    EXPECT_EQ(chartClass.MetaObject(), &TOtherChart::staticMetaObject);
    EXPECT_FALSE(chartClass == TLxCustomChartClass::Of<TTestChart>());

    // Made without an owner, so the caller has to free it; the same goes for the value list and
    // the layer below.
    std::unique_ptr<TLxChartAxis> axis(TLxChartAxisClass::Of<TLxChartAxis>().Create());
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->EndPosition(), 100);
    std::unique_ptr<TLxChartValues> values(TLxChartValuesClass::Of<TLxChartValues>().Create());
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->DimensionCount(), 1);
    std::unique_ptr<TLxChartGraphic> layer(TLxChartGraphicClass::Of<TLxChartLayer>().Create());
    EXPECT_NE(dynamic_cast<TLxChartLayer *>(layer.get()), nullptr);
    // A class reference that names no class makes nothing and gives null, so the result needs a
    // check when the class may be unset.
    EXPECT_EQ(TLxCustomChartClass().Create(panel.get()), nullptr);
}

// Each value class has a callback of its own: (Sender, that value).
TEST(ChartClassReferences, EachValueClassHasItsEventType)
{
    // Checked by the compiler: if one of these types changes, the tests no longer build, and no
    // run is needed to find it.
    static_assert(std::is_same_v<TLx2DChartValueEvent, std::function<void(TObject *, TLx2DChartValue *)>>);
    static_assert(std::is_same_v<TLxArrowChartValueEvent, std::function<void(TObject *, TLxArrowChartValue *)>>);
    static_assert(std::is_same_v<TLxBarChartValueEvent, std::function<void(TObject *, TLxBarChartValue *)>>);
    static_assert(std::is_same_v<TLxChartInChartValueEvent, std::function<void(TObject *, TLxChartInChartValue *)>>);
    static_assert(std::is_same_v<TLxEQChartValueEvent, std::function<void(TObject *, TLxEQChartValue *)>>);
    static_assert(std::is_same_v<TLxGuideChartValueEvent, std::function<void(TObject *, TLxGuideChartValue *)>>);
    static_assert(std::is_same_v<TLxPieChartValueEvent, std::function<void(TObject *, TLxPieChartValue *)>>);
    static_assert(std::is_same_v<TLxShapeChartValueEvent, std::function<void(TObject *, TLxShapeChartValue *)>>);
    static_assert(std::is_same_v<TLxGraphChartValueEvent, std::function<void(TObject *, TLxGraphChartValue *)>>);
    TLx2DChartValues values;
    TLx2DChartValue *value = values.Add(1, 2);
    TLx2DChartValue *seen = nullptr;
    TLx2DChartValueEvent handler = [&](TObject *, TLx2DChartValue *Value) { seen = Value; };
    handler(nullptr, value);
    EXPECT_EQ(seen, value);
}

TEST(ChartOwnership, AnAxisShowsWhileItHasVisibleCharts)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    TTestChart *chart = Create<TTestChart>(panel.get());
    EXPECT_TRUE(panel->BottomAxis()->Visible());
    // The chart was the only one on the bottom axis, so moving it hides that axis and shows the
    // top one; the test never sets the visibility itself.
    chart->SetHorizAxis(haTopAxis);
    EXPECT_FALSE(panel->BottomAxis()->Visible());
    EXPECT_TRUE(panel->TopAxis()->Visible());
}

#include "CustomChartTest.moc"
