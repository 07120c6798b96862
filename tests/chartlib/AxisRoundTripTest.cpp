// AxisToPixel and PixelToAxis of the axis component are each other's inverse on every pixel
// of random rectangles, for zoomed windows of random ranges on every location, with and
// without axInverted, with each logarithmic shape and with log cycles.

#include "AxisFakeOwner.h"
#include "AxisShapes.h"
#include "TLxChartAxis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace lx;
using lx::test::Locations;
using lx::test::MakeAxis;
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

class AxisRoundTrip : public ::testing::Test
{
protected:
    std::unique_ptr<TLxChartAxis> RandomAxis(TLxChartAxisLocation Location, bool Inverted,
                                             const Shape &S)
    {
        std::uniform_real_distribution<double> unit(0, 1);
        double min, max;
        if (S.cycles) {
            min = std::pow(10.0, -3 + 6 * unit(rng));
            max = min * std::pow(10.0, 0.1 + 4 * unit(rng));
        } else {
            min = -1e6 + 2e6 * unit(rng);
            max = min + std::pow(10.0, -2 + 10 * unit(rng));
        }
        auto axis = MakeAxis(Location, min, max);
        TAxisOptions options = axis->Options();
        options.Set(axInverted, Inverted).Set(axLogarithmic, S.logarithmic);
        axis->SetOptions(options);
        axis->SetLogarithmicType(S.type);
        axis->SetLogCycles(S.cycles);
        if (S.cycles)
            axis->SetLogBase(std::uniform_int_distribution<int>(2, 12)(rng));
        // A zoom window of a random part of the range (log cycles: in powers).
        const double a = unit(rng), b = unit(rng);
        const auto at = [&](double s) { return ValueAtShare(S, min, max, s); };
        if (unit(rng) < 0.7 && std::fabs(a - b) > 0.05)
            axis->Zoom(TLxRect{at(a), at(a), at(b), at(b)});
        axis->SetEndPosition(std::uniform_int_distribution<int>(60, 100)(rng));
        axis->SetStartPosition(std::uniform_int_distribution<int>(0, 40)(rng));
        std::uniform_int_distribution<int> corner(-300, 300), size(10, 1500);
        // One draw a declaration: the order of a call's arguments differs between compilers,
        // and so would the axes drawn.
        const int left = corner(rng), top = corner(rng);
        const int width = size(rng), height = size(rng);
        rect = TRect(left, top, left + width, top + height);
        return axis;
    }

    std::pair<int, int> SpanOf(const TLxChartAxis &Axis) const
    {
        const bool horizontal = Axis.IsHorizontal();
        const int origin = horizontal ? rect.Left : rect.Top;
        const int size = horizontal ? rect.Right - rect.Left : rect.Bottom - rect.Top;
        return {origin + int(std::nearbyint(size * Axis.StartPosition() / 100.0)),
                origin + int(std::nearbyint(size * Axis.EndPosition() / 100.0))};
    }

    std::mt19937 rng{4711};
    TRect rect;
};

} // namespace

TEST_F(AxisRoundTrip, EveryPixelOfTheSpanComesBack)
{
    for (const TLxChartAxisLocation location : Locations) {
        for (const bool inverted : {false, true}) {
            for (const Shape &shape : Shapes) {
                for (int round = 0; round < 8; ++round) {
                    const auto axis = RandomAxis(location, inverted, shape);
                    const auto [lo, hi] = SpanOf(*axis);
                    const std::vector<TLxAxisSpan> shown =
                        axis->Mapping().ValueSpans(axis->Mapping().ExtentOf(rect));
                    for (int p = lo; p <= hi; ++p) {
                        if (!ShowsAValue(shown, p))
                            continue;
                        const double v = axis->PixelToAxis(p, rect, false);
                        ASSERT_EQ(axis->AxisToPixel(v, rect), p)
                            << "location " << location << " inverted " << inverted
                            << " type " << shape.type << " log " << shape.logarithmic
                            << " cycles " << shape.cycles << " zoom " << axis->ZoomMinimum()
                            << ".." << axis->ZoomMaximum() << " value " << v;
                        const double slack =
                            1e-12 * std::max({std::fabs(axis->ZoomMinimum()),
                                              std::fabs(axis->ZoomMaximum()), axis->SizeZoomed()});
                        ASSERT_GE(v, axis->ZoomMinimum() - slack);
                        ASSERT_LE(v, axis->ZoomMaximum() + slack);
                    }
                }
            }
        }
    }
}

TEST_F(AxisRoundTrip, ValuesComeBackToTheirPixel)
{
    std::uniform_real_distribution<double> unit(0, 1);
    for (const TLxChartAxisLocation location : Locations) {
        for (const bool inverted : {false, true}) {
            for (const Shape &shape : Shapes) {
                for (int round = 0; round < 8; ++round) {
                    const auto axis = RandomAxis(location, inverted, shape);
                    const double min = axis->ZoomMinimum(), max = axis->ZoomMaximum();
                    for (int i = 0; i < 300; ++i) {
                        const double s = unit(rng);
                        const double v = ValueAtShare(shape, min, max, s);
                        const int p = axis->AxisToPixel(v, rect);
                        ASSERT_EQ(axis->AxisToPixel(axis->PixelToAxis(p, rect, false), rect), p)
                            << "location " << location << " type " << shape.type << " value "
                            << v;
                    }
                }
            }
        }
    }
}
