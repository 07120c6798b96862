// Label spacing of an axis: nice steps, steps widened until labels fit, fixed and least steps.

#include "AxisFakeOwner.h"
#include "TCanvas.h"
#include "TLxChartAxis.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

using namespace lx;
using lx::test::MakeAxis;

TEST(AxisSpacing, NewSpacingIsTheNextNiceStep)
{
    const std::pair<double, double> rows[] = {
        {0.15, 0.2}, {1, 2}, {3, 5}, {7, 10}, {10, 25}, {30, 50}, {60, 100}, {100, 250},
        {0.05, 0.1}, {2, 5}, {25, 50}, {1e6, 2.5e6}};
    for (const auto &[x, step] : rows) {
        EXPECT_NEAR(TLxChartAxis::NewSpacing(x), step, step * 1e-12) << x;
    }
    for (const double bad : {0.0, -3.0, double(NAN), double(INFINITY)}) {
        EXPECT_EQ(TLxChartAxis::NewSpacing(bad), 0) << bad;
    }
}

class AxisSpacingOnCanvas : public ::testing::Test
{
protected:
    QImage image{600, 400, QImage::Format_RGB32};
    TCanvas canvas{&image};
};

// Below 1 the step goes on down the nice sequence; a least step is a floor, and a step above
// it is a whole multiple of it.
TEST_F(AxisSpacingOnCanvas, AUnitRangeHasAFractionalStep)
{
    struct TRow
    {
        double Max, Least, Spacing;
    };
    const TRow rows[] = {
        {1, 0, 0.2},      {1, 0.25, 0.25}, {1, 0.1, 0.2},   {1, 0.15, 0.3},
        {0.5, 0, 0.05},   {0.3, 0, 0.05},  {2.4, 0, 0.5},   {1e-6, 0, 2e-7},
        {10, 0, 2},       {10, 0.5, 2},
    };
    for (const TRow &row : rows) {
        auto axis = MakeAxis(caLeft, 0, row.Max);
        axis->SetMinStepIncrement(row.Least);
        const TRect r(0, 0, 100, 300);
        canvas.SetFont(axis->Labels()->Font());
        EXPECT_DOUBLE_EQ(axis->GetLabelSpacing(&canvas, r, row.Max, 0), row.Spacing)
            << row.Max << " least " << row.Least;
    }
    // the step is the double nearest to the nice number, not a Single's
    auto axis = MakeAxis(caLeft, 0, 0.5);
    EXPECT_EQ(axis->GetLabelSpacing(&canvas, TRect(0, 0, 100, 300), 0.5, 0), 0.05);
}

TEST_F(AxisSpacingOnCanvas, AnEmptyRangeHasSpacingOne)
{
    auto axis = MakeAxis(caBottom, 5, 5);
    EXPECT_EQ(axis->GetLabelSpacing(&canvas, TRect(0, 0, 500, 20), 5, 5), 1);
}

TEST_F(AxisSpacingOnCanvas, AFixedIncrementWins)
{
    auto axis = MakeAxis(caBottom, 0, 1000);
    axis->SetLabelIncrement(5);
    EXPECT_EQ(axis->GetLabelSpacing(&canvas, TRect(0, 0, 500, 20), 1000, 0), 5);
}

// Shorter axes get coarser steps; on a long axis the labels of the chosen step have room.
TEST_F(AxisSpacingOnCanvas, StepsGrowAsTheAxisShrinks)
{
    for (const TLxChartAxisLocation location : {caBottom, caLeft}) {
        double previous = 0;
        for (const int size : {590, 200, 60}) {
            auto axis = MakeAxis(location, 0, 12345);
            const TRect r = location == caBottom ? TRect(0, 0, size, 20) : TRect(0, 0, 50, size);
            canvas.SetFont(axis->Labels()->Font());
            const double step = axis->GetLabelSpacing(&canvas, r, 12345, 0);
            ASSERT_GT(step, 0);
            EXPECT_GE(step, previous) << location << " " << size;
            previous = step;
            if (size < 590)
                continue;
            const int pixels =
                std::abs(axis->AxisToPixel(10000, r) - axis->AxisToPixel(10000 - step, r));
            const QString widest = axis->FormatValue(10000);
            const int text =
                location == caBottom ? canvas.TextWidth(widest) : canvas.TextHeight(widest);
            EXPECT_GE(pixels, text) << location << " step " << step;
        }
    }
}

TEST(AxisSpacing, MajorGridSpacingDoublesWhileLabelsAreTooWide)
{
    auto axis = MakeAxis(caBottom, 0, 100);
    const TGetTextDimMethod thirty = [](const QString &) { return 30; };
    EXPECT_EQ(axis->GetMajorGridSpacing(10, 10, 100, 0, 0, thirty), 20);
    EXPECT_EQ(axis->GetMajorGridSpacing(10, 40, 100, 0, 0, thirty), 10);
    const TGetTextDimMethod huge = [](const QString &) { return 1 << 30; };
    const double step = axis->GetMajorGridSpacing(10, 10, 100, 0, 0, huge);
    EXPECT_TRUE(std::isfinite(step));
    EXPECT_GT(step, 10);
}

// A least step that a Single cannot hold is used as it is: a twelfth of a day rounded to a
// Single lands minutes away from the hours of a date-time range.
TEST_F(AxisSpacingOnCanvas, ALeastStepKeepsItsPrecision)
{
    // Two least steps of range: the step that fits is below the least one, which wins.
    for (const double least : {0.1, 0.2, 1.0 / 12, 1.0 / 24, 1.0 / 1440}) {
        const double top = 46013 + 2 * least;
        auto axis = MakeAxis(caBottom, 46013, top);
        axis->SetMinStepIncrement(least);
        EXPECT_EQ(axis->GetLabelSpacing(&canvas, TRect(0, 0, 500, 20), top, 46013), least)
            << least;
    }
}

// The spacing rules on a logarithmic axis 1 .. 10000 of 174 pixels: a tenth of the range
// rounds up to 1000, and the steps double while a label is wider than its pixel step plus the
// least gap, measured at the top of the axis where each shape puts it.
TEST_F(AxisSpacingOnCanvas, ALogarithmicAxisSpacesItsLabelsByTheLinearRules)
{
    const std::pair<TLxLogarithmicType, double> rows[] = {
        {ltCompressRight, 2000}, {ltCompressLeft, 1000}, {ltFishEye, 2000}, {ltHourGlass, 1000}};
    for (const auto &[type, spacing] : rows) {
        auto axis = MakeAxis(caBottom, 1, 10000);
        axis->SetOptions(axis->Options() + axLogarithmic);
        axis->SetLogarithmicType(type);
        EXPECT_EQ(axis->GetLabelSpacing(&canvas, TRect(30, 0, 204, 100), 10000, 1), spacing)
            << int(type);
    }
}

// Made coarser to keep the label count bounded, a least step stays a whole multiple of itself.
TEST_F(AxisSpacingOnCanvas, ACoarsenedLeastStepIsAnExactMultiple)
{
    auto axis = MakeAxis(caBottom, 46013, 46014);
    axis->SetMinStepIncrement(1.0 / 1440);
    const double spacing = axis->GetLabelSpacing(&canvas, TRect(0, 0, 100, 20), 46014, 46013);
    const double minutes = spacing * 1440;
    EXPECT_GT(minutes, 1);
    EXPECT_EQ(minutes, std::round(minutes)) << spacing;
    EXPECT_EQ(spacing, std::round(minutes) / 1440);
}
