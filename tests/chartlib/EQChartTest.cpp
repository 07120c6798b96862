/*
 * Checks the EQ chart in three ways: by the pixels it draws, by the rules that tie a value to its
 * peak, and by the chart's settings and axis ranges. The drawing tests share a fixture with a
 * single meter; they change the chart, call Scene.Draw and then read pixels back by level. That
 * order matters, because the probes look at the last picture drawn. Where the amount of work
 * counts, SegmentFills is compared with a limit instead of measuring time. The other tests build a
 * bare chart, with a panel only where axes, groups or selection are involved.
 */
#include "LineChartTestSupport.h"
#include "LxCharts.h"
#include "TBrush.h"
#include "TLxChartList.h"
#include "TLxChartShadow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace lx;
using lx::test::TLineChartScene;

namespace {

// One meter filling a 200 x 200 picture: category 0 across the width, levels 0 .. 100 up the
// height (two pixels a unit), no labels, no peak line.
class EQChartScene : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so a test may change these settings freely
    // and turns back on what it needs, such as the peak line or the shadow.
    void SetUp() override
    {
        Scene.SetRange(-0.5, 0.5, 0, 100);
        // No labels and (the panel shows one by default) no shadow.
        Chart()->SetOptions(Chart()->Options() - coLabelEachPoint - coColorEachPoint + coHideShadow);
        // A peak line would colour pixels that the tests expect to be white.
        Chart()->SetEQOptions(Chart()->EQOptions() - eqoDrawHigh);
        Chart()->SetColor(clNavy);
    }
    TLxEQChart *Chart() { return Scene.Chart; }
    // The colour in the middle of the bar at a level.
    TColor At(double Level)
    {
        // The column is fixed at the middle of the 200 pixel width; only the row depends on the
        // level, and the scene's own mapping gives it.
        return Scene.Picture.Pixel(100, Scene.PixelOf(0, Level).Y);
    }
    // Anything not white counts as lit, whatever its colour, so this works with and without the
    // ramp.
    bool Lit(double Level) { return At(Level) != clWhite; }
    // Levels in the lit part of segment K and in the gap after it (defaults: steps of 5, of
    // which 4.5 are lit).
    static double InSegment(int K) { return 5 * K + 2.25; }
    // The middle of the gap from 4.5 to 5. A gap is only 0.5 units, or one pixel, high, so a probe
    // has little room to move.
    static double InGap(int K) { return 5 * K + 4.75; }

    TLineChartScene<TLxEQChart> Scene;
};

// Level 37 lies in segment 7, since 37 / 5 = 7.4. eqNormal lights segments 0 to 7, eqValue only
// segment 7. Without eqoPartial the whole lit part up to 39.5 is filled, so 38.5 is lit; with it
// the fill stops at 37 and 38.5 stays white.
TEST_F(EQChartScene, LightsTheSegmentsUpToTheLevelByStyle)
{
    struct Case
    {
        TEQChartStyle Style;
        bool Partial;
        std::vector<int> LitSegments;
    };
    const Case cases[] = {
        {eqNormal, false, {0, 1, 2, 3, 4, 5, 6, 7}},
        {eqValue, false, {7}},
        {eqNormal, true, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case &c : cases) {
        Chart()->SetStyle(c.Style);
        Chart()->SetEQOptions(c.Partial ? Chart()->EQOptions() + eqoPartial
                                        : Chart()->EQOptions() - eqoPartial);
        // The new value must be category 0 again: a second value would be category 1, outside the
        // axis range of -0.5 to 0.5.
        Chart()->Values()->Clear();
        Chart()->Values()->Add(37);
        Scene.Draw();
        for (int k = 0; k < 20; ++k) {
            const bool lit = std::find(c.LitSegments.begin(), c.LitSegments.end(), k) != c.LitSegments.end();
            EXPECT_EQ(Lit(InSegment(k)), lit) << "style " << c.Style << " segment " << k;
            EXPECT_FALSE(Lit(InGap(k))) << "gap after segment " << k;
        }
        // The eighth segment (35 .. 39.5) ends at the level only with eqoPartial.
        EXPECT_TRUE(Lit(36.5));
        EXPECT_EQ(Lit(38.5), !c.Partial) << "style " << c.Style;
    }
}

// The first segment is the least a meter with a finite level shows, even at -20 on a range that
// starts at 0.
TEST_F(EQChartScene, LevelBelowMinStillLightsTheFirstSegment)
{
    Chart()->Values()->Add(-20);
    Scene.Draw();
    EXPECT_TRUE(Lit(InSegment(0)));
    EXPECT_FALSE(Lit(InSegment(1)));
}

// The step of each colour part is a whole number cut towards zero, so the last segment comes near
// MaxColor without reaching it: segment 19 has red 255 - 228 = 27 and green 228.
TEST_F(EQChartScene, RampRunsFromMinColorTowardsMaxColor)
{
    Chart()->Values()->Add(100);
    Scene.Draw();
    // d = 255 div 20 = 12 for red, (0 - 255) div 20 = -12 for green.
    for (int k : {0, 1, 7, 19})
        EXPECT_EQ(At(InSegment(k)), RGB(255 - 12 * k, 12 * k, 0)) << "segment " << k;
}

// The value's own colour takes the place of MaxColor as the end of the ramp. Segment 3 therefore
// has blue 3 * 10 = 30.
TEST_F(EQChartScene, RampEndsAtTheValueColourWithColorEachPoint)
{
    Chart()->SetOptions(Chart()->Options() + coColorEachPoint);
    Chart()->Values()->Add(100, 100, QString(), RGB(255, 0, 200));
    Scene.Draw();
    // Red stays, blue climbs by 200 div 20 = 10 a segment.
    EXPECT_EQ(At(InSegment(3)), RGB(255, 0, 30));
}

TEST_F(EQChartScene, WithoutRampSegmentsTakeTheBrushColour)
{
    // The empty set turns off the ramp as well as the peak line, which leaves the colour given in
    // SetUp.
    Chart()->SetEQOptions({});
    Chart()->Values()->Add(50);
    Scene.Draw();
    EXPECT_EQ(At(InSegment(0)), clNavy);
    EXPECT_EQ(At(InSegment(9)), clNavy);
    EXPECT_TRUE(Lit(InSegment(10))); // the segment that starts at the level
    EXPECT_FALSE(Lit(InSegment(11)));
}

// The level is 20 and the peak 80, so the segments end far below the rows probed here and only the
// peak line can colour them. The probe at column 10 shows that the line reaches close to the bar's
// edge, and those two rows away that it stays thin.
TEST_F(EQChartScene, PeakLineSitsAtHighAcrossTheBar)
{
    Chart()->SetEQOptions({eqoDrawHigh});
    Chart()->Values()->Add(20, 80);
    Scene.Draw();
    const int y = Scene.PixelOf(0, 80).Y;
    EXPECT_NE(Scene.Picture.Pixel(100, y), clWhite);
    EXPECT_NE(Scene.Picture.Pixel(10, y), clWhite);
    EXPECT_EQ(Scene.Picture.Pixel(100, y - 2), clWhite);
    EXPECT_EQ(Scene.Picture.Pixel(100, y + 2), clWhite);
}

// A smooth bar ends at the level itself, so 52 is white, while a segment that starts at 50 would
// be lit up to 54.5. Red falls towards the top because navy has none.
TEST_F(EQChartScene, SmoothBarFillsFromTheBaseToTheLevel)
{
    Chart()->SetStyle(eqSmooth);
    Chart()->Values()->Add(50);
    Scene.Draw();
    // MinColor at the base, blending towards the brush colour at the top.
    EXPECT_GE(GetRValue(At(1)), 245);
    EXPECT_LT(GetRValue(At(49)), 200);
    EXPECT_TRUE(Lit(49));
    EXPECT_FALSE(Lit(52));
}

// Minus infinity is not treated like a finite level below Min, which would light the first
// segment. The peak line is switched on here so that it too is shown to stay away.
TEST_F(EQChartScene, LevelsThatAreNotNumbersDrawNothing)
{
    for (double level : {std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()}) {
        for (TEQChartStyle style : {eqNormal, eqSmooth, eqValue}) {
            Chart()->SetStyle(style);
            Chart()->SetEQOptions({eqoGradient, eqoDrawHigh});
            Chart()->Values()->Clear();
            Chart()->Values()->Add(level);
            EXPECT_TRUE(Scene.Draw().AllWhite()) << level << " style " << style;
        }
    }
}

TEST_F(EQChartScene, EmptyRangeOrNoLitPartDrawsNoSegments)
{
    Chart()->Values()->Add(50);
    // Max is 100 already, so the range has no length and cannot be divided into segments.
    Chart()->SetMin(100);
    EXPECT_TRUE(Scene.Draw().AllWhite());
    Chart()->SetMin(0);
    // Spacing is the percentage of a step left unlit: at 100 nothing remains to fill, and at 250
    // the lit part would be negative. The setter has no such upper limit, so the drawing has to
    // cope with both.
    Chart()->SetSpacing(100);
    EXPECT_TRUE(Scene.Draw().AllWhite());
    Chart()->SetSpacing(250);
    EXPECT_TRUE(Scene.Draw().AllWhite());
}

TEST_F(EQChartScene, ChartRectangleWithoutAreaDrawsNothing)
{
    Chart()->Values()->Add(50);
    // This test calls the chart's Draw directly instead of Scene.Draw, so it makes the picture
    // white itself.
    Scene.Picture.Image().fill(Qt::white);
    Chart()->Draw(Scene.Picture.Canvas(), TRect(0, 0, 0, 0));
    EXPECT_TRUE(Scene.Picture.AllWhite());
}

// A billion segments thinner than a pixel: a bounded number of fills, and the same picture
// as the segments one by one give when they are few enough to draw.
TEST_F(EQChartScene, SegmentsThinnerThanAPixelAreFilledALineAtATime)
{
    Chart()->SetEQOptions({});
    // Without gaps the fine segments form a solid bar, which can be compared pixel by pixel.
    Chart()->SetSpacing(0);
    Chart()->Values()->Add(50);
    Chart()->SetSubdivisions(1000000000);
    // A deep copy keeps this drawing for the comparison below, after the picture has been drawn
    // again.
    const QImage fine = Scene.Draw().Image().copy();
    EXPECT_LE(Chart()->SegmentFills(), 4);
    EXPECT_TRUE(Lit(49));
    EXPECT_FALSE(Lit(51));

    // A step is now 100 / 5000 = 0.02 units or 0.04 pixels: still thinner than a pixel, but few
    // enough to fill singly.
    Chart()->SetSubdivisions(5000);
    const QImage fewFine = Scene.Draw().Image().copy();
    Chart()->SetAllowFine(false);
    const QImage oneByOne = Scene.Draw().Image().copy();
    // Level 50 is 2500 steps up, and the segment that starts at the level is lit too, which makes
    // 2501. The exact number also shows that the count covers the last drawing alone.
    EXPECT_EQ(Chart()->SegmentFills(), 2501);
    EXPECT_TRUE(fewFine == oneByOne);
    EXPECT_TRUE(fine == oneByOne);
}

// The bar is 200 pixels high, so the limit of 210 allows about one fill a row. The ramp step is
// -255 div 200000 = 0, so the colour stays at MinColor, which is red.
TEST_F(EQChartScene, ARampOfFineSegmentsIsBoundedByThePixels)
{
    Chart()->SetSubdivisions(200000);
    Chart()->SetMaxColor(RGB(0, 0, 0));
    Chart()->Values()->Add(100);
    Scene.Draw();
    EXPECT_LE(Chart()->SegmentFills(), 210);
    EXPECT_EQ(At(1), clRed);
}

// Each segment is one unit, and the zoom shows 40 units over 200 pixels. At five pixels a segment
// they are not fine, so the small count can only come from skipping the segments out of view. The
// lower limit makes sure that something was drawn.
TEST_F(EQChartScene, ZoomedValueAxisDrawsOnlyTheSegmentsInView)
{
    Chart()->SetSubdivisions(1000000000);
    Chart()->SetMax(1e9);
    Chart()->SetEQOptions({});
    Chart()->Values()->Add(1e9);
    Scene.Panel->LeftAxis()->SetMaximum(1e9);
    Scene.Panel->LeftAxis()->SetMinimum(0);
    Scene.Panel->LeftAxis()->SetZoomMinimum(5e8);
    Scene.Panel->LeftAxis()->SetZoomMaximum(5e8 + 40);
    Scene.Draw();
    EXPECT_LE(Chart()->SegmentFills(), 60);
    EXPECT_GT(Chart()->SegmentFills(), 10);
}

TEST_F(EQChartScene, HorizontalBarsGrowAlongTheBottomAxis)
{
    Chart()->SetOrientation(boHorizontal);
    Scene.SetRange(0, 100, -0.5, 0.5);
    Chart()->SetEQOptions({});
    Chart()->Values()->Add(37);
    Scene.Draw();
    // The counterpart of Lit for lying bars: the level gives the column, and the row stays in the
    // middle.
    auto lit = [&](double Level) {
        return Scene.Picture.Pixel(Scene.PixelOf(Level, 0).X, 100) != clWhite;
    };
    EXPECT_TRUE(lit(InSegment(0)));
    EXPECT_TRUE(lit(InSegment(7)));
    EXPECT_FALSE(lit(InSegment(8)));
    // With gaps of 40 % the segment 15 .. 20 is lit up to 18.
    Chart()->SetSpacing(40);
    Scene.Draw();
    EXPECT_TRUE(lit(17));
    EXPECT_FALSE(lit(19));
}

// OnDrawing runs first and may clear DoDraw, which stops both the drawing and OnDraw. The handler
// reads draw by reference, so setting it to true changes the next drawing without a new handler.
TEST_F(EQChartScene, DrawingEventsBracketTheDrawingAndCanSuppressIt)
{
    Chart()->Values()->Add(50);
    int before = 0, after = 0;
    bool draw = false;
    Chart()->SetOnDrawing([&](TObject *, TCanvas *, const TRect &, bool &DoDraw) {
        ++before;
        DoDraw = draw;
    });
    Chart()->SetOnDraw([&](TObject *, TCanvas *, const TRect &) { ++after; });
    EXPECT_TRUE(Scene.Draw().AllWhite());
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    draw = true;
    EXPECT_FALSE(Scene.Draw().AllWhite());
    EXPECT_EQ(after, 1);
}

// The ramp from red to green has no blue, so gray pixels can only belong to the shadow. Both the
// panel's shadow and the chart's option must allow it: coHideShadow wins over a visible panel
// shadow.
TEST_F(EQChartScene, ShadowFallsBesideTheBar)
{
    Scene.Panel->ChartShadow()->SetVisible(true);
    Scene.Panel->ChartShadow()->Brush()->SetColor(clGray);
    Chart()->SetOptions(Chart()->Options() - coHideShadow);
    Chart()->Values()->Add(100);
    Scene.Draw();
    EXPECT_GT(Scene.Picture.CountColor(clGray), 0);
    Chart()->SetOptions(Chart()->Options() + coHideShadow);
    Scene.Draw();
    EXPECT_EQ(Scene.Picture.CountColor(clGray), 0);
}

// Values ------------------------------------------------------------------------------------

TEST(EQChartValue, HighFollowsTheLevelUpAndHoldsTheLevelDown)
{
    auto chart = CreateUnique<TLxEQChart>(nullptr);
    TLxEQChartValue *value = chart->Values()->Add(50);
    value->SetValue(80);
    EXPECT_EQ(value->High(), 80);
    value->SetValue(20);
    EXPECT_EQ(value->High(), 80);
    value->SetHigh(30);
    EXPECT_EQ(value->Value(), 20);
    value->SetHigh(10);
    EXPECT_EQ(value->Value(), 10);
    value->SetValue(40);
    value->ResetHigh();
    EXPECT_EQ(value->High(), 40);
}

// Add does not apply that rule: 60 with a peak of 40 is kept. The later SetValue(90) moves both
// numbers but notifies once.
TEST(EQChartValue, OneNotificationPerChangeAndAddStoresAsGiven)
{
    auto chart = CreateUnique<TLxEQChart>(nullptr);
    int changes = 0;
    chart->SetOnValueChange([&](TObject *, TLxChartValue *) { ++changes; });
    TLxEQChartValue *value = chart->Values()->Add(60, 40);
    EXPECT_EQ(value->Value(), 60);
    EXPECT_EQ(value->High(), 40);
    changes = 0;
    value->SetValue(90);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(value->High(), 90);
    // The peak stays at 5 while the level drops to 3, so ResetHigh has a difference to remove.
    chart->Values()->Add(5)->SetValue(3);
    chart->Values()->Add(7);
    chart->Values()->ResetHigh();
    for (TLxEQChartValue *v : chart->Values()->GetEnumerator())
        EXPECT_EQ(v->High(), v->Value());
}

TEST(EQChartValue, FreeStandingValueHasBothNumbers)
{
    std::unique_ptr<TLxEQChartValue> value(new TLxEQChartValue);
    EXPECT_EQ(value->ValueCount(), 2);
    value->SetHigh(5);
    EXPECT_EQ(value->High(), 5);
}

// Chart settings ---------------------------------------------------------------------------

TEST(EQChart, DefaultsAndClampedSettings)
{
    auto chart = CreateUnique<TLxEQChart>(nullptr);
    EXPECT_EQ(chart->EQSizePct(), 95);
    EXPECT_EQ(chart->Subdivisions(), 20);
    EXPECT_EQ(chart->Spacing(), 10);
    // The low byte of a TColor is red, so these are green for MaxColor and red for MinColor.
    EXPECT_EQ(chart->MaxColor(), TColor(0x00FF00));
    EXPECT_EQ(chart->MinColor(), TColor(0x0000FF));
    EXPECT_EQ(chart->EQOptions(), (TEQOptions{eqoGradient, eqoDrawHigh}));
    EXPECT_EQ(chart->Orientation(), boVertical);
    struct Case
    {
        void (TLxEQChart::*Set)(int);
        int (TLxEQChart::*Get)() const;
        int Given, Stored;
    };
    // Values out of range are moved to the nearest limit, not refused. Spacing has a lower limit
    // only, as 400 shows.
    const Case cases[] = {
        {&TLxEQChart::SetEQSizePct, &TLxEQChart::EQSizePct, 0, 1},
        {&TLxEQChart::SetEQSizePct, &TLxEQChart::EQSizePct, 150, 100},
        {&TLxEQChart::SetSubdivisions, &TLxEQChart::Subdivisions, 0, 1},
        {&TLxEQChart::SetSubdivisions, &TLxEQChart::Subdivisions, -7, 1},
        {&TLxEQChart::SetSpacing, &TLxEQChart::Spacing, -5, 0},
        {&TLxEQChart::SetSpacing, &TLxEQChart::Spacing, 400, 400},
    };
    for (const Case &c : cases) {
        (chart.get()->*c.Set)(c.Given);
        EXPECT_EQ((chart.get()->*c.Get)(), c.Stored) << c.Given;
    }
}

// Min never exceeds Max: setting one end past the other takes the other along. NaN and infinity
// are ignored, so the range stays at 5 to 5.
TEST(EQChart, RangeEndsMoveTogetherAndRefuseNonNumbers)
{
    auto chart = CreateUnique<TLxEQChart>(nullptr);
    chart->SetMax(-10);
    EXPECT_EQ(chart->Min(), -10);
    EXPECT_EQ(chart->Max(), -10);
    chart->SetMin(5);
    EXPECT_EQ(chart->Max(), 5);
    chart->SetMax(std::numeric_limits<double>::quiet_NaN());
    chart->SetMin(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(chart->Min(), 5);
    EXPECT_EQ(chart->Max(), 5);
}

// Index 0 is the horizontal axis and 1 the vertical. Four categories, each half a unit wide to
// both sides, span -0.5 to 3.5. The level axis takes Min and Max of the chart, not the levels 0 to
// 30, and turning the chart swaps the two.
TEST(EQChart, AxisRangesSpanCategoriesAndTheLevelRange)
{
    auto chart = CreateUnique<TLxEQChart>(nullptr);
    for (int i = 0; i < 4; ++i)
        chart->Values()->Add(10 * i);
    chart->SetMin(-20);
    chart->SetMax(60);
    TLxEQChartValues *values = chart->Values();
    EXPECT_EQ(values->GetAxisMinimum(0), -0.5);
    EXPECT_EQ(values->GetAxisMaximum(0), 3.5);
    EXPECT_EQ(values->GetAxisMinimum(1), -20);
    EXPECT_EQ(values->GetAxisMaximum(1), 60);
    chart->SetOrientation(boHorizontal);
    EXPECT_EQ(values->GetAxisMinimum(0), -20);
    EXPECT_EQ(values->GetAxisMaximum(1), 3.5);
    // Without a chart the numbers decide.
    TLxEQChartValues loose;
    loose.Add(7, 9);
    EXPECT_EQ(loose.GetAxisMaximum(1), 9);
}

TEST(EQChart, ZoomedCategoryAxisLimitsTheMetersDrawn)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxEQChart>(panel.get());
    for (int i = 0; i < 10; ++i)
        chart->Values()->Add(i);
    TLxChartAxis *bottom = panel->BottomAxis();
    // The automatic ends are switched off so that the limits set next hold.
    bottom->SetOptions(bottom->Options() - axAutomaticMinimum - axAutomaticMaximum);
    bottom->SetMinimum(-0.5);
    bottom->SetMaximum(9.5);
    EXPECT_EQ(chart->FirstIndex(), 0);
    EXPECT_EQ(chart->LastIndex(), 9);
    // Category i covers i - 0.5 to i + 0.5, and one partly in view counts: 2.3 lies in category 2
    // and 5.7 in category 6.
    bottom->SetZoomMinimum(2.3);
    bottom->SetZoomMaximum(5.7);
    EXPECT_EQ(chart->FirstIndex(), 2);
    EXPECT_EQ(chart->LastIndex(), 6);
    // Horizontal meters are limited by the left axis instead.
    chart->SetOrientation(boHorizontal);
    EXPECT_EQ(chart->FirstIndex(), 0);
    EXPECT_EQ(chart->LastIndex(), 9);
}

// The rectangle is far larger than the panel, so missing the bar cannot be the reason that nothing
// is selected.
TEST(EQChart, RectangleSelectionSelectsNothing)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxEQChart>(panel.get());
    chart->Values()->Add(50);
    panel->Select(TRect(-10000, -10000, 10000, 10000), csaSelect);
    EXPECT_FALSE(chart->Values()->Items(0)->Selected());
}

// The change spreads only within the same group and only while it is stacked. After gsNone the
// first chart turns alone and the second keeps its orientation.
TEST(EQChart, OrientationOfAStackedGroupChangesEveryEQChartOfIt)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *first = Create<TLxEQChart>(panel.get());
    auto *second = Create<TLxEQChart>(panel.get());
    auto *other = Create<TLxEQChart>(panel.get());
    other->SetGroup(1);
    first->SetGroupStyle(gsStacked);
    first->SetOrientation(boHorizontal);
    EXPECT_EQ(second->Orientation(), boHorizontal);
    EXPECT_EQ(other->Orientation(), boVertical);
    first->SetGroupStyle(gsNone);
    first->SetOrientation(boVertical);
    EXPECT_EQ(second->Orientation(), boHorizontal);
}

TEST(EQChart, AssignAndCloneCopyTheSettings)
{
    auto chart = CreateUnique<TLxEQChart>(nullptr);
    chart->SetStyle(eqValue);
    chart->SetOrientation(boHorizontal);
    chart->SetSubdivisions(8);
    chart->SetSpacing(30);
    chart->SetMin(-5);
    chart->SetMax(5);
    chart->SetMaxColor(clYellow);
    chart->SetMinColor(clBlue);
    chart->SetEQSizePct(40);
    chart->SetEQOptions({eqoPartial});
    chart->Values()->Add(3, 4);
    // The caller owns the clone, hence the unique_ptr.
    std::unique_ptr<TLxCustomChart> copy(chart->Clone());
    auto *eq = dynamic_cast<TLxEQChart *>(copy.get());
    ASSERT_NE(eq, nullptr);
    EXPECT_EQ(eq->Style(), eqValue);
    EXPECT_EQ(eq->Orientation(), boHorizontal);
    EXPECT_EQ(eq->Subdivisions(), 8);
    EXPECT_EQ(eq->Spacing(), 30);
    EXPECT_EQ(eq->Min(), -5);
    EXPECT_EQ(eq->Max(), 5);
    EXPECT_EQ(eq->MaxColor(), clYellow);
    EXPECT_EQ(eq->MinColor(), clBlue);
    EXPECT_EQ(eq->EQSizePct(), 40);
    EXPECT_EQ(eq->EQOptions(), TEQOptions{eqoPartial});
    ASSERT_EQ(eq->Values()->Count(), 1);
    EXPECT_EQ(eq->Values()->Items(0)->High(), 4);
}

// The seven preview values are checked only for being whole numbers from 0 to 99.
TEST(EQChart, PreviewValuesWhileDesigned)
{
    auto chart = CreateUnique<TLxEQChart>(nullptr);
    chart->SetPreview(true);
    ASSERT_EQ(chart->Values()->Count(), 7);
    for (const TLxEQChartValue *value : chart->Values()->GetEnumerator()) {
        EXPECT_GE(value->Value(), 0);
        EXPECT_LT(value->Value(), 100);
        EXPECT_EQ(value->Value(), std::trunc(value->Value()));
    }
}

} // namespace
