#include "LxGraphics.h"
#include "PixelImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace lx;

namespace {

const std::vector<TPoint> Zigzag = {{10, 100}, {60, 20}, {110, 160}, {160, 40}, {190, 120}};

double Gap(const TPoint &A, const TPoint &B)
{
    return std::hypot(double(B.X - A.X), double(B.Y - A.Y));
}

double LargestGap(const std::vector<TPoint> &Curve)
{
    double largest = 0;
    for (size_t i = 1; i < Curve.size(); ++i)
        largest = std::max(largest, Gap(Curve[i - 1], Curve[i]));
    return largest;
}

struct TCurveCase
{
    bool Approximation;
    bool Closed;
};

class BezierCurveTest : public ::testing::TestWithParam<TCurveCase>
{
};

} // namespace

TEST_P(BezierCurveTest, PointsAreAtMostStepApart)
{
    const TCurveCase c = GetParam();
    for (int step : {1, 3, 10}) {
        const auto curve = BezierPolygonPoints(Zigzag, c.Approximation, c.Closed, step);
        ASSERT_GE(curve.size(), 2u);
        // Rounding to pixels may add up to a pixel's diagonal.
        EXPECT_LE(LargestGap(curve), step + std::sqrt(2.0)) << step;
    }
}

TEST_P(BezierCurveTest, StartsAtTheFirstPointAndEndsWhereTheCurveEnds)
{
    const TCurveCase c = GetParam();
    const auto curve = BezierPolygonPoints(Zigzag, c.Approximation, c.Closed, 2);
    if (!c.Approximation) {
        EXPECT_EQ(curve.front(), Zigzag.front());
    }
    if (c.Closed) {
        EXPECT_LE(Gap(curve.back(), curve.front()), 2 + std::sqrt(2.0));
    }
    else
        EXPECT_EQ(curve.back(), Zigzag.back());
}

INSTANTIATE_TEST_SUITE_P(AllKinds, BezierCurveTest,
                         ::testing::Values(TCurveCase{false, false}, TCurveCase{false, true},
                                           TCurveCase{true, false}, TCurveCase{true, true}));

TEST(BezierPolygonPoints, InterpolatingPassesThroughEveryPointInOrder)
{
    const auto curve = BezierPolygonPoints(Zigzag, false, false, 4);
    auto at = curve.begin();
    for (const TPoint &p : Zigzag) {
        at = std::find(at, curve.end(), p);
        ASSERT_NE(at, curve.end()) << p.X << "," << p.Y;
    }
}

TEST(BezierPolygonPoints, ApproximatingStartsAtTheFirstPointAndStaysInTheHull)
{
    const auto curve = BezierPolygonPoints(Zigzag, true, false, 2);
    EXPECT_EQ(curve.front(), Zigzag.front());
    for (const TPoint &p : curve) {
        EXPECT_GE(p.X, 10);
        EXPECT_LE(p.X, 190);
        EXPECT_GE(p.Y, 20);
        EXPECT_LE(p.Y, 160);
    }
    // It smooths the corners instead of touching them.
    EXPECT_EQ(std::find(curve.begin(), curve.end(), TPoint(60, 20)), curve.end());
}

TEST(BezierPolygonPoints, StraightPointsGiveAStraightLine)
{
    const std::vector<TPoint> line = {{0, 50}, {50, 50}, {100, 50}};
    for (bool approximation : {false, true})
        for (const TPoint &p : BezierPolygonPoints(line, approximation, false, 5)) {
            EXPECT_EQ(p.Y, 50);
        }
}

TEST(BezierPolygonPoints, FewPointsAndOddStepsDoNotFail)
{
    EXPECT_TRUE(BezierPolygonPoints({}, false, false, 1).empty());
    const std::vector<TPoint> one = {{5, 5}};
    EXPECT_EQ(BezierPolygonPoints(one, true, true, 1), one);
    for (int step : {0, -7}) {
        EXPECT_LE(LargestGap(BezierPolygonPoints(Zigzag, false, false, step)), 1 + std::sqrt(2.0));
    }
    const std::vector<TPoint> same = {{7, 7}, {7, 7}, {7, 7}};
    for (const TPoint &p : BezierPolygonPoints(same, false, true, 1)) {
        EXPECT_EQ(p, TPoint(7, 7));
    }
}

TEST(DrawBezierPolygon, DrawsTheCurveWithThePen)
{
    TPixelImage image;
    image.Canvas()->Pen()->SetColor(clBlue);
    DrawBezierPolygon(image.Canvas(), Zigzag, false, false, 2);
    EXPECT_GT(image.CountColor(clBlue), 200);
    EXPECT_EQ(image.Pixel(60, 20), clBlue);
    TPixelImage empty;
    const std::vector<TPoint> one = {{5, 5}};
    DrawBezierPolygon(empty.Canvas(), one, false, false, 2);
    DrawBezierPolygon(nullptr, Zigzag, false, false, 2);
    EXPECT_TRUE(empty.AllWhite());
}
