/*
 * Checks the arrow chart from its settings to its pixels: defaults, the label option it shares
 * with the general chart options, value extents, colours, shadow, zooming, hit testing, streaming
 * and assignment. The tests of values and settings work on a chart alone or in a panel, while
 * those that draw or hit-test go through a TLineChartScene. There a test sets up the chart and
 * adds values, calls Draw, and then looks for colours at the pixels where PixelOf places chart
 * coordinates.
 */
#include "LineChartTestSupport.h"

#include "JsonStreaming.h"
#include "LxCharts.h"
#include "TLxChartList.h"
#include "TLxChartPanel.h"
#include "TLxChartShadow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace lx;
using namespace lx::test;

namespace {

constexpr TColor PenColour = RGB(0, 0, 200);
constexpr TColor Picked = RGB(250, 150, 0);
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// With coColorEachPoint on, an arrow takes the colour of its value, so tests that look for the
// pen's colour turn it off first.
void WithoutColourEach(TLxCustomChart *Chart)
{
    TChartOptions options = Chart->Options();
    options.Exclude(coColorEachPoint);
    Chart->SetOptions(options);
}

} // namespace

TEST(ArrowChart, NewChartHasLabelsOffAndShadowHidden)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxArrowChart>(panel.get());
    EXPECT_EQ(chart->Options(), (TChartOptions{coColorEachPoint, coShowInLegend,
                                               coAllowSingleValue, coHideShadow}));
    EXPECT_EQ(chart->ArrowOptions(), (TArrowOptions{aoEndHead, aoFillHead}));
    EXPECT_EQ(chart->ArrowHeadSize(), 5);
    EXPECT_EQ(chart->Values()->DimensionCount(), 4);
    EXPECT_EQ(GetChartType(chart), ctArrowChart);
    const QJsonObject saved = SaveToJsonObject(*chart);
    // The writer leaves out values equal to the defaults, so an untouched chart must not stream
    // these two.
    EXPECT_FALSE(saved.contains(QStringLiteral("ArrowOptions")));
    EXPECT_FALSE(saved.contains(QStringLiteral("ArrowHeadSize")));
}

TEST(ArrowChart, LabelOptionAndLabelEachPointMirrorEachOther)
{
    auto chart = CreateUnique<TLxArrowChart>(nullptr);
    TChartOptions options = chart->Options();
    // The two options are one switch seen from two sides: turning it on here must show in
    // ArrowOptions, and turning it off there must show in Options.
    options.Include(coLabelEachPoint);
    chart->SetOptions(options);
    EXPECT_TRUE(chart->ArrowOptions().Contains(aoShowLabel));
    TArrowOptions arrows = chart->ArrowOptions();
    arrows.Exclude(aoShowLabel);
    chart->SetArrowOptions(arrows);
    EXPECT_FALSE(chart->Options().Contains(coLabelEachPoint));
    int changes = 0;
    chart->SetOnChange([&](TObject *) { ++changes; });
    chart->SetArrowHeadSize(9);
    // Setting the same size again must not notify, hence one change for two calls.
    chart->SetArrowHeadSize(9);
    EXPECT_EQ(changes, 1);
}

TEST(ArrowChart, AddsAndExtentCoverBothEnds)
{
    auto chart = CreateUnique<TLxArrowChart>(nullptr);
    TLxArrowChartValues *values = chart->Values();
    TLxArrowChartValue *a = values->Add(1, 2, 3, 4, QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(a->EndX(), 3);
    EXPECT_DOUBLE_EQ(a->EndY(), 4);
    // Without an end given, the end coordinates are 0, not the start point.
    TLxArrowChartValue *b = values->Add(5, 6);
    EXPECT_DOUBLE_EQ(b->EndX(), 0);
    // In the first dimension the minimum is this arrow's start (-10) and the maximum its end
    // (100); in the second it is the other way round (-60 at the end, 50 at the start). An extent
    // taken from the starts alone would miss 100 and -60.
    values->Add(-10, 50, 100, -60);
    EXPECT_DOUBLE_EQ(values->MinValue(0), -10);
    EXPECT_DOUBLE_EQ(values->MaxValue(0), 100) << "one arrow beyond both ends";
    EXPECT_DOUBLE_EQ(values->MinValue(1), -60);
    EXPECT_DOUBLE_EQ(values->MaxValue(1), 50);

    auto preview = CreateUnique<TLxArrowChart>(nullptr);
    preview->SetPreview(true);
    ASSERT_EQ(preview->Values()->Count(), 6);
    EXPECT_TRUE(preview->Preview());
    EXPECT_DOUBLE_EQ(preview->Values()->MinValue(0), -20) << "the Research arrow runs from 55 to -20";
    EXPECT_EQ(preview->Values()->Items(0)->Caption(), QStringLiteral("Research"));
}

TEST(ArrowChart, ArrowColourIsThePenOrTheSelection)
{
    TLineChartScene<TLxArrowChart> scene;
    WithoutColourEach(scene.Chart);
    scene.Chart->Pen()->SetColor(PenColour);
    scene.Chart->Pen()->SetWidth(1);
    scene.Chart->SetSelectionColor(Picked);
    // The value has a green of its own, which must stay unseen until coColorEachPoint is put back
    // below.
    scene.Chart->Values()->Add(10, 20, 90, 20, QString(), RGB(0, 200, 0));
    TLxArrowChartValue *selected = scene.Chart->Values()->Add(10, 70, 90, 70);
    selected->SetSelected(true);
    scene.Draw();
    // Both arrows run from 10 to 90, so 50 is the middle of the shaft, away from the heads.
    EXPECT_GT(scene.ColourNear(scene.PixelOf(50, 20), PenColour, 1), 0);
    EXPECT_GT(scene.ColourNear(scene.PixelOf(50, 70), Picked, 1), 0);

    TChartOptions options = scene.Chart->Options();
    options.Include(coColorEachPoint);
    scene.Chart->SetOptions(options);
    scene.Draw();
    EXPECT_GT(scene.ColourNear(scene.PixelOf(50, 20), RGB(0, 200, 0), 1), 0);
}

TEST(ArrowChart, ShadowIsTheArrowInTheUnshiftedArea)
{
    TLineChartScene<TLxArrowChart> scene;
    WithoutColourEach(scene.Chart);
    scene.Chart->Pen()->SetColor(PenColour);
    TChartOptions options = scene.Chart->Options();
    // A new chart has coHideShadow set, so the panel's visible shadow alone is not enough for this
    // test.
    options.Exclude(coHideShadow);
    scene.Chart->SetOptions(options);
    scene.Panel->ChartShadow()->SetVisible(true);
    scene.Chart->Values()->Add(10, 50, 90, 50);
    scene.Draw();
    // The arrow itself is placed in the reduced rectangle that makes room for the shadow, while
    // the shadow keeps the position it has in the full one.
    const TRect shifted = scene.Panel->ChartShadow()->NonShadowRect(scene.Rect);
    const TPoint arrow(scene.Panel->BottomAxis()->AxisToPixel(50, shifted),
                       scene.Panel->LeftAxis()->AxisToPixel(50, shifted));
    const TPoint shadow = scene.PixelOf(50, 50);
    // If both fell on the same pixel, the colour checks below could not tell them apart.
    ASSERT_NE(arrow, shadow);
    EXPECT_EQ(scene.Picture.Pixel(shadow.X, shadow.Y), clBlack) << "the shadow";
    EXPECT_EQ(scene.Picture.Pixel(arrow.X, arrow.Y), PenColour) << "the arrow, in the chart pen's colour";
}

TEST(ArrowChart, ZoomKeepsEveryArrowAndBadArrowsAreSkipped)
{
    TLineChartScene<TLxArrowChart> scene;
    WithoutColourEach(scene.Chart);
    scene.Chart->Pen()->SetColor(PenColour);
    scene.Chart->Values()->Add(NaN, 10, 20, 20);
    scene.Chart->Values()->Add(10, 10, 20, std::numeric_limits<double>::infinity());
    // Crosses the zoom window of 40 to 60 with both ends outside it, so a choice of values by
    // their start alone would lose it. The next arrow lies wholly outside.
    scene.Chart->Values()->Add(0, 50, 100, 50);
    scene.Chart->Values()->Add(90, 90, 95, 95);
    scene.Panel->BottomAxis()->SetZoomMinimum(40);
    scene.Panel->BottomAxis()->SetZoomMaximum(60);
    ASSERT_TRUE(scene.Panel->BottomAxis()->Zooming());
    EXPECT_EQ(scene.Chart->FirstIndex(), 0);
    EXPECT_EQ(scene.Chart->LastIndex(), 3);
    // Drawing has to get past the NaN and infinite arrows, which come first, to reach the visible
    // one.
    scene.Draw();
    EXPECT_GT(scene.ColourNear(scene.PixelOf(50, 50), PenColour, 1), 0);
}

TEST(ArrowChart, SelectionHitsArrowsAlongTheirLength)
{
    TLineChartScene<TLxArrowChart> scene;
    TLxArrowChartValue *arrow = scene.Chart->Values()->Add(10, 10, 90, 90);
    EXPECT_TRUE(arrow->Selectable(TLxRect{45, 45, 55, 55}, csaSelect)) << "the middle";
    EXPECT_TRUE(arrow->Selectable(TLxRect{85, 95, 95, 85}, csaSelect)) << "the head, reversed box";
    // This box lies inside the arrow's bounding rectangle but off its diagonal: where x is 60 to
    // 80 the arrow's y is 60 to 80 too, not 10 to 30. It tells a test along the shaft from one
    // against the bounds.
    EXPECT_FALSE(arrow->Selectable(TLxRect{60, 10, 80, 30}, csaSelect)) << "beside it";
    // With an end that is not a number the arrow cannot be hit, even by a box around the whole
    // range.
    arrow->SetEndY(NaN);
    EXPECT_FALSE(arrow->Selectable(TLxRect{0, 0, 100, 100}, csaSelect));
}

TEST(ArrowChart, StreamingAndAssignKeepArrowSettings)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxArrowChart>(panel.get());
    chart->SetArrowOptions({aoStartHead, aoEndHead, aoShowLabel});
    chart->SetArrowHeadSize(12);
    chart->Values()->Add(1, 2, 3, 4, QStringLiteral("A"));
    auto loaded = CreateUnique<TLxChartPanel>(nullptr);
    LoadFromJson(*loaded, SaveToJson(*panel));
    ASSERT_EQ(loaded->Charts()->Count(), 1);
    auto *copy = dynamic_cast<TLxArrowChart *>(loaded->Charts()->Items(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ArrowOptions(), (TArrowOptions{aoStartHead, aoEndHead, aoShowLabel}));
    // Only the arrow options were set before saving; the general label option has to follow them
    // through the loading.
    EXPECT_TRUE(copy->Options().Contains(coLabelEachPoint));
    EXPECT_EQ(copy->ArrowHeadSize(), 12);
    EXPECT_DOUBLE_EQ(copy->Values()->Items(0)->EndY(), 4);

    auto target = CreateUnique<TLxArrowChart>(nullptr);
    target->Assign(chart);
    EXPECT_EQ(target->ArrowHeadSize(), 12);
    EXPECT_EQ(target->ArrowOptions(), chart->ArrowOptions());
}
