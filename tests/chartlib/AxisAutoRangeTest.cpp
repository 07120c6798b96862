// The automatic range of an axis from the charts its owner reports, with stacked groups.

#include "AxisFakeOwner.h"
#include "TLxChartAxis.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lx;
using lx::test::AxisFakeOwner;

namespace {

TLxAxisChartSummary Chart(double Min, double Max, int Group = 0, TLxGroupStyle Style = gsNone)
{
    TLxAxisChartSummary chart;
    chart.AxisMinimum = Min;
    chart.AxisMaximum = Max;
    chart.Group = Group;
    chart.GroupStyle = Style;
    return chart;
}

class AxisAutoRange : public ::testing::Test
{
protected:
    AxisFakeOwner owner;
    std::unique_ptr<TLxChartAxis> axis = CreateUnique<TLxChartAxis>(&owner);
};

} // namespace

TEST_F(AxisAutoRange, SpansTheVisibleCharts)
{
    owner.Charts = {Chart(-2, 5), Chart(1, 9), Chart(-100, 100)};
    owner.Charts[2].Visible = false;
    axis->UpdateAxisValues();
    EXPECT_EQ(axis->Minimum(), -2);
    EXPECT_EQ(axis->Maximum(), 9);
    EXPECT_EQ(axis->ZoomMinimum(), -2);
    EXPECT_EQ(axis->ZoomMaximum(), 9);
    EXPECT_FALSE(axis->NeedAxisUpdate());
    EXPECT_FALSE(axis->Zooming());
}

TEST_F(AxisAutoRange, StackedChartsSitOnEachOther)
{
    owner.Charts = {Chart(0, 10, 1, gsStacked), Chart(0, 4, 1, gsNone), Chart(0, 3, 1, gsNone)};
    axis->UpdateAxisValues();
    ASSERT_EQ(owner.Stacked.size(), 3u);
    EXPECT_FALSE(owner.Stacked[0].UseVerticalOffset);
    EXPECT_EQ(owner.Stacked[0].OffsetVertical, 0);
    EXPECT_TRUE(owner.Stacked[1].UseVerticalOffset);
    EXPECT_EQ(owner.Stacked[1].OffsetVertical, 10);
    EXPECT_EQ(owner.Stacked[2].OffsetVertical, 14);
    EXPECT_EQ(axis->Maximum(), 17);
    EXPECT_EQ(axis->Minimum(), 0);
}

TEST_F(AxisAutoRange, GroupsAreStackedOnlyAlongTheAxisDimension)
{
    owner.Charts = {Chart(0, 10, 1, gsStacked), Chart(0, 4, 1, gsStacked)};
    owner.Charts[1].GroupDimension = 0; // a horizontal bar chart on a vertical axis
    axis->UpdateAxisValues();
    EXPECT_FALSE(owner.Stacked[1].UseVerticalOffset);
    EXPECT_EQ(axis->Maximum(), 10);
}

TEST_F(AxisAutoRange, AGroupOfNoStyleAndAHundredPercentGroupAddNoOffset)
{
    owner.Charts = {Chart(0, 10, 2, gsNone), Chart(0, 4, 2, gsStacked)};
    axis->UpdateAxisValues();
    EXPECT_FALSE(owner.Stacked[1].UseVerticalOffset) << "the first chart's style counts";
    EXPECT_EQ(axis->Maximum(), 10);

    owner.Charts = {Chart(0, 60, 3, gsStacked100), Chart(0, 40, 3, gsStacked100)};
    axis->SetOptions(axis->Options() + axAutomaticMaximum);
    axis->UpdateAxisValues();
    EXPECT_TRUE(owner.Stacked[1].UseVerticalOffset);
    EXPECT_EQ(owner.Stacked[1].OffsetVertical, 60);
    EXPECT_EQ(axis->Maximum(), 60) << "the offset of a 100% group leaves the range alone";
}

TEST_F(AxisAutoRange, APieChartFirstKeepsZeroInTheRange)
{
    owner.Charts = {Chart(50, 80), Chart(20, 30)};
    owner.Charts[0].IgnoreCaptions = true;
    axis->UpdateAxisValues();
    EXPECT_EQ(axis->Minimum(), 0);
    EXPECT_EQ(axis->Maximum(), 30);
}

TEST_F(AxisAutoRange, AFixedEndStays)
{
    axis->SetMaximum(100);
    owner.Charts = {Chart(-5, 12)};
    axis->UpdateAxisValues();
    EXPECT_EQ(axis->Minimum(), -5);
    EXPECT_EQ(axis->Maximum(), 100);
}

TEST_F(AxisAutoRange, AZoomWindowStaysInsideShrinkingData)
{
    owner.Charts = {Chart(0, 100)};
    axis->UpdateAxisValues();
    axis->Zoom(TLxRect{0, 20, 0, 80});
    owner.Charts = {Chart(0, 50)};
    axis->ValueChanged(nullptr);
    ASSERT_TRUE(axis->NeedAxisUpdate());
    axis->UpdateAxisValues();
    EXPECT_EQ(axis->ZoomMinimum(), 20);
    EXPECT_EQ(axis->ZoomMaximum(), 50);
    EXPECT_TRUE(axis->Zooming());
}

TEST_F(AxisAutoRange, NoChartsGiveAnEmptyRangeAndNaNSummariesAreLeftOut)
{
    axis->UpdateAxisValues();
    EXPECT_EQ(axis->Minimum(), 0);
    EXPECT_EQ(axis->Maximum(), 0);
    owner.Charts = {Chart(1, 3), Chart(NAN, NAN)};
    axis->UpdateAxisValues();
    EXPECT_EQ(axis->Minimum(), 1);
    EXPECT_EQ(axis->Maximum(), 3);
}

TEST_F(AxisAutoRange, RecomputingTellsTheChartsButRaisesNoChange)
{
    owner.Charts = {Chart(1, 3)};
    owner.ChangeCount = 0;
    owner.ChartInfoCount = 0;
    int changes = 0;
    axis->SetOnChange([&](TObject *) { ++changes; });
    axis->UpdateAxisValues();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(owner.ChangeCount, 0);
    EXPECT_EQ(owner.ChartInfoCount, 1);
}

TEST(AxisAutoRangeWithoutOwner, HasNoCharts)
{
    const auto axis = CreateUnique<TLxChartAxis>();
    axis->UpdateAxisValues();
    EXPECT_EQ(axis->Minimum(), 0);
    EXPECT_EQ(axis->Maximum(), 0);
}
