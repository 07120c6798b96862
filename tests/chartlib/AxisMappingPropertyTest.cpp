// AxisToPixel and PixelToAxis as each other's inverse, checked on many random scales, spans
// and values for every location, with and without axInverted, each logarithmic shape and log
// cycles.

#include "AxisShapes.h"
#include "AxisTestSupport.h"
#include "TLxAxisMapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace lx;
using lx::test::Locations;
using lx::test::SetUpScale;
using lx::test::Shape;
using lx::test::Shapes;
using lx::test::ValueAtShare;

namespace {

// Pixels between the halves of a fish-eye or hour-glass axis show no value of their own.
bool ShowsAValue(const std::vector<TLxAxisSpan> &Spans, int Pixel)
{
    return std::any_of(Spans.begin(), Spans.end(), [&](const TLxAxisSpan &S) {
        return Pixel >= S.Lo && Pixel <= S.Hi;
    });
}

class AxisMappingProperty : public ::testing::Test
{
protected:
    // A random range (positive for log cycles, over several decades), span and positions.
    void RandomScale(TLxChartAxisLocation Location, bool Inverted, const Shape &S)
    {
        std::uniform_real_distribution<double> exponent(-3, 3);
        std::uniform_real_distribution<double> decades(0.05, 5);
        std::uniform_real_distribution<double> any(-1e6, 1e6);
        double min, max;
        if (S.cycles) {
            min = std::pow(10.0, exponent(rng));
            max = min * std::pow(10.0, decades(rng));
        } else {
            min = any(rng);
            max = min + std::pow(10.0, 2 + 2.5 * exponent(rng)); // 0.01 .. 1e9 wide
        }
        TAxisOptions options;
        options.Set(axInverted, Inverted).Set(axLogarithmic, S.logarithmic);
        scale = TLxAxisScale();
        SetUpScale(scale, Location, options, min, max);
        scale.SetLogarithmicType(S.type);
        scale.SetLogCycles(S.cycles);
        scale.SetLogBase(S.cycles ? std::uniform_int_distribution<int>(2, 16)(rng) : 10);
        std::uniform_int_distribution<int> start(0, 40), end(60, 100);
        scale.SetStartPosition(start(rng));
        scale.SetEndPosition(end(rng));
        extent = {std::uniform_int_distribution<int>(-500, 500)(rng),
                  std::uniform_int_distribution<int>(20, 3000)(rng)};
    }

    std::mt19937 rng{20261222};
    TLxAxisScale scale;
    TLxAxisMapping mapping{scale};
    TLxPixelExtent extent;
};

} // namespace

// Every pixel of the span converts to a value that converts back to the same pixel.
TEST_F(AxisMappingProperty, PixelToValueToPixelIsTheIdentityOnTheSpan)
{
    for (const TLxChartAxisLocation location : Locations) {
        for (const bool inverted : {false, true}) {
            for (const Shape &shape : Shapes) {
                for (int round = 0; round < 20; ++round) {
                    RandomScale(location, inverted, shape);
                    const TLxAxisSpan span = mapping.Span(extent);
                    const std::vector<TLxAxisSpan> shown = mapping.ValueSpans(extent);
                    std::uniform_int_distribution<int> pixel(int(span.Lo), int(span.Hi));
                    for (int i = 0; i < 200; ++i) {
                        const int p = pixel(rng);
                        if (!ShowsAValue(shown, p))
                            continue;
                        const double v = mapping.PixelToAxis(p, extent, false);
                        ASSERT_EQ(mapping.AxisToPixel(v, extent), p)
                            << "location " << location << " inverted " << inverted << " log "
                            << shape.logarithmic << " type " << shape.type << " cycles "
                            << shape.cycles << " range " << scale.Minimum() << ".."
                            << scale.Maximum() << " value " << v;
                    }
                }
            }
        }
    }
}

// A value inside the zoom range comes back to within the values of its neighbour pixels, and
// maps to the same pixel again.
TEST_F(AxisMappingProperty, ValueToPixelToValueStaysWithinAPixel)
{
    for (const TLxChartAxisLocation location : Locations) {
        for (const bool inverted : {false, true}) {
            for (const Shape &shape : Shapes) {
                for (int round = 0; round < 20; ++round) {
                    RandomScale(location, inverted, shape);
                    const double min = scale.ZoomMinimum();
                    const double max = scale.ZoomMaximum();
                    std::uniform_real_distribution<double> share(0, 1);
                    for (int i = 0; i < 200; ++i) {
                        const double v = ValueAtShare(shape, min, max, share(rng));
                        const int p = mapping.AxisToPixel(v, extent);
                        const double back = mapping.PixelToAxis(p, extent, false);
                        ASSERT_EQ(mapping.AxisToPixel(back, extent), p);
                        const double a = mapping.PixelToAxis(p - 1, extent, false);
                        const double b = mapping.PixelToAxis(p + 1, extent, false);
                        const double slack = 1e-9 * std::max(std::fabs(v), max - min);
                        EXPECT_GE(v, std::min(a, b) - slack);
                        EXPECT_LE(v, std::max(a, b) + slack)
                            << "location " << location << " inverted " << inverted << " type "
                            << shape.type << " cycles " << shape.cycles << " base "
                            << scale.LogBase() << " range " << min << ".." << max << " pixel "
                            << p << " span " << mapping.Span(extent).Lo << ".."
                            << mapping.Span(extent).Hi;
                    }
                }
            }
        }
    }
}

// Pixels follow the values in one direction over the whole range: larger values lie right on
// horizontal axes and higher on vertical ones, the other way round when inverted.
TEST_F(AxisMappingProperty, PixelsAreMonotonicInTheValue)
{
    for (const TLxChartAxisLocation location : Locations) {
        for (const bool inverted : {false, true}) {
            for (const Shape &shape : Shapes) {
                for (int round = 0; round < 10; ++round) {
                    RandomScale(location, inverted, shape);
                    const double min = scale.ZoomMinimum();
                    const double max = scale.ZoomMaximum();
                    const bool growing = HorizontalAxes.Contains(location) != inverted;
                    int previous = mapping.AxisToPixel(min, extent);
                    for (int i = 1; i <= 500; ++i) {
                        const double s = i / 500.0;
                        const double v = ValueAtShare(shape, min, max, s);
                        const int p = mapping.AxisToPixel(v, extent);
                        if (growing) {
                            ASSERT_GE(p, previous) << v;
                        }
                        else
                            ASSERT_LE(p, previous) << v;
                        previous = p;
                    }
                }
            }
        }
    }
}

TEST(AxisLogShape, ShapeAndInverseAreInverse)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> share(0, 1);
    for (int i = 0; i < 10000; ++i) {
        const double f = share(rng);
        const double t = TLxAxisMapping::LogShape(f);
        EXPECT_GE(t, f); // small shares are stretched
        EXPECT_NEAR(TLxAxisMapping::InverseLogShape(t), f, 1e-12 * std::max(f, 1e-3));
    }
    EXPECT_EQ(TLxAxisMapping::LogShape(0), 0);
    EXPECT_DOUBLE_EQ(TLxAxisMapping::LogShape(1), 1);
}
