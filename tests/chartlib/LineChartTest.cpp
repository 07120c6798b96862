/*
 * Tests the line and area charts of the chart library, from property defaults to rendered pixels.
 * The property tests set values and read them back, while the drawing tests fill a chart, draw it
 * into an image and count pixels of a known colour around positions computed from chart
 * coordinates. Expected results are therefore places and colours, with whole-image comparison kept
 * for a few curve cases. Charts made with Create on a panel are held as raw pointers that the
 * tests do not delete, whereas charts without an owner sit in a unique pointer. The last tests
 * cover the class registry and saving to and loading from JSON.
 */
#include "LineChartTestSupport.h"

#include "JsonStreaming.h"
#include "LxCharts.h"
#include "TBrush.h"
#include "TLxChartList.h"
#include "TLxChartPanel.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <memory>

using namespace lx;
using namespace lx::test;

namespace {

// These colours differ from one another and from the white background, so a pixel count for one of
// them cannot pick up another.
constexpr TColor Red = RGB(220, 0, 0);
constexpr TColor Green = RGB(0, 160, 0);
constexpr TColor Blue = RGB(0, 0, 220);
constexpr TColor Selected = RGB(250, 150, 0);
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

class TDerivedLineChart : public TLxLineChart
{
    Q_OBJECT
public:
    using TLxLineChart::TLxLineChart;
};

// A subclass that adds behaviour but no meta-object of its own.
class TPlainDerivedLineChart : public TLxLineChart
{
public:
    using TLxLineChart::TLxLineChart;
};

// Derives the expected options from the library's defaults by removing one member, so the tests
// keep holding when other default options change.
TChartOptions WithoutSingleValue()
{
    TChartOptions options = TLxCustomChart::DefaultOptions;
    options.Exclude(coAllowSingleValue);
    return options;
}

} // namespace

// Construction and properties -------------------------------------------------------------

TEST(LineChart, NewLineChartHasItsDefaults)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxLineChart>(panel.get());
    EXPECT_EQ(chart->Pen()->Width(), 2);
    EXPECT_NE(dynamic_cast<TLxLineChartPen *>(chart->Pen()), nullptr);
    // Sorting is on from the start and uses dimension 0, which is X. Drawing depends on this
    // order, because a segment joins two values that are neighbours in the list.
    EXPECT_TRUE(chart->Values()->Sorted());
    EXPECT_EQ(chart->Values()->SortByDimension(), 0);
    EXPECT_EQ(chart->Enabled(), TBasicCharts{bcLine});
    EXPECT_EQ(chart->LineStyle(), lsStraight);
    EXPECT_EQ(chart->Options(), WithoutSingleValue());
    EXPECT_FALSE(chart->Preview());
    EXPECT_EQ(chart->Values()->Count(), 0);
    // For a line chart the colour is the pen's colour; the area and custom charts below take
    // theirs from the brush.
    EXPECT_EQ(chart->Color(), chart->Pen()->Color());
    EXPECT_NE(dynamic_cast<TLx2DChartValues *>(chart->Values()), nullptr);
}

// The plain custom line chart has no parts enabled and takes its colour from the brush.
// TLxAreaChart differs from it by enabling bcArea, and TLxLineChart by enabling bcLine and using
// the pen for its colour.
TEST(LineChart, AreaAndCustomChartsStartWithTheirOwnParts)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *area = Create<TLxAreaChart>(panel.get());
    EXPECT_EQ(area->Enabled(), TBasicCharts{bcArea});
    EXPECT_EQ(area->Color(), area->Brush()->Color());
    EXPECT_EQ(area->Pen()->Width(), 2);
    EXPECT_EQ(area->Options(), WithoutSingleValue());
    auto *custom = Create<TLxCustomLineChart>(panel.get());
    EXPECT_TRUE(custom->Enabled().IsEmpty());
    EXPECT_EQ(custom->Color(), custom->Brush()->Color());
}

TEST(LineChart, LineColourIsThePenColourAndAreaColourTheBrushColour)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *line = Create<TLxLineChart>(panel.get());
    // Remembered before SetColor so that the test can show the other drawing tool keeps its
    // colour. The area half below does the same with the pen.
    const TColor brush = line->Brush()->Color();
    line->SetColor(Green);
    EXPECT_EQ(line->Pen()->Color(), Green);
    EXPECT_EQ(line->Brush()->Color(), brush);
    // The link works in both directions: a colour set directly on the pen is what Color returns
    // afterwards, so there is no separate copy that could go stale.
    line->Pen()->SetColor(Blue);
    EXPECT_EQ(line->Color(), Blue);

    auto *area = Create<TLxAreaChart>(panel.get());
    const TColor pen = area->Pen()->Color();
    area->SetColor(Green);
    EXPECT_EQ(area->Brush()->Color(), Green);
    EXPECT_EQ(area->Pen()->Color(), pen);
}

// SetOptions drops coAllowSingleValue without an error and keeps the rest of the set. For example,
// {coAllowSingleValue, coShowInLegend} is stored as {coShowInLegend}.
TEST(LineChart, OptionsNeverCarryASingleValue)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxLineChart>(panel.get());
    chart->SetOptions({coAllowSingleValue, coShowInLegend});
    EXPECT_EQ(chart->Options(), TChartOptions{coShowInLegend});
    chart->SetOptions(TLxCustomChart::DefaultOptions);
    EXPECT_FALSE(chart->Options().Contains(coAllowSingleValue));
}

TEST(LineChart, StyleAndPartSettersReportOnlyChanges)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxLineChart>(panel.get());
    int changes = 0;
    chart->SetOnChange([&](TObject *) { ++changes; });
    // Both calls repeat the values a new chart already has, so the setters have to compare before
    // they notify. The counter is not reset afterwards, which is why the real changes bring it to
    // 1 and then to 2.
    chart->SetLineStyle(lsStraight);
    chart->SetEnabled({bcLine});
    EXPECT_EQ(changes, 0);
    chart->SetLineStyle(lsStairStep);
    EXPECT_EQ(chart->LineStyle(), lsStairStep);
    EXPECT_EQ(changes, 1);
    chart->SetEnabled({bcLine, bcArea});
    EXPECT_EQ(chart->Enabled(), (TBasicCharts{bcLine, bcArea}));
    EXPECT_EQ(changes, 2);
}

TEST(LineChart, AssignAndCloneCopyStyleAndParts)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *source = Create<TLxLineChart>(panel.get());
    source->SetLineStyle(lsCurveApproximation);
    source->SetEnabled({bcLine, bcArea});
    source->Values()->Add(1, 2);
    source->Values()->Add(3, 4);
    auto *target = Create<TLxAreaChart>(panel.get());
    // Assign works between sibling classes: the area chart starts with {bcArea} and ends with the
    // line chart's parts, style and two values, while remaining a TLxAreaChart.
    target->Assign(source);
    EXPECT_EQ(target->LineStyle(), lsCurveApproximation);
    EXPECT_EQ(target->Enabled(), (TBasicCharts{bcLine, bcArea}));
    EXPECT_EQ(target->Values()->Count(), 2);

    auto custom = CreateUnique<TLxCustomLineChart>(nullptr);
    custom->SetEnabled({bcArea});
    // Clone returns a new object that the caller has to delete, typed as the base class. The cast
    // checks that the copy has the class of its source and not that of a base.
    std::unique_ptr<TLxCustomChart> customCopy(custom->Clone());
    ASSERT_NE(dynamic_cast<TLxCustomLineChart *>(customCopy.get()), nullptr);
    EXPECT_EQ(static_cast<TLxCustomLineChart *>(customCopy.get())->Enabled(), TBasicCharts{bcArea});

    std::unique_ptr<TLxCustomChart> copy(source->Clone());
    auto *line = dynamic_cast<TLxLineChart *>(copy.get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->LineStyle(), lsCurveApproximation);
    EXPECT_EQ(line->Enabled(), (TBasicCharts{bcLine, bcArea}));
    EXPECT_DOUBLE_EQ(line->Values()->Items(1)->Y(), 4);
}

// Values added as 30, 10, 20 are read back as 10, 20, 30, so an index is a position in X order and
// says nothing about the order of adding.
TEST(LineChart, ValuesStayOrderedByX)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxLineChart>(panel.get());
    chart->Values()->Add(30, 1);
    chart->Values()->Add(10, 2);
    chart->Values()->Add(20, 3);
    ASSERT_EQ(chart->Values()->Count(), 3);
    EXPECT_DOUBLE_EQ(chart->Values()->Items(0)->X(), 10);
    EXPECT_DOUBLE_EQ(chart->Values()->Items(1)->X(), 20);
    EXPECT_DOUBLE_EQ(chart->Values()->Items(2)->X(), 30);
}

TEST(LineChart, PreviewAddsTheFiveSamplePointsAndStaysInPreview)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxLineChart>(panel.get());
    chart->SetPreview(true);
    EXPECT_TRUE(chart->Preview());
    // This has to stop the test on failure, because the loop below reads indices 0 to 4.
    ASSERT_EQ(chart->Values()->Count(), 5);
    const struct
    {
        double X, Y;
        const char *Caption;
    } expected[] = {{5, 13, "Research"}, {15, 75, "Purchases"}, {100, 200, "Manufacturing"},
                    {300, 100, "Marketing"}, {400, 500, "Development"}};
    for (int i = 0; i < 5; ++i) {
        const TLx2DChartValue *v = chart->Values()->Items(i);
        EXPECT_DOUBLE_EQ(v->X(), expected[i].X);
        EXPECT_DOUBLE_EQ(v->Y(), expected[i].Y);
        EXPECT_EQ(v->Caption(), QString::fromLatin1(expected[i].Caption));
    }
    // The first real change ends the preview.
    chart->Values()->Add(500, 1);
    EXPECT_FALSE(chart->Preview());
}

TEST(LineChart, DesignedChartStartsWithSampleValuesButNotWhileLoading)
{
    TComponent form(nullptr);
    // The design state is set on the owner before the chart is created, since the chart decides
    // about its sample values during creation.
    form.SetDesigning(true);
    auto *designed = Create<TLxAreaChart>(&form);
    EXPECT_TRUE(designed->Preview());
    EXPECT_EQ(designed->Values()->Count(), 5);

    auto loading = CreateUnique<TLxLineChart>(nullptr);
    // Loading is called first, so SetPreview sets the flag but adds no sample points. In the other
    // order the five points would already be in the list.
    loading->Loading();
    loading->SetPreview(true);
    EXPECT_TRUE(loading->Preview());
    EXPECT_EQ(loading->Values()->Count(), 0);
}

// Segment points ----------------------------------------------------------------------------

struct TPointsCase
{
    // One row of the table below: the style and parts to set on the chart, and the exact points
    // GetPoints has to return for them.
    TLineChartStyle Style;
    TBasicCharts Parts;
    TPoints Expected;
};

// A stair step from (10,50) to (30,20) first goes across to (30,50) and then to the end; the
// inverted one changes height first, through (10,20). With bcArea the same path is closed at the
// rectangle's bottom, adding (10,100) in front and (30,100) behind. The curve styles yield the
// plain two points here, as does a chart with no parts.
TEST(LineChart, SegmentPointsFollowStyleAndParts)
{
    const TPoint p0(10, 50);
    const TPoint p1(30, 20);
    const TRect rect(0, 0, 200, 100);
    const TPointsCase cases[] = {
        {lsStraight, {bcLine}, {{10, 50}, {30, 20}}},
        {lsStairStep, {bcLine}, {{10, 50}, {30, 50}, {30, 20}}},
        {lsStairStepInverted, {bcLine}, {{10, 50}, {10, 20}, {30, 20}}},
        {lsCurveInterpolation, {bcLine}, {{10, 50}, {30, 20}}},
        {lsCurveApproximation, {bcLine}, {{10, 50}, {30, 20}}},
        {lsStraight, {bcArea}, {{10, 100}, {10, 50}, {30, 20}, {30, 100}}},
        {lsStairStep, {bcArea}, {{10, 100}, {10, 50}, {30, 50}, {30, 20}, {30, 100}}},
        {lsStairStepInverted, {bcLine, bcArea}, {{10, 100}, {10, 50}, {10, 20}, {30, 20}, {30, 100}}},
        {lsStraight, {}, {{10, 50}, {30, 20}}},
    };
    // The chart needs no panel, axes or values, because the result depends on the arguments, the
    // style and the parts alone. One chart can therefore serve all the rows.
    auto chart = CreateUnique<TLxCustomLineChart>(nullptr);
    for (const TPointsCase &c : cases) {
        SCOPED_TRACE(int(c.Style));
        chart->SetLineStyle(c.Style);
        chart->SetEnabled(c.Parts);
        EXPECT_EQ(chart->GetPoints(p0, p1, rect), c.Expected);
    }
}

// Drawing ------------------------------------------------------------------------------------

TEST(LineChartDrawing, NoValueOrOneValueDrawsNothing)
{
    // A segment needs two ends, so a lone value leaves the picture white. The caption in the line
    // case shows that its label is left out as well.
    TLineChartScene<TLxLineChart> scene;
    EXPECT_TRUE(scene.Draw().AllWhite());
    scene.Chart->Values()->Add(50, 50, QStringLiteral("only"));
    EXPECT_TRUE(scene.Draw().AllWhite());
    auto &area = *new TLineChartScene<TLxAreaChart>;
    // Takes ownership of the scene allocated above, so it is released when the test ends; area
    // stays a plain reference to it.
    std::unique_ptr<TLineChartScene<TLxAreaChart>> owner(&area);
    area.Chart->Values()->Add(50, 50);
    EXPECT_TRUE(area.Draw().AllWhite());
}

TEST(LineChartDrawing, EmptyRectangleDrawsNothingWithoutError)
{
    // Three values are used so that the curve styles have more than a single segment to work on
    // when the rectangle has no width and no height.
    for (TLineChartStyle style : {lsStraight, lsStairStep, lsCurveInterpolation, lsCurveApproximation}) {
        TLineChartScene<TLxLineChart> scene;
        scene.Chart->SetLineStyle(style);
        scene.Chart->Values()->Add(10, 10);
        scene.Chart->Values()->Add(50, 80);
        scene.Chart->Values()->Add(90, 20);
        scene.Rect = TRect(50, 50, 50, 50);
        EXPECT_NO_THROW(scene.Draw());
        EXPECT_TRUE(scene.Picture.AllWhite());
    }
}

TEST(LineChartDrawing, TwoValuesDrawOneSegmentAndTwoLabels)
{
    // Both values have Y 30, so the segment is level and its midpoint lies on the same pixel row
    // as its ends.
    TLineChartScene<TLxLineChart> scene(200, 200);
    scene.Chart->Values()->Add(20, 30, QStringLiteral("WWW"), Red);
    scene.Chart->Values()->Add(80, 30, QStringLiteral("WWW"), Red);
    scene.Draw();
    const TPoint a = scene.PixelOf(20, 30);
    const TPoint b = scene.PixelOf(80, 30);
    EXPECT_GT(scene.ColourNear({(a.X + b.X) / 2, a.Y}, Red), 0);
    // The labels sit a text height above their points, in the font's colour.
    const int textHeight = scene.Picture.Canvas()->TextHeight(QStringLiteral("W"));
    const TColor font = scene.Chart->Font()->Color();
    EXPECT_GT(scene.ColourNear({a.X, a.Y - textHeight}, font, textHeight / 2), 0);
    EXPECT_GT(scene.ColourNear({b.X, b.Y - textHeight}, font, textHeight / 2), 0);
    // Halfway between the points, at label height, there must be no text. This shows that the
    // labels belong to the values and not to the segment.
    EXPECT_EQ(scene.ColourNear({(a.X + b.X) / 2, a.Y - textHeight}, font, 2), 0);
}

namespace {

// Values at X 10, 50 and 90 on a level Y of 50: the segment to 50 is drawn in Left only, the
// one on to 90 in Right only.
void ExpectSegmentColours(TLineChartScene<TLxLineChart> &Scene, TColor Left, TColor Right)
{
    // X 30 and X 70 are the midpoints of the two segments, well away from the value at 50 where
    // both colours may meet. Checking that the other colour is absent catches a segment painted
    // twice or in its start value's colour.
    EXPECT_GT(Scene.ColourNear(Scene.PixelOf(30, 50), Left), 0);
    EXPECT_EQ(Scene.ColourNear(Scene.PixelOf(30, 50), Right), 0);
    EXPECT_GT(Scene.ColourNear(Scene.PixelOf(70, 50), Right), 0);
    EXPECT_EQ(Scene.ColourNear(Scene.PixelOf(70, 50), Left), 0);
}

} // namespace

// Three values make two segments, and each is coloured by the value it leads to. The Red of the
// first value therefore has no segment to appear on.
TEST(LineChartDrawing, EachSegmentTakesTheColourOfItsEndValue)
{
    TLineChartScene<TLxLineChart> scene;
    scene.Chart->SetOptions({coColorEachPoint});
    scene.Chart->Values()->Add(10, 50, QString(), Red);
    scene.Chart->Values()->Add(50, 50, QString(), Green);
    scene.Chart->Values()->Add(90, 50, QString(), Blue);
    scene.Draw();
    ExpectSegmentColours(scene, Green, Blue);
}

TEST(LineChartDrawing, SelectedValueSegmentUsesTheSelectionColourAndTheNextDoesNot)
{
    TLineChartScene<TLxLineChart> scene;
    scene.Plain(Blue);
    scene.Chart->SetSelectionColor(Selected);
    scene.Chart->Values()->Add(10, 50);
    // Add returns the new value, so its state can be set in the same statement. The selected value
    // ends the segment from 10 to 50, which is why the left segment takes the selection colour.
    scene.Chart->Values()->Add(50, 50)->SetSelected(true);
    scene.Chart->Values()->Add(90, 50);
    scene.Draw();
    ExpectSegmentColours(scene, Selected, Blue);
}

// The Y values 20, 80, 20 put both segment midpoints at Y 50. At X 30 the segment leading to the
// hidden value is missing, while at X 70 the next one is present, so the hidden value still
// supplies a starting point. A non-finite value, tested next, does not.
TEST(LineChartDrawing, HiddenValueLeavesAGapButTheNextSegmentStartsFromItsPoint)
{
    TLineChartScene<TLxLineChart> scene;
    scene.Plain(Blue);
    scene.Chart->Values()->Add(10, 20);
    scene.Chart->Values()->Add(50, 80)->SetVisible(false);
    scene.Chart->Values()->Add(90, 20);
    scene.Draw();
    EXPECT_EQ(scene.InkNear(scene.PixelOf(30, 50), 2), 0);
    EXPECT_GT(scene.ColourNear(scene.PixelOf(70, 50), Blue), 0);
}

// Runs NaN and both infinities through X and through Y. A broken coordinate turned into a pixel
// could draw a line out to the border, so strips three pixels wide along the four edges are
// checked for the chart's colour.
TEST(LineChartDrawing, NonFiniteValuesAreGaps)
{
    for (double bad : {NaN, Inf, -Inf}) {
        for (bool badX : {false, true}) {
            TLineChartScene<TLxLineChart> scene;
            scene.Plain(Blue);
            scene.Chart->Values()->Add(10, 50);
            scene.Chart->Values()->Add(30, 50);
            scene.Chart->Values()->Add(badX ? 40 : 50, 50);
            // The value is added with finite numbers and then overwritten, with dimension 0 for X
            // and 1 for Y. The two values that follow are added while the bad one is already in
            // the list.
            scene.Chart->Values()->Items(2)->SetValue(badX ? 0 : 1, bad);
            scene.Chart->Values()->Add(70, 50);
            scene.Chart->Values()->Add(90, 50);
            scene.Draw();
            SCOPED_TRACE(bad);
            SCOPED_TRACE(badX);
            // Nothing reaches the edges of the picture.
            EXPECT_EQ(scene.Picture.CountColor(Blue, 0, 0, 200, 3), 0);
            EXPECT_EQ(scene.Picture.CountColor(Blue, 0, 197, 200, 200), 0);
            EXPECT_EQ(scene.Picture.CountColor(Blue, 0, 0, 3, 200), 0);
            EXPECT_EQ(scene.Picture.CountColor(Blue, 197, 0, 200, 200), 0);
            // The finite neighbours still draw their own segments.
            EXPECT_GT(scene.ColourNear(scene.PixelOf(20, 50), Blue), 0);
            EXPECT_GT(scene.ColourNear(scene.PixelOf(80, 50), Blue), 0);
        }
    }
}

TEST(LineChartDrawing, GapsAlsoBreakAreasAndCurves)
{
    for (TLineChartStyle style : {lsStraight, lsStairStep, lsCurveInterpolation, lsCurveApproximation}) {
        for (bool area : {false, true}) {
            TLineChartScene<TLxCustomLineChart> scene;
            scene.Plain(Blue);
            scene.Chart->SetEnabled(area ? TBasicCharts{bcArea} : TBasicCharts{bcLine});
            scene.Chart->SetLineStyle(style);
            // The Y values alternate between 60 and 50, so the line has bends, and there are four
            // values on either side of the gap for the curve styles to work with.
            for (double x : {10.0, 20.0, 30.0, 40.0, 60.0, 70.0, 80.0, 90.0})
                scene.Chart->Values()->Add(x, 50 + (int(x) % 20));
            // The gap is added last but has a finite X of 50, so sorting places it between 40 and
            // 60.
            scene.Chart->Values()->Add(50, NaN);
            scene.Draw();
            SCOPED_TRACE(int(style));
            SCOPED_TRACE(area);
            // Looks at the full height between X 45 and 55, because a curve that bridged the gap
            // could pass at another height than its neighbours.
            EXPECT_EQ(scene.Picture.CountColor(Blue, scene.PixelOf(45, 0).X, 0, scene.PixelOf(55, 0).X, 200), 0);
            EXPECT_GT(scene.Picture.CountColor(Blue), 0);
        }
    }
}

// These points are in chart coordinates, where Y grows upwards. From (20,20) to (80,80) the stair
// step turns at (80,20) and the inverted one at (20,80). The opposite corner has to be empty, and
// so does (50,50), where a straight line would pass.
TEST(LineChartDrawing, StairStepsTurnAtTheRightCorner)
{
    struct
    {
        TLineChartStyle Style;
        TPoint Corner;
        TPoint Missing;
    } cases[] = {{lsStairStep, {80, 20}, {20, 80}}, {lsStairStepInverted, {20, 80}, {80, 20}}};
    for (const auto &c : cases) {
        TLineChartScene<TLxLineChart> scene;
        scene.Plain(Blue);
        scene.Chart->SetLineStyle(c.Style);
        scene.Chart->Values()->Add(20, 20);
        scene.Chart->Values()->Add(80, 80);
        scene.Draw();
        SCOPED_TRACE(int(c.Style));
        EXPECT_GT(scene.ColourNear(scene.PixelOf(c.Corner.X, c.Corner.Y), Blue), 0);
        EXPECT_EQ(scene.InkNear(scene.PixelOf(c.Missing.X, c.Missing.Y), 2), 0);
        EXPECT_EQ(scene.InkNear(scene.PixelOf(50, 50), 2), 0);
    }
}

TEST(LineChartDrawing, AreaFillsDownToTheBottomOfTheRectangle)
{
    TLineChartScene<TLxAreaChart> scene;
    scene.Plain(Red);
    // Pen and brush get different colours so that the outline and the fill can be told apart in
    // the picture.
    scene.Chart->Pen()->SetColor(Blue);
    scene.Chart->Brush()->SetColor(Green);
    // The vertical axis runs from 40 to 100, so it does not start at zero. An area closed at the
    // value 0 or at the axis minimum would not be the same as one closed at the rectangle's
    // bottom.
    scene.SetRange(0, 100, 40, 100);
    scene.Chart->Values()->Add(10, 80);
    scene.Chart->Values()->Add(90, 80);
    scene.Draw();
    // Below the axis's lowest value too: the area closes at the rectangle's bottom.
    EXPECT_GT(scene.ColourNear(scene.PixelOf(50, 60), Green), 0);
    EXPECT_GT(scene.ColourNear({scene.PixelOf(50, 0).X, 195}, Green), 0);
    // Y 95 lies above the values at 80, so a fill on the wrong side of the line would show here.
    EXPECT_EQ(scene.InkNear(scene.PixelOf(50, 95), 2), 0);
    // The outline is the chart's pen.
    EXPECT_GT(scene.ColourNear(scene.PixelOf(50, 80), Blue), 0);
}

TEST(LineChartDrawing, EachAreaSegmentIsFilledInItsEndValuesColour)
{
    TLineChartScene<TLxAreaChart> scene;
    scene.Chart->SetOptions({coColorEachPoint});
    scene.Chart->Values()->Add(10, 80, QString(), Red);
    scene.Chart->Values()->Add(50, 80, QString(), Green);
    scene.Chart->Values()->Add(90, 80, QString(), Blue);
    scene.Draw();
    // Y 40 is half the height of the values, so the samples lie inside the fill and clear of the
    // outline. As with lines, the first value's Red ends no segment.
    EXPECT_GT(scene.ColourNear(scene.PixelOf(30, 40), Green, 3), 0);
    EXPECT_GT(scene.ColourNear(scene.PixelOf(70, 40), Blue, 3), 0);
    EXPECT_EQ(scene.ColourNear(scene.PixelOf(70, 40), Green, 3), 0);
}

// A curve style has no effect on a chart that shows just an area: the pictures must match the
// straight one pixel for pixel, with the peak of 90 at X 50 included.
TEST(LineChartDrawing, AreaWithACurveStyleDrawsStraightSegments)
{
    auto draw = [](TLineChartStyle Style) {
        TLineChartScene<TLxAreaChart> scene;
        scene.Plain(Green);
        scene.Chart->SetLineStyle(Style);
        for (double x : {10.0, 30.0, 50.0, 70.0, 90.0})
            scene.Chart->Values()->Add(x, x == 50 ? 90 : 20);
        // The deep copy gives the returned image its own pixels, since the scene and its picture
        // are destroyed when the lambda returns.
        return scene.Draw().Image().copy();
    };
    const QImage straight = draw(lsStraight);
    EXPECT_EQ(draw(lsCurveInterpolation), straight);
    EXPECT_EQ(draw(lsCurveApproximation), straight);
}

// With both parts enabled on a line chart, the curve style takes over and the area is not filled.
// The point (50,20) is below the whole curve, so any fill reaching down to the bottom would leave
// ink there.
TEST(LineChartDrawing, LineWithACurveStyleAndAreaDrawsOnlyTheCurve)
{
    TLineChartScene<TLxLineChart> scene;
    scene.Plain(Blue);
    scene.Chart->SetLineStyle(lsCurveInterpolation);
    scene.Chart->SetEnabled({bcLine, bcArea});
    for (double x : {10.0, 30.0, 50.0, 70.0, 90.0})
        scene.Chart->Values()->Add(x, x == 50 ? 90 : 50);
    scene.Draw();
    EXPECT_EQ(scene.InkNear(scene.PixelOf(50, 20), 3), 0);
    EXPECT_GT(scene.ColourNear(scene.PixelOf(50, 90), Blue), 0);
    EXPECT_GT(scene.ColourNear(scene.PixelOf(10, 50), Blue), 0);
}

TEST(LineChartDrawing, InterpolatingCurvePassesThroughEveryPointAndIsSmooth)
{
    TLineChartScene<TLxLineChart> curve;
    curve.Plain(Blue);
    curve.Chart->SetLineStyle(lsCurveInterpolation);
    // A second scene with the same values but the default straight style serves as the control.
    // Passing through the points is also true of straight segments, so the final comparison is
    // what shows that a curve was drawn.
    TLineChartScene<TLxLineChart> straight;
    straight.Plain(Blue);
    for (auto *scene : {&curve, &straight})
        for (double x : {10.0, 30.0, 50.0, 70.0, 90.0})
            scene->Chart->Values()->Add(x, x == 50 ? 90 : 20);
    curve.Draw();
    straight.Draw();
    for (double x : {10.0, 30.0, 50.0, 70.0, 90.0}) {
        EXPECT_GT(curve.ColourNear(curve.PixelOf(x, x == 50 ? 90 : 20), Blue), 0) << x;
    }
    EXPECT_NE(curve.Picture.Image(), straight.Picture.Image());
}

// Unlike interpolation, this style touches the first and last points but uses the inner ones as a
// pull. With a base of 20 and a peak of 90, the curve has to rise above 50 and still stay clear of
// (50,90).
TEST(LineChartDrawing, ApproximatingCurveIsShapedByThePoints)
{
    TLineChartScene<TLxLineChart> scene;
    scene.Plain(Blue);
    scene.Chart->SetLineStyle(lsCurveApproximation);
    for (double x : {10.0, 30.0, 50.0, 70.0, 90.0})
        scene.Chart->Values()->Add(x, x == 50 ? 90 : 20);
    scene.Draw();
    EXPECT_GT(scene.ColourNear(scene.PixelOf(10, 20), Blue), 0);
    EXPECT_GT(scene.ColourNear(scene.PixelOf(90, 20), Blue), 0);
    // The curve bends towards the peak without reaching it.
    EXPECT_EQ(scene.InkNear(scene.PixelOf(50, 90), 2), 0);
    // The counted area runs from the top of the picture down to the row of Y 50, so any blue in it
    // lies above that level.
    EXPECT_GT(scene.Picture.CountColor(Blue, 0, 0, 200, scene.PixelOf(0, 50).Y), 0);
}

TEST(LineChartDrawing, ColouredInterpolationPaintsEachPieceInItsEndValuesColour)
{
    TLineChartScene<TLxLineChart> scene;
    scene.Chart->SetOptions({coColorEachPoint});
    scene.Chart->SetLineStyle(lsCurveInterpolation);
    scene.Chart->Values()->Add(10, 50, QString(), Red);
    scene.Chart->Values()->Add(50, 50, QString(), Green);
    scene.Chart->Values()->Add(90, 50, QString(), Blue);
    // The last value has its own Blue and is also selected; the selection colour has to win for
    // the piece that ends at it.
    scene.Chart->Values()->Items(2)->SetSelected(true);
    scene.Chart->SetSelectionColor(Selected);
    scene.Draw();
    EXPECT_GT(scene.ColourNear(scene.PixelOf(30, 50), Green), 0);
    EXPECT_GT(scene.ColourNear(scene.PixelOf(70, 50), Selected), 0);
    // The first value ends no piece, so its colour must be absent from the whole picture, even
    // close to its own point.
    EXPECT_EQ(scene.Picture.CountColor(Red), 0);
}

TEST(LineChartDrawing, OnlyTheValuesInTheZoomRangeAndTheirNeighboursAreDrawn)
{
    TLineChartScene<TLxLineChart> scene;
    scene.Plain(Blue);
    for (int i = 0; i <= 10; ++i)
        scene.Chart->Values()->Add(i * 10, 50);
    scene.Panel->BottomAxis()->SetZoomMinimum(40);
    scene.Panel->BottomAxis()->SetZoomMaximum(60);
    ASSERT_TRUE(scene.Panel->BottomAxis()->Zooming());
    // The values lie at X 0, 10 up to 100, so the index is X / 10. The window from 40 to 60 covers
    // indices 4 to 6, and one neighbour on each side, 3 and 7, is added so that the segments
    // crossing the window's edges are drawn too.
    EXPECT_EQ(scene.Chart->FirstIndex(), 3);
    EXPECT_EQ(scene.Chart->LastIndex(), 7);
    scene.Draw();
    EXPECT_GT(scene.ColourNear(scene.PixelOf(50, 50), Blue), 0);
}

TEST(LineChartDrawing, OffsetApplesOnlyWithTheVerticalOffsetOption)
{
    TLineChartScene<TLxLineChart> scene;
    scene.Plain(Blue);
    scene.Chart->Values()->Add(10, 30);
    scene.Chart->Values()->Add(90, 30);
    // Setting the offset alone must not move the line. Once the option is included as well, Y 30
    // is drawn at 30 + 40 = 70.
    scene.Chart->SetOffsetVertical(40);
    scene.Draw();
    EXPECT_GT(scene.ColourNear(scene.PixelOf(50, 30), Blue), 0);
    // Adds to the current options instead of replacing them, so the two drawings differ in the
    // offset alone.
    TChartOptions options = scene.Chart->Options();
    options.Include(coUseVerticalOffset);
    scene.Chart->SetOptions(options);
    scene.Draw();
    // This also relies on the second Draw starting from a blank picture; otherwise the line from
    // the first drawing would still be at Y 30.
    EXPECT_EQ(scene.ColourNear(scene.PixelOf(50, 30), Blue), 0);
    EXPECT_GT(scene.ColourNear(scene.PixelOf(50, 70), Blue), 0);
}

TEST(LineChartDrawing, ChartsDrawOnTheirPanel)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxLineChart>(panel.get());
    chart->SetColor(Blue);
    chart->SetOptions({coShowInLegend});
    chart->Values()->Add(0, 0);
    chart->Values()->Add(10, 10);
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The canvas lives in its own block, so it is destroyed before the image's pixels are read
        // below.
        TCanvas canvas(&image);
        panel->Draw(&canvas, TRect(0, 0, 300, 200));
    }
    // Read after drawing, so it is the rectangle used for that picture. Counting inside it keeps
    // blue elsewhere on the panel, such as in the legend, out of the result.
    const TRect r = panel->ChartRect();
    ASSERT_FALSE(r.IsEmpty());
    int blue = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            blue += QColorToColor(QColor(image.pixel(x, y))) == Blue;
    // The line runs from corner to corner of the values' range, so it must supply on average more
    // than one pixel per column. A short stub or a stray mark would not reach that count.
    EXPECT_GT(blue, r.Width());
}

// A chart without a panel has no axes to turn values into pixels. Draw has to return quietly,
// although there are enough values for a segment.
TEST(LineChartDrawing, ChartWithoutAxesDrawsNothing)
{
    auto chart = CreateUnique<TLxLineChart>(nullptr);
    chart->Values()->Add(10, 10);
    chart->Values()->Add(20, 30);
    TPixelImage picture(50, 50);
    EXPECT_NO_THROW(chart->Draw(picture.Canvas(), TRect(0, 0, 50, 50)));
    EXPECT_TRUE(picture.AllWhite());
}

TEST(LineChartDrawing, ExtremeFiniteValuesDrawWithinTheChart)
{
    // These numbers are finite but their arithmetic is not: the step from huge to -huge overflows
    // a double to infinity. Checking the values for finiteness is therefore not enough; the
    // computed positions and curve steps must hold up as well.
    const double huge = std::numeric_limits<double>::max();
    for (TLineChartStyle style : {lsStraight, lsStairStep, lsCurveInterpolation, lsCurveApproximation}) {
        for (bool area : {false, true}) {
            TLineChartScene<TLxCustomLineChart> scene;
            scene.Plain(Blue);
            scene.Chart->SetEnabled(area ? TBasicCharts{bcArea} : TBasicCharts{bcLine});
            scene.Chart->SetLineStyle(style);
            scene.Chart->Values()->Add(10, 50);
            scene.Chart->Values()->Add(30, huge);
            scene.Chart->Values()->Add(50, -huge);
            scene.Chart->Values()->Add(70, 1e-300);
            scene.Chart->Values()->Add(huge, 50);
            SCOPED_TRACE(int(style));
            EXPECT_NO_THROW(scene.Draw());
            EXPECT_GT(scene.Picture.CountColor(Blue), 0);
        }
    }
}

// A value that lost its Y (Assign from a one-number value) is a gap: the panel's picture is
// drawn whole, with the segments that do not touch the gap.
TEST(LineChartDrawing, AValueWithoutItsYIsAGapAndThePictureIsDrawnWhole)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxLineChart>(panel.get());
    chart->SetColor(Blue);
    chart->SetOptions({coShowInLegend});
    // Fixed axis ranges keep the scale independent of the values, including the one that is about
    // to lose its Y.
    TLineChartScene<TLxLineChart>::FixRange(panel->BottomAxis(), 0, 40);
    TLineChartScene<TLxLineChart>::FixRange(panel->LeftAxis(), 0, 20);
    for (int i = 0; i <= 4; ++i)
        chart->Values()->Add({i * 10.0, 10.0});
    TLxChartValues one;
    // The source list has one dimension, so the assigned value keeps 20 as its X and has no second
    // number. The chart's list still holds five values, with this one in the middle.
    chart->Values()->Items(2)->Assign(one.Add(20, QString()));
    ASSERT_EQ(chart->Values()->Items(2)->ValueCount(), 1);
    TPixelImage image(300, 200);
    ASSERT_NO_THROW(panel->Draw(image.Canvas(), TRect(0, 0, 300, 200)));
    const TRect r = panel->ChartRect();
    const int y = panel->LeftAxis()->AxisToPixel(10, r);
    // Counts blue in a small box around the line's level at the given X, a little taller than the
    // pen so that rounding of the pixel row does not matter.
    auto blueAt = [&](double X) {
        return image.CountColor(Blue, panel->BottomAxis()->AxisToPixel(X, r) - 1, y - 2,
                                panel->BottomAxis()->AxisToPixel(X, r) + 2, y + 3);
    };
    // The samples are the midpoints of the four segments. Those at 15 and 25 belong to the
    // segments from 10 to 20 and from 20 to 30, which touch the value without a Y.
    EXPECT_GT(blueAt(5), 0);
    EXPECT_EQ(blueAt(15), 0);
    EXPECT_EQ(blueAt(25), 0);
    EXPECT_GT(blueAt(35), 0);
}

// Deleting the values under a zoom window leaves no crossed window: it becomes the full range.
TEST(LineChartDrawing, AZoomWindowOutsideTheShrunkRangeBecomesTheFullRange)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxLineChart>(panel.get());
    chart->SetColor(Blue);
    chart->SetOptions({coShowInLegend});
    // Y alternates between 50 and 51, so the vertical range has some height.
    for (int i = 0; i <= 100; ++i)
        chart->Values()->Add({double(i), 50.0 + (i % 2)});
    TLxChartAxis *bottom = panel->BottomAxis();
    TPixelImage image(300, 200);
    panel->Draw(image.Canvas(), TRect(0, 0, 300, 200));
    // The horizontal axis uses the first and third numbers of the rectangle, here 40 and 60.
    bottom->Zoom(TLxRect{40, 0, 60, 0});
    ASSERT_TRUE(bottom->Zooming());
    // Deleting from the end leaves 31 values with X 0 to 30, entirely below the window. Limiting
    // just the maximum to 30 would give a window from 40 to 30.
    while (chart->Values()->Count() > 31)
        chart->Values()->Delete(chart->Values()->Count() - 1);
    // Cleared so that the blue counted below comes from the second drawing and not from the first.
    image.Image().fill(Qt::white);
    panel->Draw(image.Canvas(), TRect(0, 0, 300, 200));
    EXPECT_LE(bottom->ZoomMinimum(), bottom->ZoomMaximum());
    EXPECT_FALSE(bottom->Zooming());
    EXPECT_EQ(bottom->ZoomMinimum(), 0);
    EXPECT_EQ(bottom->ZoomMaximum(), 30);
    EXPECT_GT(image.CountColor(Blue), 0);

    // A window partly inside the new range keeps that part.
    bottom->Zoom(TLxRect{10, 0, 20, 0});
    // Removes the value at X 30 and leaves a range of 0 to 29. The window from 10 to 20 still lies
    // inside it, so both limits stay as they were.
    chart->Values()->Delete(30);
    panel->Draw(image.Canvas(), TRect(0, 0, 300, 200));
    EXPECT_TRUE(bottom->Zooming());
    EXPECT_EQ(bottom->ZoomMinimum(), 10);
    EXPECT_EQ(bottom->ZoomMaximum(), 20);
}

// A live chart with a Limit, zoomed while values stream in: the window never crosses itself.
TEST(LineChartDrawing, AZoomedLiveChartKeepsAnUprightWindow)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxLineChart>(panel.get());
    chart->SetColor(Blue);
    chart->SetOptions({coShowInLegend});
    // With a limit of 20 the oldest value drops out when another is added, so after adding X = i
    // the list covers i - 19 to i.
    chart->Values()->SetLimit(20);
    TLxChartAxis *bottom = panel->BottomAxis();
    TPixelImage image(300, 200);
    for (int i = 0; i < 20; ++i)
        chart->Values()->Add({double(i), double(i % 5)});
    panel->Draw(image.Canvas(), TRect(0, 0, 300, 200));
    bottom->Zoom(TLxRect{5, 0, 10, 0});
    // At i = 30 the list holds X 11 to 30 and has moved past the window from 5 to 10. Raising only
    // the minimum would give 11 to 10, so from there the axis has to return to the full range.
    for (int i = 20; i < 80; ++i) {
        chart->Values()->Add({double(i), double(i % 5)});
        image.Image().fill(Qt::white);
        panel->Draw(image.Canvas(), TRect(0, 0, 300, 200));
        // Checked after each added value and reported with i, because the window could be crossed
        // for a few steps and look right again at the end.
        ASSERT_LE(bottom->ZoomMinimum(), bottom->ZoomMaximum()) << i;
        ASSERT_GT(image.CountColor(Blue), 0) << i;
    }
    EXPECT_FALSE(bottom->Zooming());
    // The last value added is 79, so the remaining 20 values start at 60.
    EXPECT_EQ(bottom->ZoomMinimum(), 60);
    EXPECT_EQ(bottom->ZoomMaximum(), 79);
}

// Registry and streaming -----------------------------------------------------------------

TEST(ChartRegistry, ClassesOfTheIdentifiers)
{
    ASSERT_NE(GetChartClass(ctLineChart), nullptr);
    EXPECT_EQ(GetChartClass(ctLineChart)->MetaObject, &TLxLineChart::staticMetaObject);
    ASSERT_NE(GetChartClass(ctAreaChart), nullptr);
    EXPECT_EQ(GetChartClass(ctAreaChart)->MetaObject, &TLxAreaChart::staticMetaObject);
    EXPECT_EQ(GetChartClass(ctCustom), nullptr);
    // The registry creates objects as TPersistent and the caller owns them. The check on Enabled
    // shows that the constructor of the actual class has run.
    std::unique_ptr<TPersistent> made(GetChartClass(ctLineChart)->Create(nullptr));
    auto *chart = dynamic_cast<TLxLineChart *>(made.get());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->Enabled(), TBasicCharts{bcLine});
}

// A type identifier stands for exactly one class: subclasses, the generic chart and the custom
// base all report ctCustom, and so does a null pointer.
TEST(ChartRegistry, TypesOfCharts)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    EXPECT_EQ(GetChartType(Create<TLxLineChart>(panel.get())), ctLineChart);
    EXPECT_EQ(GetChartType(Create<TLxAreaChart>(panel.get())), ctAreaChart);
    EXPECT_EQ(GetChartType(Create<TDerivedLineChart>(panel.get())), ctCustom);
    // This class has no Q_OBJECT, so its metaObject() returns that of TLxLineChart. Comparing
    // meta-objects alone would report ctLineChart, so the lookup has to tell the real class apart
    // in some other way.
    EXPECT_EQ(GetChartType(Create<TPlainDerivedLineChart>(panel.get())), ctCustom);
    EXPECT_EQ(GetChartType(Create<TLxChart>(panel.get())), ctCustom);
    EXPECT_EQ(GetChartType(Create<TLxCustomLineChart>(panel.get())), ctCustom);
    EXPECT_EQ(GetChartType(nullptr), ctCustom);
    // Goes from identifier to class to object and back to the identifier, skipping identifiers
    // without a class. A failed cast would show up as ctCustom and not match.
    for (TLxChartType type = ctAreaChart; type <= ctChartInChart; type = TLxChartType(type + 1))
        if (const TPersistentClass *c = GetChartClass(type)) {
            std::unique_ptr<TPersistent> made(c->Create(nullptr));
            EXPECT_EQ(GetChartType(dynamic_cast<TLxCustomChart *>(made.get())), type);
        }
}

TEST(GenericChart, PublishesTheChartSettingsWithTheirDefaults)
{
    auto chart = CreateUnique<TLxChart>(nullptr);
    const struct
    {
        const char *Name;
        // Holds the default in the property's own type; enums and sets are wrapped with fromValue
        // so that the comparison is not made against a plain number.
        QVariant Expected;
    } cases[] = {
        {"Caption", QString()},
        {"ParentFont", true},
        {"Group", 0},
        {"GroupStyle", QVariant::fromValue(gsNone)},
        {"ValueLabelFormat", QStringLiteral("#,##0.###")},
        {"ValueLabelStyle", QVariant::fromValue(ltsCaption)},
        {"HorizAxis", QVariant::fromValue(haBottomAxis)},
        {"VertAxis", QVariant::fromValue(vaLeftAxis)},
        {"Options", QVariant::fromValue(TLxCustomChart::DefaultOptions)},
        {"OffsetVertical", 0.0},
        {"Preview", false},
        {"SelectionColor", QVariant::fromValue(TColorFromBits(0xFF00000A))},
        {"ParentSelectionColor", true},
        {"Visible", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QVariant value = chart->property(c.Name);
        // Qt returns an invalid variant for an unknown property name, so a missing property stops
        // here instead of being reported as a wrong default.
        ASSERT_TRUE(value.isValid());
        EXPECT_EQ(value, c.Expected);
    }
    // For these properties the test checks just that they are published; indexOfProperty returns
    // -1 for a name that is not there.
    for (const char *name : {"Brush", "Pen", "Font", "Color", "Values", "Parent"}) {
        EXPECT_GE(chart->metaObject()->indexOfProperty(name), 0) << name;
    }
    // The generic chart's values have a single number, whereas the line charts use a list with X
    // and Y.
    EXPECT_EQ(chart->Values()->DimensionCount(), 1);
    EXPECT_TRUE(chart->setProperty("Caption", QStringLiteral("Sales")));
    EXPECT_EQ(chart->Caption(), QStringLiteral("Sales"));
}

TEST(GenericChart, SampleValuesAreNotStreamed)
{
    auto chart = CreateUnique<TLxLineChart>(nullptr);
    chart->SetPreview(true);
    ASSERT_EQ(chart->Values()->Count(), 5);
    EXPECT_FALSE(SaveToJsonObject(*chart).contains(QStringLiteral("Values")));
    // Adding a value ends the preview, and from then on the value list counts as real data and is
    // written.
    chart->Values()->Add(500, 1);
    EXPECT_TRUE(SaveToJsonObject(*chart).contains(QStringLiteral("Values")));
}

TEST(GenericChart, ChartOnAPanelStreamsWithoutItsPanel)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxAreaChart>(panel.get());
    chart->SetLineStyle(lsStairStep);
    // Declared outside the macro because the assignment happens inside it and the result is needed
    // afterwards.
    QJsonObject saved;
    ASSERT_NO_THROW(saved = SaveToJsonObject(*chart));
    EXPECT_FALSE(saved.contains(QStringLiteral("Parent")));
    EXPECT_EQ(saved.value(QStringLiteral("LineStyle")).toString(), QStringLiteral("lsStairStep"));
}

TEST(LineChartStreaming, RoundTripKeepsStyleAndPen)
{
    auto source = CreateUnique<TLxLineChart>(nullptr);
    source->SetLineStyle(lsStairStepInverted);
    source->SetCaption(QStringLiteral("Flow"));
    const QJsonObject saved = SaveToJsonObject(*source);
    const QJsonObject pen = saved.value(QStringLiteral("Pen")).toObject();
    // The width still has the line pen's default of 2, so it is left out of the saved object. The
    // loaded chart gets its 2 from its own constructor.
    EXPECT_FALSE(pen.contains(QStringLiteral("Width")));
    EXPECT_EQ(saved.value(QStringLiteral("LineStyle")).toString(), QStringLiteral("lsStairStepInverted"));

    auto target = CreateUnique<TLxLineChart>(nullptr);
    LoadFromJsonObject(*target, saved);
    EXPECT_EQ(target->LineStyle(), lsStairStepInverted);
    EXPECT_EQ(target->Caption(), QStringLiteral("Flow"));
    EXPECT_EQ(target->Pen()->Width(), 2);
    EXPECT_EQ(target->Enabled(), TBasicCharts{bcLine});

    // Once the width differs from the default it has to be written, which shows that the omission
    // above depends on the value.
    source->Pen()->SetWidth(3);
    EXPECT_EQ(SaveToJsonObject(*source).value(QStringLiteral("Pen")).toObject().value(QStringLiteral("Width")).toInt(), 3);
}

#include "LineChartTest.moc"
