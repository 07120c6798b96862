// A line or area chart of one look draws the same picture whether it walks every value or
// reduces the values a pixel column at a time.

#include "LineChartTestSupport.h"
#include "LinePathTestSupport.h"

#include "LxCharts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using namespace lx;
using namespace lx::test;

namespace {

// One ink for line and outline; the brush gets a different colour in the tests that fill, so a
// wrong fill can't pass for a wrong line.
constexpr TColor Ink = RGB(30, 60, 200);

// Puts the data into the chart in its own order. Sorting is switched off first, so index i in the
// chart stays index i in D, which the tests rely on when they pick values by index.
void Fill(TLxCustomLineChart *Chart, const TLineData &D)
{
    TLx2DChartValues *values = Chart->Values();
    values->SetSorted(false);
    values->BeginUpdate();
    for (int i = 0; i < D.Count(); ++i)
        values->Add(D.X[size_t(i)], D.Y[size_t(i)]);
    values->EndUpdate();
}

// The range of the finite values, widened a little so that the line stays inside.
void FitAxes(TLineChartScene<TLxCustomLineChart> &Scene, const TLineData &D)
{
    // The limits start at the opposite infinities, so the first finite pair sets all four. D needs
    // at least one such pair; without one the range would stay upside down.
    double xMin = INFINITY, xMax = -INFINITY, yMin = INFINITY, yMax = -INFINITY;
    for (int i = 0; i < D.Count(); ++i) {
        const double x = D.X[size_t(i)], y = D.Y[size_t(i)];
        // A pair counts only when both numbers are finite: a NaN in Y also takes its X out of the
        // range.
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        xMin = std::min(xMin, x), xMax = std::max(xMax, x);
        yMin = std::min(yMin, y), yMax = std::max(yMax, y);
    }
    // Only Y is widened, by a fifth of its span on both sides: values from 0 to 10 give an axis
    // from -2 to 12. X runs exactly from the lowest to the highest value.
    const double margin = (yMax - yMin) * 0.2;
    Scene.SetRange(xMin, xMax, yMin - margin, yMax + margin);
}

// Adds one more gap, at index 101, to those of WithGaps. The name is left as it was, so a failure
// trace shows the name WithGaps gave.
TLineData GapsWithoutLonePoints()
{
    TLineData d = WithGaps(20000);
    d.Y[101] = NAN;
    return d;
}

// Gaps with values alone between them: at the start, at the end and all along.
TLineData LonePoints()
{
    TLineData d = WithGaps(20000);
    d.Name = "lone points";
    const int n = d.Count();
    // Blanks both neighbours of indexes 3, 1000, 1997 and so on. For i = 3 the values 2 and 4
    // become NaN, and 3 stands alone. Stopping before n - 1 keeps i + 1 inside the data.
    for (int i = 3; i < n - 1; i += 997)
        d.Y[size_t(i - 1)] = d.Y[size_t(i + 1)] = NAN;
    // With index 1 blank, the first value has no neighbour to join; blanking n - 2 below does the
    // same for the last one.
    d.Y[1] = NAN;
    d.Y[size_t(n - 2)] = NAN;
    return d;
}

// One way of drawing a chart. The tests set all three fields for each look, because the same scene
// is used again and would otherwise keep the settings of the look before.
struct TLook
{
    TLineChartStyle Style;
    TBasicCharts Parts;
    int PenWidth;
};

// Text for the failure trace. Style and parts appear as their numbers, and ZoomStart is the
// fraction of the X range at which the view begins, so 0.43 is printed as 0.430000.
std::string Describe(const TLineData &D, const TLook &L, double ZoomStart)
{
    return D.Name + ", style " + std::to_string(int(L.Style)) + ", parts " +
           std::to_string(L.Parts.ToInt()) + ", pen " + std::to_string(L.PenWidth) +
           ", zoom from " + std::to_string(ZoomStart);
}

} // namespace

// Draws each combination of data, zoom and look twice, once with reducing forbidden and once with
// it allowed, and demands that the two images agree in every pixel.
TEST(LineChartPicture, ReducedPathDrawsThePictureOfEverySegment)
{
    // The sets differ in what a pixel column has to hold: long runs, equal X values, level steps,
    // very few values, and gaps with or without single values between them.
    const TLineData sets[] = {RandomWalk(20000), NoisySine(8000), RepeatedX(3000), Steps(6000),
                              Sparse(40), GapsWithoutLonePoints(), LonePoints()};
    const TLook looks[] = {{lsStraight, {bcLine}, 2},          {lsStraight, {bcLine}, 1},
                           {lsStairStep, {bcLine}, 2},         {lsStairStepInverted, {bcLine}, 1},
                           {lsStraight, {bcArea}, 2},          {lsStairStep, {bcArea}, 1},
                           {lsStairStepInverted, {bcArea}, 2}, {lsStraight, {bcLine, bcArea}, 1},
                           {lsStraight, {bcLine}, 3}};
    for (const TLineData &d : sets) {
        TLineChartScene<TLxCustomLineChart> scene(320, 200);
        scene.Plain(Ink);
        scene.Chart->Brush()->SetColor(RGB(160, 200, 240));
        Fill(scene.Chart, d);
        FitAxes(scene, d);
        // The whole range, a tenth and a hundredth of it.
        const double zooms[][2] = {{0, 1}, {0.4, 0.5}, {0.43, 0.44}};
        // The whole range has to come first: it leaves the axis unzoomed, and nothing resets the
        // zoom once a later pass has set it.
        for (const auto &zoom : zooms) {
            const bool zoomed = zoom[1] - zoom[0] < 1;
            if (zoomed) {
                // The fractions are turned into axis values. With X from 0 to 1000, the pair 0.4
                // and 0.5 zooms to 400 up to 500.
                const double lo = d.X.front(), hi = d.X.back();
                scene.Panel->BottomAxis()->SetZoomMinimum(lo + (hi - lo) * zoom[0]);
                scene.Panel->BottomAxis()->SetZoomMaximum(lo + (hi - lo) * zoom[1]);
                ASSERT_TRUE(scene.Panel->BottomAxis()->Zooming());
                // A first index above 0 proves that the zoom cuts off values at the start, so both
                // ways of drawing have to begin in the middle of the data.
                EXPECT_GT(scene.Chart->FirstIndex(), 0);
            }
            for (const TLook &look : looks) {
                SCOPED_TRACE(Describe(d, look, zoom[0]));
                scene.Chart->SetLineStyle(look.Style);
                scene.Chart->SetEnabled(look.Parts);
                scene.Chart->Pen()->SetWidth(look.PenWidth);
                scene.Chart->SetAllowReduced(false);
                // copy() makes a deep copy, so the second drawing can't alter the image kept from
                // the first.
                const QImage plain = scene.Draw().Image().copy();
                // DrewReduced tells which way the last drawing went. Without this check and its
                // counterpart below, the test could compare one way with itself and still pass.
                EXPECT_FALSE(scene.Chart->DrewReduced());
                scene.Chart->SetAllowReduced(true);
                const QImage reduced = scene.Draw().Image().copy();
                EXPECT_TRUE(scene.Chart->DrewReduced());
                const TImageDifference diff = Compare(plain, reduced);
                // Two blank pictures would also be equal, so something must have been drawn.
                EXPECT_GT(diff.Inked, 0);
                EXPECT_EQ(diff.Pixels, 0) << "of " << diff.Inked << " inked";
            }
        }
    }
}

// Mixes values that need drawing by themselves into data that can be reduced. The pictures must
// match in all cases, even where the chart is expected to give up reducing.
TEST(LineChartPicture, ValuesOfTheirOwnLookAreDrawnOnTheirOwnBetweenReducedRuns)
{
    struct TCase
    {
        const char *Name;
        std::function<void(TLxCustomLineChart *)> Change;
        // What DrewReduced must report once reducing is allowed: true if stretches between the
        // special values can still be reduced, false if the chart has to walk all values.
        bool Reduced;
        bool Gaps = true; // gaps join values of different looks into runs
    };
    const TCase cases[] = {
        {"selected values", [](TLxCustomLineChart *C) {
             // Selects indexes 7, 404, 801 and so on, single values far enough apart to leave long
             // plain stretches between them.
             C->SetSelectionColor(RGB(250, 140, 0));
             for (int i = 7; i < C->Values()->Count(); i += 397)
                 C->Values()->Items(i)->SetSelected(true);
         }, true},
        {"hidden values", [](TLxCustomLineChart *C) {
             for (int i = 3; i < C->Values()->Count(); i += 211)
                 C->Values()->Items(i)->SetVisible(false);
         }, true},
        {"captions with labels", [](TLxCustomLineChart *C) {
             // Only indexes 50, 1550, 3050 and so on get a caption. The label option alone doesn't
             // rule out reducing, as the other values have no text to draw.
             C->SetOptions({coLabelEachPoint});
             for (int i = 50; i < C->Values()->Count(); i += 1500)
                 C->Values()->Items(i)->SetCaption(QStringLiteral("peak"));
         }, true},
        {"colours changing now and then", [](TLxCustomLineChart *C) {
             // The colour changes after 700 values: 0 to 699 are red, 700 to 1399 green, 1400 to
             // 2099 blue, then red again. The long runs of one colour can still be reduced.
             C->SetOptions({coColorEachPoint});
             const TColor colours[] = {RGB(200, 0, 0), RGB(0, 150, 0), RGB(0, 0, 200)};
             for (int i = 0; i < C->Values()->Count(); ++i)
                 C->Values()->Items(i)->SetColor(colours[i / 700 % 3]);
         }, true},
        {"a palette colour each", [](TLxCustomLineChart *C) { C->SetOptions({coColorEachPoint}); }, false, false},
        {"value labels", [](TLxCustomLineChart *C) {
             // In contrast to the captions above, this label style gives the values a text of
             // their own, so no reducing is expected.
             C->SetOptions({coLabelEachPoint});
             C->SetValueLabelStyle(ltsValue);
         }, false},
    };
    const TLook looks[] = {{lsStraight, {bcLine}, 2}, {lsStairStep, {bcLine}, 1},
                           {lsStraight, {bcArea}, 1}, {lsStairStepInverted, {bcArea}, 2}};
    for (const TCase &c : cases) {
        TLineChartScene<TLxCustomLineChart> scene(320, 200);
        scene.Plain(Ink);
        scene.Chart->Brush()->SetColor(RGB(160, 200, 240));
        const TLineData d = c.Gaps ? GapsWithoutLonePoints() : RandomWalk(8000);
        Fill(scene.Chart, d);
        FitAxes(scene, d);
        // The change comes after filling, since it works on existing items, and once per scene:
        // the looks below all draw the same changed values.
        c.Change(scene.Chart);
        for (const TLook &look : looks) {
            SCOPED_TRACE(std::string(c.Name) + ", " + Describe(d, look, 0));
            scene.Chart->SetLineStyle(look.Style);
            scene.Chart->SetEnabled(look.Parts);
            scene.Chart->Pen()->SetWidth(look.PenWidth);
            scene.Chart->SetAllowReduced(false);
            const QImage plain = scene.Draw().Image().copy();
            scene.Chart->SetAllowReduced(true);
            const QImage reduced = scene.Draw().Image().copy();
            EXPECT_EQ(scene.Chart->DrewReduced(), c.Reduced);
            const TImageDifference diff = Compare(plain, reduced);
            EXPECT_GT(diff.Inked, 0);
            EXPECT_EQ(diff.Pixels, 0) << "of " << diff.Inked << " inked";
        }
    }
}

TEST(LineChartPicture, LoneValuesAndShortRunsKeepTheirLook)
{
    // Values alone between gaps (also first and last), two values of one look, and with or
    // without a selected value next to a gap.
    TLineChartScene<TLxCustomLineChart> scene;
    scene.Plain(Ink);
    scene.Chart->SetSelectionColor(RGB(250, 140, 0));
    // The NaNs leave index 0, 2 and 11 alone, 4 and 5 as a pair, and 7 to 9 as a run of three. X
    // is nine times the index, from 0 to 99.
    const double ys[] = {20, NAN, 60, NAN, 40, 70, NAN, 30, 80, 50, NAN, 90};
    for (int i = 0; i < 12; ++i)
        scene.Chart->Values()->Add(i * 9, ys[i]);
    for (const auto &[selected, area] : {std::pair{true, false}, {true, true}, {false, false}, {false, true}}) {
        SCOPED_TRACE(std::to_string(selected) + std::to_string(area));
        // Index 7 comes right after a gap, so its own look begins a run. The flag is set in both
        // directions because the scene is shared by the four passes.
        scene.Chart->Values()->Items(7)->SetSelected(selected);
        scene.Chart->SetEnabled(area ? TBasicCharts{bcArea} : TBasicCharts{bcLine});
        scene.Chart->SetAllowReduced(false);
        const QImage plain = scene.Draw().Image().copy();
        scene.Chart->SetAllowReduced(true);
        const QImage reduced = scene.Draw().Image().copy();
        EXPECT_TRUE(scene.Chart->DrewReduced());
        EXPECT_EQ(Compare(plain, reduced).Pixels, 0);
        // The lone value at index 2 still shows as the area's edge (a line of no length
        // draws nothing).
        if (area) {
            // Index 2 lies at X 18 and Y 60; Y 30 is halfway down from it to zero, where only the
            // vertical edge of the area can leave ink.
            EXPECT_GT(scene.InkNear(scene.PixelOf(18, 30), 1), 0);
        }
    }
}

TEST(LineChartPicture, LabelsWithoutTextLeaveThePictureAsTheReducedPathDrawsIt)
{
    for (bool area : {false, true}) {
        TLineChartScene<TLxCustomLineChart> scene;
        scene.Plain(Ink);
        scene.Chart->SetEnabled(area ? TBasicCharts{bcArea} : TBasicCharts{bcLine});
        // The option asks for labels, but the values are added without captions, so under the
        // default caption style there is no text and reducing stays possible.
        scene.Chart->SetOptions({coLabelEachPoint});
        const TLineData d = RandomWalk(3000, 11);
        Fill(scene.Chart, d);
        FitAxes(scene, d);
        scene.Chart->SetAllowReduced(false);
        const QImage plain = scene.Draw().Image().copy();
        scene.Chart->SetAllowReduced(true);
        const QImage reduced = scene.Draw().Image().copy();
        ASSERT_TRUE(scene.Chart->DrewReduced());
        EXPECT_EQ(Compare(plain, reduced).Pixels, 0) << area;
    }
}

TEST(LineChartPicture, InvertedAndLogarithmicAxesDrawTheSamePictureBothWays)
{
    const TAxisOptions shapes[] = {{axInverted}, {axLogarithmic}, {axLogarithmic, axInverted}};
    for (const TAxisOptions &shape : shapes) {
        for (bool area : {false, true}) {
            TLineChartScene<TLxCustomLineChart> scene(240, 160);
            scene.Plain(Ink);
            scene.Chart->SetEnabled(area ? TBasicCharts{bcArea} : TBasicCharts{bcLine});
            TLineData d = NoisySine(5000);
            // The exponential makes the values positive for the logarithmic axis. A sine value of
            // 1 becomes about 20.1 and -1 about 0.05, both inside the axis range of 0.01 to 30.
            for (double &y : d.Y)
                y = std::exp(3 * y);
            d.Y[1000] = 0;  // no logarithm: whatever the axis makes of it, both ways alike
            d.Y[2000] = -5;
            Fill(scene.Chart, d);
            scene.SetRange(d.X.front(), d.X.back(), 0.01, 30);
            // The options are added to what the axes already have, and both axes get them, so X is
            // inverted or logarithmic along with Y.
            for (TLxChartAxis *axis : {scene.Panel->BottomAxis(), scene.Panel->LeftAxis()})
                axis->SetOptions(axis->Options() + shape);
            SCOPED_TRACE(shape.ToInt());
            SCOPED_TRACE(area);
            scene.Chart->SetAllowReduced(false);
            const QImage plain = scene.Draw().Image().copy();
            scene.Chart->SetAllowReduced(true);
            const QImage reduced = scene.Draw().Image().copy();
            ASSERT_TRUE(scene.Chart->DrewReduced());
            const TImageDifference diff = Compare(plain, reduced);
            EXPECT_GT(diff.Inked, 0);
            EXPECT_EQ(diff.Pixels, 0);
        }
    }
}

// A large chart's reduced drawing reads a copy of the numbers; after every kind of change the
// picture is that of the values as they are now, also in a zoomed view and with an offset.
TEST(LineChartPicture, ChangedValuesAreDrawnAsTheyAreNow)
{
    struct TCase
    {
        const char *Name;
        std::function<void(TLxCustomLineChart *)> Change;
    };
    // The new Y values of 1e3 and -1e3 stand far out from their neighbours but inside the axis
    // range of -1200 to 1200, so a drawing of old numbers would differ visibly.
    const TCase cases[] = {
        {"a number changed", [](TLxCustomLineChart *C) { C->Values()->Items(9000)->SetValue(1, 1e3); }},
        {"an X moved in sorted values", [](TLxCustomLineChart *C) {
             // Sorting is switched on before X is written, so the new X of 9500.5 also calls for a
             // new place in the list, not just a new number.
             C->Values()->SetSorted(true);
             C->Values()->Items(100)->SetValue(0, 9500.5);
         }},
        {"a value added", [](TLxCustomLineChart *C) { C->Values()->Add(20500, -1e3); }},
        {"a value deleted", [](TLxCustomLineChart *C) { C->Values()->Delete(9500); }},
        {"a value exchanged", [](TLxCustomLineChart *C) { C->Values()->Exchange(200, 9800); }},
        {"a value assigned", [](TLxCustomLineChart *C) {
             // The source value belongs to a separate list that is gone before the next drawing.
             TLx2DChartValues other(nullptr);
             C->Values()->Items(9100)->Assign(other.Add(9100, 1e3));
         }},
        {"changed inside an update bracket", [](TLxCustomLineChart *C) {
             C->Values()->BeginUpdate();
             C->Values()->Items(9200)->SetValue(1, -1e3);
             C->Values()->EndUpdate();
         }},
        {"a vertical offset", [](TLxCustomLineChart *C) {
             // No value is touched here. The chart's own settings change, and they alter where the
             // same numbers are drawn.
             C->SetOptions(C->Options() + coUseVerticalOffset);
             C->SetStacking(true, 40);
         }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TLineChartScene<TLxCustomLineChart> scene(320, 200);
        scene.Plain(Ink);
        const TLineData d = RandomWalk(20000);
        Fill(scene.Chart, d);
        scene.Chart->SetEnabled({bcLine});
        scene.SetRange(d.X.front(), d.X.back(), -1200, 1200);
        // This first drawing is needed: it takes the reduced way with the old values, so the
        // change that follows has something to make out of date.
        scene.Draw();
        ASSERT_TRUE(scene.Chart->DrewReduced());
        c.Change(scene.Chart);
        // A tenth of the range with the copy out of date, then again (the values stayed the
        // same since the last drawing: the copy is made), the whole range, a tenth once more.
        const double tenth = d.X.back() * 0.1;
        // The 600 beyond the last X makes room for the added value: with a last X of 19999 the
        // view ends at 20599, past 20500.
        for (const double zoomMaximum : {tenth, tenth, d.X.back() + 600, tenth}) {
            scene.Panel->BottomAxis()->SetZoomMinimum(0);
            scene.Panel->BottomAxis()->SetZoomMaximum(zoomMaximum);
            // Here the reduced picture is drawn first, unlike in the tests above, so that nothing
            // is drawn between the change and the reduced drawing under test.
            const QImage reduced = scene.Draw().Image().copy();
            scene.Chart->SetAllowReduced(false);
            const QImage plain = scene.Draw().Image().copy();
            scene.Chart->SetAllowReduced(true);
            const TImageDifference diff = Compare(plain, reduced);
            EXPECT_GT(diff.Inked, 0);
            EXPECT_EQ(diff.Pixels, 0) << "zoomed to " << zoomMaximum;
        }
    }
}
