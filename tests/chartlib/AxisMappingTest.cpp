#include "AxisTestSupport.h"
#include "TLxAxisMapping.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lx;
using lx::test::SetUpScale;

namespace {

const TLxPixelExtent Extent100{0, 100};

class AxisMappingTest : public ::testing::Test
{
protected:
    void Arrange(TLxChartAxisLocation Location, TAxisOptions Options, double Min, double Max)
    {
        SetUpScale(scale, Location, Options, Min, Max);
    }

    TLxAxisScale scale;
    TLxAxisMapping mapping{scale};
};

} // namespace

TEST_F(AxisMappingTest, LinearMappingByLocation)
{
    struct Row {
        TLxChartAxisLocation location;
        TAxisOptions options;
        double value;
        int pixel;
    };
    const Row rows[] = {
        {caBottom, {}, 5, 50},   {caBottom, {}, 0, 0},     {caBottom, {}, 10, 100},
        {caLeft, {}, 5, 50},     {caLeft, {}, 10, 0},      {caLeft, {}, 0, 100},
        {caLeft, {axInverted}, 10, 100}, {caTop, {axInverted}, 10, 0},
        {caBottom, {}, 20, 200}, {caBottom, {}, -10, -100}, // outside the range: not clamped
    };
    for (const Row &row : rows) {
        Arrange(row.location, row.options, 0, 10);
        EXPECT_EQ(mapping.AxisToPixel(row.value, Extent100), row.pixel)
            << row.location << " " << row.value;
    }
}

TEST_F(AxisMappingTest, PositionsNarrowTheSpan)
{
    Arrange(caBottom, {}, 0, 10);
    scale.SetStartPosition(20);
    scale.SetEndPosition(80);
    EXPECT_EQ(mapping.AxisToPixel(0, Extent100), 20);
    EXPECT_EQ(mapping.AxisToPixel(10, Extent100), 80);
    EXPECT_EQ(mapping.AxisToPixel(5, Extent100), 50);
}

TEST_F(AxisMappingTest, RoundingTakesHalvesToEven)
{
    Arrange(caBottom, {}, 0, 8);
    // 1 / 8 of 100 pixels is 12.5, 3 / 8 is 37.5
    EXPECT_EQ(mapping.AxisToPixel(1, Extent100), 12);
    EXPECT_EQ(mapping.AxisToPixel(3, Extent100), 38);
}

// Positions that put a span end on an exact half pixel: the half goes to even as any other
// rounding does, although a percentage such as 0.7 has no exact double.
TEST_F(AxisMappingTest, SpanEndsOnAHalfPixelRoundToEven)
{
    struct Row {
        int length;
        int position;
        int pixel;
    };
    const Row rows[] = {{45, 70, 32}, {75, 14, 10}, {85, 70, 60}, {110, 55, 60}, {1365, 70, 956}};
    for (const Row &row : rows) {
        const TLxPixelExtent extent{0, row.length};
        Arrange(caBottom, {}, 0, 10);
        scale.SetEndPosition(row.position);
        EXPECT_EQ(mapping.AxisToPixel(10, extent), row.pixel) << row.length << " " << row.position;
        scale.SetEndPosition(100);
        scale.SetStartPosition(row.position);
        EXPECT_EQ(mapping.AxisToPixel(0, extent), row.pixel) << row.length << " " << row.position;
    }
}

// The ends of the span give the ends of the range exactly, also where the mapping mirrors a
// value inside the range (vertical axes, compress-left shapes) and Min + Max - Max is not Min.
TEST_F(AxisMappingTest, SpanEndsGiveTheRangeEndsExactly)
{
    const double min = 3.0900743065049516, max = 6.5450371532524763;
    ASSERT_NE(min + max - max, min); // the range this test needs
    struct Row {
        TLxChartAxisLocation location;
        TAxisOptions options;
        TLxLogarithmicType type;
    };
    const Row rows[] = {
        {caLeft, {}, ltCompressRight},
        {caBottom, {axInverted}, ltCompressRight},
        {caBottom, {axLogarithmic}, ltCompressLeft},
        {caLeft, {axLogarithmic}, ltCompressRight},
        {caLeft, {axLogarithmic}, ltCompressLeft},
        {caBottom, {axLogarithmic, axInverted}, ltCompressLeft},
    };
    for (const Row &row : rows) {
        Arrange(row.location, row.options, min, max);
        scale.SetLogarithmicType(row.type);
        const double atLo = mapping.PixelToAxis(0, Extent100, false);
        const double atHi = mapping.PixelToAxis(100, Extent100, false);
        const bool lowAtLo = (row.location == caLeft) == row.options.Contains(axInverted);
        EXPECT_EQ(atLo, lowAtLo ? min : max) << row.location << " " << row.type;
        EXPECT_EQ(atHi, lowAtLo ? max : min) << row.location << " " << row.type;
    }
}

TEST_F(AxisMappingTest, PixelsOutsideTheSpanGiveTheRangeEnds)
{
    for (const TLxChartAxisLocation location : {caBottom, caLeft}) {
        for (const TAxisOptions options : {TAxisOptions{}, TAxisOptions{axLogarithmic}}) {
            Arrange(location, options, 2, 12);
            scale.SetStartPosition(10);
            scale.SetEndPosition(90);
            const double low = mapping.PixelToAxis(-50, Extent100, false);
            const double high = mapping.PixelToAxis(150, Extent100, false);
            if (location == caBottom) {
                EXPECT_EQ(low, 2);
                EXPECT_EQ(high, 12);
            } else { // larger values lie higher on the screen
                EXPECT_EQ(low, 12);
                EXPECT_EQ(high, 2);
            }
        }
    }
}

TEST_F(AxisMappingTest, UseFullRangeConvertsOverMinimumToMaximum)
{
    Arrange(caBottom, {}, 0, 100);
    scale.Zoom(20, 40);
    EXPECT_DOUBLE_EQ(mapping.PixelToAxis(50, Extent100, false), 30);
    EXPECT_DOUBLE_EQ(mapping.PixelToAxis(50, Extent100, true), 50);
}

TEST_F(AxisMappingTest, EmptyZoomRangeUsesTheOffsetAlone)
{
    Arrange(caBottom, {axLogarithmic}, 0, 10);
    scale.Zoom(5, 5);
    EXPECT_EQ(mapping.AxisToPixel(5, Extent100), 0);
    EXPECT_EQ(mapping.AxisToPixel(6, Extent100), 100);
    EXPECT_EQ(mapping.PixelToAxis(40, Extent100, false), 5);
}

TEST_F(AxisMappingTest, OneSidedLogarithmicShapes)
{
    Arrange(caBottom, {axLogarithmic}, 0, 100);
    scale.SetLogarithmicType(ltCompressRight);
    EXPECT_EQ(mapping.AxisToPixel(10, Extent100), 29); // Round(100 ln 2 / ln 11)
    scale.SetLogarithmicType(ltCompressLeft);
    EXPECT_EQ(mapping.AxisToPixel(10, Extent100), 4); // 100 - Round(100 ln 10 / ln 11)
}

TEST_F(AxisMappingTest, LogBaseDoesNotChangeTheShape)
{
    Arrange(caBottom, {axLogarithmic}, 0, 100);
    for (const int base : {10, 2, 1, 0, -7}) {
        scale.SetLogBase(base);
        EXPECT_EQ(mapping.AxisToPixel(10, Extent100), 29) << base;
        EXPECT_NEAR(mapping.PixelToAxis(29, Extent100, false), 10, 0.5) << base;
    }
}

TEST_F(AxisMappingTest, FishEyeAndHourGlassMapEachHalfWithItsOwnType)
{
    struct Row {
        TLxLogarithmicType type;
        TLxLogarithmicType lower, upper;
    };
    const Row rows[] = {{ltFishEye, ltCompressLeft, ltCompressRight},
                        {ltHourGlass, ltCompressRight, ltCompressLeft}};
    for (const Row &row : rows) {
        Arrange(caBottom, {axLogarithmic}, 0, 100);
        scale.SetLogarithmicType(row.type);
        EXPECT_EQ(mapping.AxisToPixel(50, Extent100), 50);
        for (const double v : {5.0, 20.0, 45.0}) {
            EXPECT_EQ(mapping.AxisToPixel(v, Extent100),
                      mapping.LogAxisToPixel(row.lower, v, {0, 50}, 0, 50, false));
            EXPECT_EQ(mapping.AxisToPixel(100 - v, Extent100),
                      mapping.LogAxisToPixel(row.upper, 100 - v, {50, 100}, 50, 100, false));
        }
    }
    // with compress-left below and compress-right above the middle, a fish-eye compresses
    // both ends (the first tenth of the range takes less than a tenth of the pixels) and an
    // hour-glass stretches them
    scale.SetLogarithmicType(ltFishEye);
    EXPECT_LT(mapping.AxisToPixel(10, Extent100), 10);
    scale.SetLogarithmicType(ltHourGlass);
    EXPECT_GT(mapping.AxisToPixel(10, Extent100), 10);
}

// Each half of a fish-eye or hour-glass axis is a rectangle of its own, whose span applies
// StartPosition and EndPosition again: positions 20 and 80 on 100 pixels give the halves
// 10..40 and 60..90.
TEST_F(AxisMappingTest, FishEyeAndHourGlassHalvesApplyThePositionsAgain)
{
    struct Row {
        TLxChartAxisLocation location;
        TAxisOptions options;
        double value;
        int pixel;
    };
    const Row rows[] = {
        {caBottom, {axLogarithmic}, 0, 10},
        {caBottom, {axLogarithmic}, 100, 90},
        {caBottom, {axLogarithmic}, 50, 40},
        {caBottom, {axLogarithmic, axInverted}, 0, 90},
        {caBottom, {axLogarithmic, axInverted}, 100, 10},
        {caLeft, {axLogarithmic}, 0, 90},
        {caLeft, {axLogarithmic}, 100, 10},
    };
    for (TLxLogarithmicType type : {ltFishEye, ltHourGlass}) {
        for (const Row &row : rows) {
            Arrange(row.location, row.options, 0, 100);
            scale.SetLogarithmicType(type);
            scale.SetStartPosition(20);
            scale.SetEndPosition(80);
            EXPECT_EQ(mapping.AxisToPixel(row.value, Extent100), row.pixel)
                << type << " " << row.location << " " << row.value;
            EXPECT_NEAR(mapping.PixelToAxis(row.pixel, Extent100, false), row.value, 1e-9)
                << type << " " << row.location << " " << row.value;
        }
    }
    // inside each half the one-sided mapping runs on the half's own span
    Arrange(caBottom, {axLogarithmic}, 0, 100);
    scale.SetLogarithmicType(ltFishEye);
    scale.SetStartPosition(20);
    scale.SetEndPosition(80);
    EXPECT_EQ(mapping.AxisToPixel(30, Extent100),
              mapping.LogAxisToPixel(ltCompressLeft, 30, {10, 40}, 0, 50, false));
    EXPECT_EQ(mapping.AxisToPixel(70, Extent100),
              mapping.LogAxisToPixel(ltCompressRight, 70, {60, 90}, 50, 100, false));
}

TEST_F(AxisMappingTest, HalvesOfARectangle)
{
    Arrange(caBottom, {}, 0, 1);
    EXPECT_EQ(mapping.GetHalfRect({10, 101}, true), (TLxPixelExtent{10, 50}));
    EXPECT_EQ(mapping.GetHalfRect({10, 101}, false), (TLxPixelExtent{60, 51}));
    scale.SetLocation(caLeft); // the first half of a vertical axis is the lower one
    EXPECT_EQ(mapping.GetHalfRect({10, 101}, true), (TLxPixelExtent{60, 51}));
    EXPECT_EQ(mapping.GetHalfRect({10, 101}, false), (TLxPixelExtent{10, 50}));
}

TEST_F(AxisMappingTest, UnboundPixelToAxisIsADistance)
{
    Arrange(caLeft, {axInverted}, 0, 100);
    scale.Zoom(10, 60);
    EXPECT_DOUBLE_EQ(mapping.UnboundPixelToAxis(10, Extent100), 5);
    EXPECT_DOUBLE_EQ(mapping.UnboundPixelToAxis(-20, Extent100), -10);
    EXPECT_EQ(mapping.UnboundPixelToAxis(10, {0, 0}), 0);
}

TEST_F(AxisMappingTest, LogCyclesGiveEachCycleItsShare)
{
    Arrange(caBottom, {axLogarithmic}, 1, 1000);
    scale.SetLogCycles(true);
    const TLxPixelExtent extent{0, 300};
    EXPECT_EQ(mapping.AxisToPixel(1, extent), 0);
    EXPECT_EQ(mapping.AxisToPixel(10, extent), 100);
    EXPECT_EQ(mapping.AxisToPixel(100, extent), 200);
    EXPECT_EQ(mapping.AxisToPixel(1000, extent), 300);
    // the last cycle keeps its own third of the axis
    const int p = mapping.AxisToPixel(500, extent);
    EXPECT_GT(p, 200);
    EXPECT_LT(p, 300);
    EXPECT_EQ(p, mapping.LogAxisToPixel(ltCompressRight, 500, {200, 300}, 100, 1000, false));
}

TEST_F(AxisMappingTest, LogCyclesFollowTheDirectionOfTheValues)
{
    struct Row {
        TLxChartAxisLocation location;
        TAxisOptions options;
        int pixelOf10;
    };
    const Row rows[] = {{caBottom, {axLogarithmic}, 100},
                        {caBottom, {axLogarithmic, axInverted}, 200},
                        {caLeft, {axLogarithmic}, 200},
                        {caLeft, {axLogarithmic, axInverted}, 100}};
    for (const Row &row : rows) {
        Arrange(row.location, row.options, 1, 1000);
        scale.SetLogCycles(true);
        EXPECT_EQ(mapping.AxisToPixel(10, {0, 300}), row.pixelOf10) << row.location;
        EXPECT_EQ(mapping.PixelToAxis(row.pixelOf10, {0, 300}, false), 10) << row.location;
    }
}

TEST_F(AxisMappingTest, LogCyclesOfUnusableRangesFallBackToThePlainShape)
{
    for (const double min : {-5.0, 0.0}) {
        Arrange(caBottom, {axLogarithmic}, min, 100);
        scale.SetLogCycles(true);
        EXPECT_FALSE(mapping.UsesLogCycles(scale.ZoomMinimum(), scale.ZoomMaximum()));
        scale.SetLogCycles(false);
        const int plain = mapping.AxisToPixel(10, Extent100);
        scale.SetLogCycles(true);
        EXPECT_NO_THROW(EXPECT_EQ(mapping.AxisToPixel(10, Extent100), plain));
        EXPECT_NO_THROW(mapping.PixelToAxis(30, Extent100, false));
        EXPECT_EQ(mapping.LogCycleSegments(Extent100, min, 100).size(), 1u);
    }
}

TEST(AxisLogCycles, CyclesAndShares)
{
    struct Row {
        double min, max;
        std::vector<double> cycles, percents;
    };
    const Row rows[] = {
        {5, 400, {1, 10, 100, 1000}, {0, 5.0 / 9, 1, 1.0 / 3}},
        {100, 10000, {100, 1000, 10000}, {0, 1, 1}},
        {1000, 1e6, {1000, 1e4, 1e5, 1e6}, {0, 1, 1, 1}}, // ln 1000 / ln 10 is just below 3
        {20, 50, {10, 100}, {0, 30.0 / 90}},
        {0.05, 20, {0.01, 0.1, 1, 10, 100}, {0, 0.05 / 0.09, 1, 1, 10.0 / 90}},
    };
    for (const Row &row : rows) {
        const TLogCycles cycles = TLxAxisLogCycles::Calc(10, row.min, row.max);
        ASSERT_EQ(cycles.size(), row.cycles.size()) << row.min << ".." << row.max;
        for (std::size_t i = 0; i < cycles.size(); ++i) {
            EXPECT_NEAR(cycles[i].Cycle, row.cycles[i], row.cycles[i] * 1e-12);
            EXPECT_NEAR(cycles[i].Percent, row.percents[i], 1e-12);
        }
    }
    const TLogCycles binary = TLxAxisLogCycles::Calc(2, 3, 16);
    ASSERT_EQ(binary.size(), 4u);
    EXPECT_EQ(binary[0].Cycle, 2);
    EXPECT_EQ(binary[3].Cycle, 16);
    EXPECT_DOUBLE_EQ(binary[1].Percent, 0.5);
}

TEST(AxisLogCycles, IllegalRangesAndBasesRaise)
{
    struct Row {
        int base;
        double min, max;
    };
    const Row rows[] = {{10, 0, 100}, {10, -1, 100}, {10, 1, 0},     {10, 1, -5},
                        {10, NAN, 5}, {10, 1, INFINITY}, {10, 100, 1}, {1, 1, 100},
                        {0, 1, 100},  {-10, 1, 100}};
    for (const Row &row : rows) {
        try {
            TLxAxisLogCycles::Calc(row.base, row.min, row.max);
            ADD_FAILURE() << row.base << " " << row.min << ".." << row.max;
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Illegal Value entered for log cycles!"));
        }
    }
}

TEST_F(AxisMappingTest, CalcLogCyclesUsesTheScalesBase)
{
    Arrange(caBottom, {axLogarithmic}, 1, 100);
    scale.SetLogBase(2);
    EXPECT_EQ(mapping.CalcLogCycles(1, 8).size(), 4u);
    EXPECT_THROW(mapping.CalcLogCycles(0, 8), Exception);
}
