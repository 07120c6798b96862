// The line path draws the picture of the plain way (every point mapped through the axes and
// drawn as a polyline), pixel for pixel without antialiasing.

#include "LinePathTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lx;
using namespace lx::test;

namespace {

constexpr int W = 400;
constexpr int H = 300;

struct TZoom
{
    const char *Name;
    double Start;
    double Share;
};

const TZoom Zooms[] = {{"full", 0, 1}, {"1 % in the middle", 0.43, 0.01}, {"10 % at the start", 0, 0.1}};

const TLineChartStyle Styles[] = {lsStraight, lsStairStep, lsStairStepInverted};

std::vector<TLineData> DataSets()
{
    return {RandomWalk(30000), NoisySine(10000), RepeatedX(4000), Steps(8000), Sparse(60),
            WithGaps(20000), Descending(RandomWalk(20000, 7))};
}

void ExpectSamePicture(const TLineData &D, const TLineAxes &Axes, const TLineLook &Look,
                       TLxXOrder Order = TLxXOrder::Detect)
{
    const QImage plain = DrawPlainLines(D, Axes, W, H, Look);
    const QImage fast = DrawPathLines(D, Axes, W, H, Look, Order);
    const TImageDifference d = Compare(plain, fast);
    EXPECT_GT(d.Inked, 0);
    EXPECT_EQ(d.Pixels, 0) << "of " << d.Inked << " inked";
}

std::string Describe(const TLineData &D, const TZoom &Z, const TLineLook &Look)
{
    return D.Name + ", " + Z.Name + ", pen " + std::to_string(Look.PenWidth) + ", style " +
           std::to_string(int(Look.Style));
}

} // namespace

TEST(LinePathPicture, SameAsEveryPointWithoutAntialiasing)
{
    for (const TLineData &d : DataSets()) {
        TLineAxes axes(d);
        for (const TZoom &z : Zooms) {
            axes.ZoomX(z.Start, z.Share);
            for (int pen : {1, 2})
                for (TLineChartStyle style : Styles) {
                    const TLineLook look{pen, false, style};
                    SCOPED_TRACE(Describe(d, z, look));
                    ExpectSamePicture(d, axes, look);
                }
        }
    }
}

TEST(LinePathPicture, SameWhenToldTheOrderOrScanningEveryPoint)
{
    const TLineData d = RandomWalk(50000);
    TLineAxes axes(d);
    for (TLxXOrder order : {TLxXOrder::Monotonic, TLxXOrder::Unordered}) {
        SCOPED_TRACE(int(order));
        ExpectSamePicture(d, axes, {1, false, lsStraight}, order);
        axes.ZoomX(0.5, 0.02);
        ExpectSamePicture(d, axes, {2, false, lsStairStep}, order);
        axes.X->Unzoom();
    }
}

TEST(LinePathPicture, UnorderedXIsDrawnPointByPoint)
{
    TLineData d = RandomWalk(20000);
    std::mt19937 random(9);
    std::uniform_real_distribution<double> x(0, 1000);
    for (double &v : d.X)
        v = x(random);
    const TLineAxes axes(d);
    TLxLinePath path;
    BuildPath(path, d, axes, W, H, {});
    EXPECT_FALSE(path.UsedColumnRuns());
    ExpectSamePicture(d, axes, {1, false, lsStraight});
}

TEST(LinePathPicture, SameOnLogarithmicAndShapedAxes)
{
    const TLineData d = Positive(RandomWalk(40000, 11));
    TLineAxes axes(d);
    axes.Y->SetOptions(axes.Y->Options() + axLogarithmic);
    for (TLxLogarithmicType type : {ltCompressRight, ltCompressLeft, ltFishEye, ltHourGlass}) {
        axes.Y->SetLogarithmicType(type);
        SCOPED_TRACE(int(type));
        ExpectSamePicture(d, axes, {1, false, lsStraight});
        ExpectSamePicture(d, axes, {2, false, lsStairStep});
    }
    axes.X->SetOptions(axes.X->Options() + axLogarithmic);
    axes.ZoomX(0.2, 0.05);
    ExpectSamePicture(d, axes, {1, false, lsStraight});
}

TEST(LinePathPicture, SameOnInvertedAxesAndPartSpans)
{
    const TLineData d = NoisySine(50000);
    TLineAxes axes(d);
    axes.X->SetOptions(axes.X->Options() + axInverted);
    ExpectSamePicture(d, axes, {1, false, lsStraight});
    axes.Y->SetOptions(axes.Y->Options() + axInverted);
    axes.X->SetStartPosition(20);
    axes.X->SetEndPosition(70);
    ExpectSamePicture(d, axes, {2, false, lsStairStepInverted});
}

TEST(LinePathPicture, AreaSameAsOnePolygonOfEveryPoint)
{
    for (const TLineData &d : {RandomWalk(40000), WithGaps(30000), Sparse(60), Steps(10000)}) {
        TLineAxes axes(d);
        for (const TZoom &z : Zooms) {
            axes.ZoomX(z.Start, z.Share);
            for (int pen : {1, 2})
                for (TLineChartStyle style : {lsStraight, lsStairStep}) {
                    const TLineLook look{pen, false, style};
                    SCOPED_TRACE(Describe(d, z, look));
                    for (int baseline : {H, H / 2}) {
                        const QImage plain = DrawPlainArea(d, axes, W, H, look, baseline);
                        const QImage fast = DrawPathArea(d, axes, W, H, look, baseline);
                        const TImageDifference diff = Compare(plain, fast);
                        EXPECT_GT(diff.Inked, 0);
                        EXPECT_EQ(diff.Pixels, 0) << "of " << diff.Inked << " inked";
                    }
                }
        }
    }
}

TEST(LinePathPicture, SmallRandomWalksOnFewColumns)
{
    // many points per column and every way of turning within a column, in runs short enough
    // to be mapped point by point and long enough to be searched in the values
    std::vector<std::pair<int, unsigned>> cases;
    for (int n = 3; n < 60; n += 3)
        for (unsigned seed = 1; seed < 60; ++seed)
            cases.emplace_back(n, seed);
    for (int n = 200; n <= 1000; n += 200)
        for (unsigned seed = 1; seed < 30; ++seed)
            cases.emplace_back(n, seed);
    for (const auto &[n, seed] : cases) {
        const TLineData d = RandomWalk(n, seed);
        const TLineAxes axes(d);
        for (int pen : {1, 2}) {
            const TLineLook look{pen, false, lsStraight};
            SCOPED_TRACE("n " + std::to_string(n) + ", seed " + std::to_string(seed) + ", pen " +
                         std::to_string(pen));
            const TImageDifference diff = Compare(DrawPlainLines(d, axes, 12, 40, look),
                                                  DrawPathLines(d, axes, 12, 40, look));
            EXPECT_EQ(diff.Pixels, 0);
        }
    }
}

// With antialiasing the plain way blends every overlapping stroke of a dense line, the path
// fewer of them: the same pixels carry ink, in tones that differ where the line is dense.
TEST(LinePathPicture, CloseWithAntialiasing)
{
    for (const TLineData &d : {RandomWalk(30000), NoisySine(20000), Sparse(60)}) {
        TLineAxes axes(d);
        for (int pen : {1, 2}) {
            const TLineLook look{pen, true, lsStraight};
            SCOPED_TRACE(d.Name + ", pen " + std::to_string(pen));
            const TImageDifference diff =
                Compare(DrawPlainLines(d, axes, W, H, look), DrawPathLines(d, axes, W, H, look));
            EXPECT_GT(diff.Inked, 0);
            EXPECT_EQ(diff.Footprint, 0);
            if (pen == 1) {
                EXPECT_LE(diff.MaxChannel, 64);
            }
        }
    }
}
