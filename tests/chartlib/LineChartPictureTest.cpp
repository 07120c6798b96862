// A line or area chart of one look draws the same picture whether it walks every value or
// reduces the values a pixel column at a time.

#include "LineChartTestSupport.h"
#include "LinePathTestSupport.h"

#include "LxCharts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace lx;
using namespace lx::test;

namespace {

constexpr TColor Ink = RGB(30, 60, 200);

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
    double xMin = INFINITY, xMax = -INFINITY, yMin = INFINITY, yMax = -INFINITY;
    for (int i = 0; i < D.Count(); ++i) {
        const double x = D.X[size_t(i)], y = D.Y[size_t(i)];
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        xMin = std::min(xMin, x), xMax = std::max(xMax, x);
        yMin = std::min(yMin, y), yMax = std::max(yMax, y);
    }
    const double margin = (yMax - yMin) * 0.2;
    Scene.SetRange(xMin, xMax, yMin - margin, yMax + margin);
}

TLineData GapsWithoutLonePoints()
{
    TLineData d = WithGaps(20000);
    d.Y[101] = NAN;
    return d;
}

struct TLook
{
    TLineChartStyle Style;
    TBasicCharts Parts;
    int PenWidth;
};

std::string Describe(const TLineData &D, const TLook &L, double ZoomStart)
{
    return D.Name + ", style " + std::to_string(int(L.Style)) + ", parts " +
           std::to_string(L.Parts.ToInt()) + ", pen " + std::to_string(L.PenWidth) +
           ", zoom from " + std::to_string(ZoomStart);
}

} // namespace

TEST(LineChartPicture, ReducedPathDrawsThePictureOfEverySegment)
{
    const TLineData sets[] = {RandomWalk(20000), NoisySine(8000), RepeatedX(3000), Steps(6000),
                              Sparse(40), GapsWithoutLonePoints()};
    const TLook looks[] = {{lsStraight, {bcLine}, 2},          {lsStraight, {bcLine}, 1},
                           {lsStairStep, {bcLine}, 2},         {lsStairStepInverted, {bcLine}, 1},
                           {lsStraight, {bcArea}, 2},          {lsStairStep, {bcArea}, 1},
                           {lsStairStepInverted, {bcArea}, 2}, {lsStraight, {bcLine, bcArea}, 1}};
    for (const TLineData &d : sets) {
        TLineChartScene<TLxCustomLineChart> scene(320, 200);
        scene.Plain(Ink);
        scene.Chart->Brush()->SetColor(RGB(160, 200, 240));
        Fill(scene.Chart, d);
        FitAxes(scene, d);
        // The whole range, a tenth and a hundredth of it.
        const double zooms[][2] = {{0, 1}, {0.4, 0.5}, {0.43, 0.44}};
        for (const auto &zoom : zooms) {
            const bool zoomed = zoom[1] - zoom[0] < 1;
            if (zoomed) {
                const double lo = d.X.front(), hi = d.X.back();
                scene.Panel->BottomAxis()->SetZoomMinimum(lo + (hi - lo) * zoom[0]);
                scene.Panel->BottomAxis()->SetZoomMaximum(lo + (hi - lo) * zoom[1]);
                ASSERT_TRUE(scene.Panel->BottomAxis()->Zooming());
                EXPECT_GT(scene.Chart->FirstIndex(), 0);
            }
            for (const TLook &look : looks) {
                SCOPED_TRACE(Describe(d, look, zoom[0]));
                scene.Chart->SetLineStyle(look.Style);
                scene.Chart->SetEnabled(look.Parts);
                scene.Chart->Pen()->SetWidth(look.PenWidth);
                scene.Chart->SetAllowReduced(false);
                const QImage plain = scene.Draw().Image().copy();
                EXPECT_FALSE(scene.Chart->DrewReduced());
                scene.Chart->SetAllowReduced(true);
                const QImage reduced = scene.Draw().Image().copy();
                EXPECT_TRUE(scene.Chart->DrewReduced());
                const TImageDifference diff = Compare(plain, reduced);
                EXPECT_GT(diff.Inked, 0);
                EXPECT_EQ(diff.Pixels, 0) << "of " << diff.Inked << " inked";
            }
        }
    }
}

TEST(LineChartPicture, ValuesThatLookDifferentTakeTheSegmentWalk)
{
    TLineChartScene<TLxCustomLineChart> scene;
    scene.Plain(Ink);
    scene.Chart->SetEnabled({bcLine});
    for (int i = 0; i <= 10; ++i)
        scene.Chart->Values()->Add(i * 10, 50 + i % 3 * 10);
    scene.Draw();
    EXPECT_TRUE(scene.Chart->DrewReduced());

    scene.Chart->Values()->Items(4)->SetSelected(true);
    scene.Draw();
    EXPECT_FALSE(scene.Chart->DrewReduced());
    scene.Chart->Values()->Items(4)->SetSelected(false);

    scene.Chart->Values()->Items(5)->SetVisible(false);
    scene.Draw();
    EXPECT_FALSE(scene.Chart->DrewReduced());
    scene.Chart->Values()->Items(5)->SetVisible(true);

    TChartOptions options = scene.Chart->Options();
    options.Include(coLabelEachPoint);
    scene.Chart->SetOptions(options);
    scene.Draw();
    EXPECT_TRUE(scene.Chart->DrewReduced()) << "no caption, no label text";
    scene.Chart->Values()->Items(2)->SetCaption(QStringLiteral("peak"));
    scene.Draw();
    EXPECT_FALSE(scene.Chart->DrewReduced());
    scene.Chart->Values()->Items(2)->SetCaption(QString());

    options.Include(coColorEachPoint);
    scene.Chart->SetOptions(options);
    scene.Draw();
    EXPECT_FALSE(scene.Chart->DrewReduced()) << "each value has its palette colour";
    for (int i = 0; i <= 10; ++i)
        scene.Chart->Values()->Items(i)->SetColor(Ink);
    scene.Draw();
    EXPECT_TRUE(scene.Chart->DrewReduced());
}

TEST(LineChartPicture, LabelsWithoutTextLeaveThePictureAsTheReducedPathDrawsIt)
{
    for (bool area : {false, true}) {
        TLineChartScene<TLxCustomLineChart> scene;
        scene.Plain(Ink);
        scene.Chart->SetEnabled(area ? TBasicCharts{bcArea} : TBasicCharts{bcLine});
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
            for (double &y : d.Y)
                y = std::exp(3 * y);
            d.Y[1000] = 0;  // no logarithm: whatever the axis makes of it, both ways alike
            d.Y[2000] = -5;
            Fill(scene.Chart, d);
            scene.SetRange(d.X.front(), d.X.back(), 0.01, 30);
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
