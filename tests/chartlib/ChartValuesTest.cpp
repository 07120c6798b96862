#include "ILxChartValuesOwner.h"
#include "LxChartValueCompare.h"
#include "TLxChartValue.h"
#include "TLxChartValues.h"
#include "TLxValuePool.h"
#include "TStringList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

using namespace lx;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A chart stand-in that records what its values tell it.
class RecordingChart : public TPersistent, public ILxChartValuesOwner
{
public:
    explicit RecordingChart(const lx::TConstruction &Construction = {}) : TPersistent(Construction) { }
    std::vector<TLxChartValue *> Changes, SelectionChanges, VisibleChanges;
    TChartOptions Options{coColorEachPoint};
    TLxGroupStyle GroupStyle = gsNone;
    TColor NextColor {0x100};

    void ChartValuesChanged(TLxChartValue *Value) override { Changes.push_back(Value); }
    void ChartValueSelectionChanged(TLxChartValue *Value) override { SelectionChanges.push_back(Value); }
    void ChartValueVisibleChanged(TLxChartValue *Value) override { VisibleChanges.push_back(Value); }
    TColor NextValueColor() override { const TColor next = NextColor;
        NextColor = TColor(NextColor.Value() + 1);
        return next; }
    TChartOptions ChartOptions() const override { return Options; }
    TLxGroupStyle ChartGroupStyle() const override { return GroupStyle; }
    void Forget()
    {
        Changes.clear();
        SelectionChanges.clear();
        VisibleChanges.clear();
    }
};

class TwoDimValues : public TLxChartValues
{
public:
    explicit TwoDimValues(TPersistent *Owner = nullptr, const lx::TConstruction &Construction = {})
        : TLxChartValues(Owner, TLxChartValueClass::Of<TLxChartValue>(), Construction)
    { SetDimensionCount(2); }
};

std::vector<double> Numbers(const TLxChartValues &Values, int Dim = 0)
{
    std::vector<double> result;
    for (int i = 0; i < Values.Count(); ++i)
        result.push_back(Values.Items(i)->GetValue(Dim));
    return result;
}

TLxChartValues &Fill(TLxChartValues &Values, std::initializer_list<double> List)
{
    for (double v : List)
        Values.Add(v, QString());
    return Values;
}

class ChartValues : public ::testing::Test
{
protected:
    RecordingChart Chart;
    TLxChartValues Values{&Chart};
};

} // namespace

TEST_F(ChartValues, AddGivesNumbersCaptionAndPaletteColour)
{
    TLxChartValue *item = Values.Add(5, QStringLiteral("x"));
    ASSERT_EQ(Values.Count(), 1);
    EXPECT_EQ(item->GetDefValue(), 5);
    EXPECT_EQ(item->Caption(), QStringLiteral("x"));
    EXPECT_EQ(item->Color(), TColor(0x100));
    EXPECT_TRUE(item->Visible());
    EXPECT_FALSE(item->Selected());
    EXPECT_TRUE(Values.HasCaptions());
    EXPECT_EQ(Values.Owner(), &Chart);

    TLxChartValue *coloured = Values.Add(6, QString(), TColor(0x00FF00));
    EXPECT_EQ(coloured->Color(), TColor(0x00FF00));
    TLxChartValue *counted = Values.Add();
    EXPECT_EQ(counted->GetValue(0), 2);
    EXPECT_EQ(counted->Caption(), QString());
}

TEST_F(ChartValues, AddCopiesOnlyTheCollectionsDimensions)
{
    TwoDimValues two(&Chart);
    TLxChartValue *item = two.Add({1, 2, 3});
    ASSERT_EQ(item->ValueCount(), 2);
    EXPECT_EQ(item->GetValue(1), 2);
    TLxChartValue *shortItem = two.Add({7});
    EXPECT_EQ(shortItem->GetValue(0), 7);
    EXPECT_EQ(shortItem->GetValue(1), 0);
}

// Plain values hold up to 63 numbers in their slot; collections with more dimensions give
// them their numbers elsewhere. Either way every dimension gets its number.
class ManyDimValues : public TLxChartValues
{
public:
    explicit ManyDimValues(int N, const lx::TConstruction &Construction = {})
        : TLxChartValues(nullptr, TLxChartValueClass::Of<TLxChartValue>(), Construction)
    { SetDimensionCount(N); }
};

TEST(ChartValuesDimensions, AddFillsEveryDimensionAtAnyCount)
{
    for (int dims : {1, 2, 63, 64, 100}) {
        ManyDimValues values(dims);
        std::vector<double> numbers(size_t(dims) + 1);
        for (int i = 0; i <= dims; ++i)
            numbers[size_t(i)] = i + 0.5;
        TLxChartValue *item = values.Add(numbers);
        ASSERT_EQ(item->ValueCount(), dims) << dims;
        EXPECT_EQ(item->GetValue(dims - 1), dims - 0.5) << dims;
        TLxChartValue *shortItem = values.Add({3.0});
        EXPECT_EQ(shortItem->GetValue(0), 3.0) << dims;
        EXPECT_EQ(shortItem->GetValue(dims - 1), dims == 1 ? 3.0 : 0.0) << dims;
        EXPECT_EQ(values.MaxValue(dims - 1), dims == 1 ? 3.0 : dims - 0.5) << dims;
    }
}

TEST_F(ChartValues, BadIndexesRaiseListErrors)
{
    Fill(Values, {1, 2});
    EXPECT_THROW(Values.Items(-1), EListError);
    EXPECT_THROW(Values.Items(2), EListError);
    EXPECT_THROW(Values.Delete(2), EListError);
    EXPECT_THROW(Values.Insert(3), EListError);
    EXPECT_THROW(Values.Items(0)->GetValue(1), EListError);
    EXPECT_THROW(Values.Items(0)->SetValue(-1, 0), EListError);
    EXPECT_THROW(Values.MinValue(1), EListError);
    EXPECT_THROW(Values.Sum(-1), EListError);
    EXPECT_THROW(Values.IndexOf(1, 3), EListError);
    EXPECT_EQ(Values.Count(), 2);
}

TEST_F(ChartValues, LimitDropsTheOldestAndLoweringKeepsTheOldest)
{
    Values.SetLimit(3);
    Fill(Values, {1, 2, 3, 4});
    EXPECT_EQ(Numbers(Values), (std::vector<double>{2, 3, 4}));
    for (int i = 0; i < Values.Count(); ++i) {
        EXPECT_EQ(Values.Items(i)->Index(), i);
    }

    TLxChartValues five(&Chart);
    Fill(five, {1, 2, 3, 4, 5});
    five.SetLimit(2);
    EXPECT_EQ(Numbers(five), (std::vector<double>{1, 2}));

    five.SetLimit(-4);
    EXPECT_EQ(five.Limit(), 0);
    Fill(five, {6, 7});
    EXPECT_EQ(five.Count(), 4);
}

TEST_F(ChartValues, SetCountStopsAtTheLimit)
{
    Values.SetLimit(4);
    Values.SetCount(10);
    EXPECT_EQ(Values.Count(), 4);
    Values.SetCount(-1);
    EXPECT_EQ(Values.Count(), 0);
}

TEST_F(ChartValues, RollingAtTheLimitKeepsIndexesAndIDs)
{
    Values.SetLimit(100);
    for (int i = 0; i < 1000; ++i)
        Values.Add(i, QString());
    ASSERT_EQ(Values.Count(), 100);
    for (int i = 0; i < 100; ++i) {
        TLxChartValue *item = Values.Items(i);
        EXPECT_EQ(item->GetValue(0), 900 + i);
        EXPECT_EQ(item->Index(), i);
        EXPECT_EQ(item->ID(), 900 + i);
        EXPECT_EQ(Values.FindItemID(900 + i), item);
    }
}

TEST(ChartValuesResort, ChangedItemMovesIntoPlace)
{
    struct Case {
        const char *Name;
        TSortOrder Order;
        std::vector<double> Start;
        int Changed;
        double NewValue;
        std::vector<double> Expected;
    };
    const Case cases[] = {
        {"middle to end", LxCommonConsts::soAscending, {1, 3, 5}, 1, 6, {1, 5, 6}},
        {"same again", LxCommonConsts::soAscending, {1, 3, 5}, 1, 3, {1, 3, 5}},
        {"equal neighbour stays", LxCommonConsts::soAscending, {1, 3, 5}, 1, 5, {1, 5, 5}},
        {"last to front", LxCommonConsts::soAscending, {1, 3, 5, 7}, 3, 0, {0, 1, 3, 5}},
        {"two swap", LxCommonConsts::soAscending, {1, 3}, 0, 4, {3, 4}},
        {"descending first between", LxCommonConsts::soDescending, {5, 3, 1}, 0, 2, {3, 2, 1}},
        {"descending last to front", LxCommonConsts::soDescending, {5, 3, 1}, 2, 9, {9, 5, 3}},
        {"NaN goes last", LxCommonConsts::soAscending, {1, 3, 5}, 0, NaN, {3, 5, NaN}},
        {"infinity", LxCommonConsts::soAscending, {1, 3, 5}, 2, -Inf, {-Inf, 1, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        TLxChartValues values;
        values.SetSortOrder(c.Order);
        for (double v : c.Start)
            values.Add(v, QString());
        values.SetSorted(true);
        TLxChartValue *item = values.Items(c.Changed);
        const int id = item->ID();
        item->SetDefValue(c.NewValue);
        const std::vector<double> got = Numbers(values);
        ASSERT_EQ(got.size(), c.Expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            if (std::isnan(c.Expected[i])) {
                EXPECT_TRUE(std::isnan(got[i]));
            }
            else
                EXPECT_EQ(got[i], c.Expected[i]) << "at " << i;
            EXPECT_EQ(values.Items(int(i))->Index(), int(i));
        }
        EXPECT_EQ(item->ID(), id);
    }
}

TEST_F(ChartValues, SortedAddInsertsInOrder)
{
    Values.SetSorted(true);
    Fill(Values, {5, 1, 3, 4, 2, 0, 6});
    EXPECT_EQ(Numbers(Values), (std::vector<double>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(ChartValuesSearch, FindClosest)
{
    struct Case {
        std::vector<double> Items;
        TSortOrder Order;
        bool Sorted;
        double Value;
        int Expected;
    };
    const Case cases[] = {
        {{1, 3, 5}, LxCommonConsts::soAscending, true, 3, 2},
        {{1, 2}, LxCommonConsts::soAscending, true, 3, 1},
        {{1, 2}, LxCommonConsts::soAscending, true, 0, 0},
        {{1, 3, 5}, LxCommonConsts::soAscending, false, 3, -1},
        {{}, LxCommonConsts::soAscending, true, 3, -1},
        {{1, 3, 5}, LxCommonConsts::soAscending, true, NaN, 2},
        {{1, 3, NaN}, LxCommonConsts::soAscending, true, 4, 2},
        {{5, 3, 1}, LxCommonConsts::soDescending, true, 3, 2},
        {{5, 3, 1}, LxCommonConsts::soDescending, true, 4, 1},
    };
    for (const Case &c : cases) {
        TLxChartValues values;
        for (double v : c.Items)
            values.Add(v, QString());
        values.SetSortOrder(c.Order);
        values.SetSorted(c.Sorted);
        EXPECT_EQ(values.FindClosest(c.Value), c.Expected) << "value " << c.Value;
    }
}

TEST_F(ChartValues, IndexOfUsesToleranceOrTheSortedSearch)
{
    Fill(Values, {1, 2.5, 1e9, 2.5});
    EXPECT_EQ(Values.IndexOf(2.5, 0), 1);
    EXPECT_EQ(Values.IndexOf(1e9 * (1 + 1e-13), 0), 2);
    EXPECT_EQ(Values.IndexOf(2.6, 0), -1);
    EXPECT_EQ(Values.IndexOf(NaN, 0), -1);
    Values.Sort();
    ASSERT_TRUE(Values.Sorted());
    EXPECT_EQ(Values.IndexOf(1, 0), 0);
}

// On the sort dimension IndexOf finds the equal item by a binary search; the closest item is
// FindClosest's answer, never IndexOf's.
TEST(ChartValuesSearch, IndexOfOnTheSortDimensionFindsOnlyEqualItems)
{
    struct Case {
        std::vector<double> Items;
        TSortOrder Order;
        double Value;
        int Expected;
    };
    const Case cases[] = {
        {{1, 3, 5}, LxCommonConsts::soAscending, 3, 1},
        {{1, 3, 5}, LxCommonConsts::soAscending, 4, -1},
        {{1, 3, 5}, LxCommonConsts::soAscending, 1, 0},
        {{1, 3, 5}, LxCommonConsts::soAscending, 5, 2},
        {{1, 3, 5}, LxCommonConsts::soAscending, 0, -1},
        {{1, 3, 5}, LxCommonConsts::soAscending, 6, -1},
        {{1, 3, 3, 3, 5}, LxCommonConsts::soAscending, 3, 1},
        {{1e9, 2e9}, LxCommonConsts::soAscending, 2e9 * (1 - 1e-16), 1},
        {{1e9, 2e9}, LxCommonConsts::soAscending, 2e9 * (1 + 1e-16), 1},
        {{5, 3, 1}, LxCommonConsts::soDescending, 3, 1},
        {{5, 3, 1}, LxCommonConsts::soDescending, 4, -1},
        {{5, 3, 3, 1}, LxCommonConsts::soDescending, 3, 1},
        {{}, LxCommonConsts::soAscending, 3, -1},
        {{1, 3, NaN}, LxCommonConsts::soAscending, NaN, -1},
    };
    for (const Case &c : cases) {
        TLxChartValues values;
        for (double v : c.Items)
            values.Add(v, QString());
        values.SetSortOrder(c.Order);
        values.SetSorted(true);
        EXPECT_EQ(values.IndexOf(c.Value, 0), c.Expected) << "value " << c.Value;
    }
}

TEST_F(ChartValues, SummariesPerDimensionRecomputedAfterChanges)
{
    TwoDimValues two(&Chart);
    EXPECT_EQ(two.MinValue(0), 0);
    EXPECT_EQ(two.AbsSum(1), 0);
    two.Add({3, -2});
    two.Add({-1, 4});
    TLxChartValue *last = two.Add({2, 1});
    EXPECT_EQ(two.MinValue(0), -1);
    EXPECT_EQ(two.MaxValue(0), 3);
    EXPECT_EQ(two.Sum(0), 4);
    EXPECT_EQ(two.AbsSum(0), 6);
    EXPECT_EQ(two.MinValue(1), -2);
    EXPECT_EQ(two.MaxValue(1), 4);
    EXPECT_EQ(two.Sum(1), 3);
    EXPECT_EQ(two.AbsSum(1), 7);

    last->SetValue(1, 10);
    EXPECT_EQ(two.MaxValue(1), 10);
    two.Delete(0);
    EXPECT_EQ(two.MaxValue(0), 2);
    EXPECT_EQ(two.Sum(1), 14);
}

TEST_F(ChartValues, AssignIntoAnItemMarksTheSummariesStale)
{
    Fill(Values, {1, 2});
    ASSERT_EQ(Values.MaxValue(0), 2);
    TLxChartValues other;
    Values.Items(1)->Assign(other.Add(100, QString()));
    EXPECT_EQ(Values.MaxValue(0), 100);
    EXPECT_EQ(Values.Sum(0), 101);
    Values.SetItem(0, other.Add(-7, QString()));
    EXPECT_EQ(Values.MinValue(0), -7);
}

// A value with fewer numbers than the collection has dimensions (after Assign from a shorter
// value) has gaps where drawing and summaries read it.
TEST_F(ChartValues, NumbersAShortValueLacksReadAsGaps)
{
    TwoDimValues two(&Chart);
    two.Add({1, 10});
    TLxChartValue *item = two.Add({2, 20});
    two.Add({3, 30});
    TLxChartValues one;
    item->Assign(one.Add(7, QString()));
    ASSERT_EQ(item->ValueCount(), 1);
    EXPECT_EQ(item->NumberOrGap(0), 7);
    EXPECT_TRUE(std::isnan(item->NumberOrGap(1)));
    EXPECT_TRUE(std::isnan(item->NumberOrGap(-1)));
    EXPECT_THROW(item->GetValue(1), EListError);
    EXPECT_EQ(two.MaxValue(0), 7);
    EXPECT_EQ(two.MaxValue(1), 30);
    EXPECT_EQ(two.Sum(1), 40);
}

TEST_F(ChartValues, NonFiniteNumbersLeaveTheSummariesOfTheOthers)
{
    Fill(Values, {NaN, 2, Inf, -3, -Inf, NaN, 5});
    EXPECT_EQ(Values.MinValue(0), -3);
    EXPECT_EQ(Values.MaxValue(0), 5);
    EXPECT_EQ(Values.Sum(0), 4);
    EXPECT_EQ(Values.AbsSum(0), 10);
    TLxChartValues onlyNaN;
    Fill(onlyNaN, {NaN});
    EXPECT_EQ(onlyNaN.MinValue(0), 0);
}

TEST_F(ChartValues, AxisRange)
{
    Values.SetCount(10);
    EXPECT_EQ(Values.GetAxisMaximum(Values.DimensionCount()), 9);
    EXPECT_EQ(Values.GetAxisMinimum(Values.DimensionCount()), 0);
    EXPECT_EQ(Values.GetAxisMaximum(0), 9);
    Chart.GroupStyle = gsStacked100;
    EXPECT_EQ(Values.GetAxisMaximum(0), 100);
    EXPECT_EQ(Values.GetAxisMinimum(0), 0);
}

// Stacked to 100 %, the value axis spans 0 to 100 whatever the values' own range.
TEST_F(ChartValues, AStackedTo100ChartSpansZeroToAHundred)
{
    Fill(Values, {5, 7, 9});
    EXPECT_EQ(Values.GetAxisMinimum(0), 5);
    EXPECT_EQ(Values.GetAxisMaximum(0), 9);
    Chart.GroupStyle = gsStacked100;
    EXPECT_EQ(Values.GetAxisMinimum(0), 0);
    EXPECT_EQ(Values.GetAxisMaximum(0), 100);
    Chart.GroupStyle = gsStacked;
    EXPECT_EQ(Values.GetAxisMinimum(0), 5);
}

// Sorting compares numbers within 0.0001 as equal; NaN sorts after every number.
TEST(ChartValuesSort, TheComparisonHasATolerance)
{
    TLxChartValues values;
    Fill(values, {1, 1.00005, 0.99995, 1.0002, NaN, 0.9998});
    const struct
    {
        int A, B, Expected;
    } rows[] = {{0, 1, 0}, {1, 0, 0}, {0, 2, 0}, {1, 2, 0}, {0, 3, -1}, {3, 0, 1},
                {0, 5, 1}, {5, 0, -1}, {0, 4, -1}, {4, 0, 1}, {4, 4, 0}};
    for (const auto &row : rows) {
        EXPECT_EQ(CompareChartValues(&values, row.A, row.B), row.Expected) << row.A << " " << row.B;
    }
}

TEST(ChartValuesSort, SortOrdersWithToleranceAndRespectsSortedFlag)
{
    TLxChartValues values;
    Fill(values, {3, 1.00005, 2, 1, 5, 4});
    values.Sort();
    EXPECT_TRUE(values.Sorted());
    const std::vector<double> sorted = Numbers(values);
    for (size_t i = 1; i < sorted.size(); ++i) {
        EXPECT_LE(sorted[i - 1], sorted[i] + 0.0001);
    }

    values.Items(0)->SetDefValue(100);
    const std::vector<double> before = Numbers(values);
    values.Sort();
    EXPECT_EQ(Numbers(values), before);
}

TEST(ChartValuesSort, DescendingOrderSortsDescending)
{
    TLxChartValues values;
    Fill(values, {3, 1, 2, 5, 4});
    values.SetSortOrder(LxCommonConsts::soDescending);
    values.Sort();
    EXPECT_EQ(Numbers(values), (std::vector<double>{5, 4, 3, 2, 1}));
    values.Add(3.5, QString());
    EXPECT_EQ(Numbers(values), (std::vector<double>{5, 4, 3.5, 3, 2, 1}));
}

TEST(ChartValuesSort, LargeSortWithNaNsAndInfinitiesIsOrdered)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> number(-1000, 1000);
    TLxChartValues values;
    for (int i = 0; i < 20000; ++i) {
        const int kind = i % 50;
        values.Add(kind == 0 ? NaN : kind == 1 ? Inf : kind == 2 ? -Inf : number(random), QString());
    }
    // Many equal numbers as well.
    for (int i = 0; i < 5000; ++i)
        values.Add(7, QString());
    values.Sort();
    const std::vector<double> sorted = Numbers(values);
    ASSERT_EQ(sorted.size(), 25000u);
    for (size_t i = 1; i < sorted.size(); ++i) {
        ASSERT_LE(CompareChartNumbers(sorted[i - 1], sorted[i] + 0.0001), 0) << "at " << i;
    }
    for (int i = 0; i < values.Count(); ++i) {
        ASSERT_EQ(values.Items(i)->Index(), i);
    }
}

namespace {
int CoinFlip(TLxChartValues *, int, int)
{
    static std::mt19937 random(3);
    return int(random() % 3) - 1;
}
} // namespace

TEST(ChartValuesSort, InconsistentComparisonEndsAndKeepsEveryItem)
{
    TLxChartValues values;
    for (int i = 0; i < 2000; ++i)
        values.Add(i, QString());
    values.CustomSort(CoinFlip);
    EXPECT_TRUE(values.Sorted());
    std::vector<double> got = Numbers(values);
    std::sort(got.begin(), got.end());
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(got[size_t(i)], i);
    }
}

TEST(ChartValuesSort, NewSortDimensionResorts)
{
    TwoDimValues values;
    values.Add({1, 30});
    values.Add({2, 10});
    values.Add({3, 20});
    values.SetSorted(true);
    values.SetSortByDimension(1);
    EXPECT_TRUE(values.Sorted());
    EXPECT_EQ(Numbers(values, 1), (std::vector<double>{10, 20, 30}));
    values.SetSortByDimension(7);
    EXPECT_EQ(values.SortByDimension(), 1);
    values.SetSortByDimension(-3);
    EXPECT_EQ(values.SortByDimension(), 0);
    EXPECT_EQ(Numbers(values, 0), (std::vector<double>{1, 2, 3}));
}

TEST_F(ChartValues, ChangesReachTheChartOutsideBrackets)
{
    TLxChartValue *item = Values.Add(1, QString());
    EXPECT_EQ(Chart.Changes, (std::vector<TLxChartValue *>{nullptr}));
    Chart.Forget();
    item->SetDefValue(2);
    item->SetCaption(QStringLiteral("c"));
    item->SetColor(TColor(5));
    item->SetDefValue(2);
    item->SetColor(TColor(5));
    EXPECT_EQ(Chart.Changes, (std::vector<TLxChartValue *>{item, item, item}));

    Chart.Forget();
    Values.BeginUpdate();
    item->SetDefValue(3);
    item->SetSelected(true);
    item->SetVisible(false);
    EXPECT_TRUE(Chart.Changes.empty());
    EXPECT_TRUE(Chart.SelectionChanges.empty());
    EXPECT_TRUE(Chart.VisibleChanges.empty());
    Values.EndUpdate();
    EXPECT_EQ(Chart.Changes, (std::vector<TLxChartValue *>{nullptr}));
    EXPECT_EQ(Values.SelCount(), 1);
}

TEST_F(ChartValues, SelectingAHiddenItemRaisesOnlyTheSelectionNotification)
{
    TLxChartValue *item = Values.Add(1, QString());
    item->SetVisible(false);
    EXPECT_EQ(Chart.VisibleChanges, (std::vector<TLxChartValue *>{item}));
    Chart.Forget();
    item->SetSelected(true);
    EXPECT_EQ(Chart.SelectionChanges, (std::vector<TLxChartValue *>{item}));
    EXPECT_TRUE(Chart.VisibleChanges.empty());
}

TEST_F(ChartValues, SelCountCountsSelectedItemsExactly)
{
    Values.SetCount(5);
    Values.SelectAll();
    EXPECT_EQ(Values.SelCount(), 5);
    Values.Items(1)->SetSelected(false);
    Values.Items(1)->SetSelected(false);
    EXPECT_EQ(Values.SelCount(), 4);
    Values.Delete(0);
    EXPECT_EQ(Values.SelCount(), 3);
    std::unique_ptr<TGCollectionItem> extracted = Values.Extract(Values.Items(3));
    EXPECT_EQ(Values.SelCount(), 2);
    extracted.reset();

    TLxChartValues selectedSource;
    selectedSource.Add(1, QString())->SetSelected(true);
    Values.Items(0)->Assign(selectedSource.Items(0));
    EXPECT_EQ(Values.SelCount(), 3);

    Values.SetLimit(2);
    EXPECT_EQ(Values.SelCount(), 2);
    Values.SelectNone();
    EXPECT_EQ(Values.SelCount(), 0);
    Values.SelectAll();
    Values.Clear();
    EXPECT_EQ(Values.SelCount(), 0);
}

TEST_F(ChartValues, HiddenCountCountsHiddenItemsExactly)
{
    Values.SetCount(5);
    EXPECT_EQ(Values.HiddenCount(), 0);
    for (int i : {0, 1, 2, 3})
        Values.Items(i)->SetVisible(false);
    Values.Items(1)->SetVisible(false);
    EXPECT_EQ(Values.HiddenCount(), 4);
    Values.Items(1)->SetVisible(true);
    EXPECT_EQ(Values.HiddenCount(), 3);
    Values.Delete(0);
    EXPECT_EQ(Values.HiddenCount(), 2);
    std::unique_ptr<TGCollectionItem> extracted = Values.Extract(Values.Items(1));
    EXPECT_EQ(Values.HiddenCount(), 1);
    extracted.reset();

    // An item hidden before it joins, and visibility copied by Assign, count too.
    TLxChartValues source;
    TLxChartValue *hidden = source.Add(1, QString());
    hidden->SetVisible(false);
    EXPECT_EQ(source.HiddenCount(), 1);
    Values.Items(0)->Assign(hidden);
    EXPECT_EQ(Values.HiddenCount(), 2);
    Values.Items(1)->Assign(source.Add(2, QString()));
    EXPECT_EQ(Values.HiddenCount(), 1);
    Values.Append(&source);
    EXPECT_EQ(Values.HiddenCount(), 2);

    Values.SetLimit(1);
    EXPECT_EQ(Values.HiddenCount(), int(!Values.Items(0)->Visible()));
    Values.Clear();
    EXPECT_EQ(Values.HiddenCount(), 0);
}

TEST_F(ChartValues, OnNotifyReportsAddsAndRemovals)
{
    std::vector<std::pair<double, TCollectionNotification>> events;
    Values.SetOnNotify([&](TLxChartValue *Item, TCollectionNotification Action) {
        events.emplace_back(Item->GetValue(0), Action);
    });
    Values.SetLimit(1);
    Fill(Values, {1, 2});
    const std::vector<std::pair<double, TCollectionNotification>> expected{
        {0, cnAdded}, {1, cnDeleting}, {1, cnExtracting}, {0, cnAdded}};
    // A new item is reported as it joins, before its numbers are copied in.
    EXPECT_EQ(events, expected);
    Values.Clear();
    EXPECT_EQ(events.back(), std::make_pair(2.0, cnExtracting));
}

TEST(ChartValue, DisplayNameAndValuesToString)
{
    TLxChartValues values;
    TLxChartValue *item = values.Add(1, QStringLiteral("A"));
    EXPECT_EQ(item->DisplayName(), QStringLiteral("(1.00) A"));
    TwoDimValues two;
    TLxChartValue *pair = two.Add({1, 2.5}, QStringLiteral("A"));
    EXPECT_EQ(pair->DisplayName(), QStringLiteral("(1.00, 2.50) A"));
    EXPECT_EQ(pair->ValuesToString(QStringLiteral("0.0"), false), QStringLiteral("1.0, 2.5"));
    pair->SetValue(0, 1234567.5);
    EXPECT_EQ(pair->ValuesToString(QStringLiteral("#,##0.###"), true), QStringLiteral("(1,234,567.5, 2.5)"));
}

TEST(ChartValue, OptionsAndIntegerAndDateViews)
{
    TLxChartValues values;
    TLxChartValue *item = values.Add(-2.7, QString());
    EXPECT_EQ(item->GetIntValue(0), -2);
    item->SetIntValue(0, 4);
    EXPECT_EQ(item->GetValue(0), 4);
    item->SetValue(0, 1e300);
    EXPECT_THROW(item->GetIntValue(0), EConvertError);

    item->SetOption(cvoSelected, true);
    EXPECT_TRUE(item->Selected());
    EXPECT_FALSE(item->GetOption(9));
    item->SetOption(9, true);
    EXPECT_EQ(item->Options(), (TLxChartValueOptions{cvoVisible, cvoSelected}));

    const QDateTime when(QDate(2024, 2, 29), QTime(12, 0), Qt::UTC);
    item->SetAsDateTime(0, when);
    EXPECT_DOUBLE_EQ(item->GetValue(0), 45351.5);
    EXPECT_EQ(item->GetAsDateTime(0), when);
}

TEST(ChartValue, SelectableForEachAction)
{
    TLxChartValues values;
    TLxChartValue *item = values.Add(5, QString());
    const TLxRect around = LxRect(4, 0, 6, 10);
    const TLxRect away = LxRect(7, 0, 9, 10);
    EXPECT_TRUE(item->Selectable(around, csaSelect));
    EXPECT_FALSE(item->Selectable(around, csaDeselect));
    EXPECT_TRUE(item->Selectable(around, csaToggle));
    EXPECT_FALSE(item->Selectable(away, csaSelect));
    item->SetSelected(true);
    EXPECT_FALSE(item->Selectable(around, csaToggle));
    EXPECT_FALSE(item->Selectable(away, csaToggle));
    EXPECT_TRUE(item->Selectable(around, LxRect(5, 5, 8, 8), csaSelect));
    EXPECT_FALSE(item->Selectable(around, away, csaSelect));
}

TEST(ChartValue, CaptionAndTagCostNothingUntilSetAndFollowAssign)
{
    TLxChartValues values;
    TLxChartValue *a = values.Add(1, QString());
    EXPECT_EQ(a->Caption(), QString());
    EXPECT_EQ(a->Tag(), 0);
    a->SetTag(7);
    a->SetCaption(QStringLiteral("first"));
    TLxChartValue *b = values.Add();
    b->Assign(a);
    EXPECT_EQ(b->Caption(), QStringLiteral("first"));
    EXPECT_EQ(b->Tag(), 7);
    a->SetCaption(QString());
    a->SetTag(0);
    EXPECT_EQ(a->Caption(), QString());
    EXPECT_EQ(b->Caption(), QStringLiteral("first"));
    values.Delete(1);
    EXPECT_EQ(a->Tag(), 0);
}

TEST(ChartValue, AssignFromALongerValueKeepsAllNumbers)
{
    TLxChartValues one;
    TLxChartValue *shortItem = one.Add(1, QString());
    // A standalone value made with new has room for one number.
    std::unique_ptr<TLxChartValue> longItem(new TLxChartValue());
    std::vector<double> many(100);
    for (int i = 0; i < 100; ++i)
        many[size_t(i)] = i * 0.5;
    TwoDimValues two;
    TLxChartValue *pair = two.Add({3, 4});
    longItem->Assign(pair);
    ASSERT_EQ(longItem->ValueCount(), 2);
    EXPECT_EQ(longItem->GetValue(1), 4);

    shortItem->Assign(longItem.get());
    EXPECT_EQ(shortItem->ValueCount(), 2);
    EXPECT_EQ(shortItem->GetValue(0), 3);
    EXPECT_EQ(shortItem->GetValue(1), 4);
    shortItem->Assign(one.Add(9, QString()));
    EXPECT_EQ(shortItem->ValueCount(), 1);
    EXPECT_EQ(shortItem->GetValue(0), 9);
    EXPECT_THROW(TLxChartValue(), EInvalidOperation);
}

TEST_F(ChartValues, ColourIsStoredOnlyWithoutColourPerPoint)
{
    TLxChartValue *item = Values.Add(1, QString());
    EXPECT_FALSE(item->IsColorStored());
    Chart.Options = {coShowInLegend};
    EXPECT_TRUE(item->IsColorStored());
    TLxChartValues ownerless;
    EXPECT_FALSE(ownerless.Add(1, QString())->IsColorStored());
}

TEST_F(ChartValues, AssignCloneAppendAndStrings)
{
    Values.SetLimit(10);
    Values.SetSortOrder(LxCommonConsts::soDescending);
    Values.SetIsDateTime(true);
    Fill(Values, {3, 2});
    Values.Items(0)->SetCaption(QStringLiteral("c"));

    std::unique_ptr<TLxChartValues> copy = Values.Clone();
    EXPECT_EQ(copy->Owner(), &Chart);
    EXPECT_EQ(copy->Limit(), 10);
    EXPECT_EQ(copy->SortOrder(), LxCommonConsts::soDescending);
    EXPECT_TRUE(copy->IsDateTime());
    EXPECT_EQ(Numbers(*copy), (std::vector<double>{3, 2}));
    EXPECT_EQ(copy->Items(0)->Caption(), QStringLiteral("c"));
    EXPECT_EQ(copy->Sum(0), 5);

    Values.Append(Values.Clone().get());
    Values.Append(&Values);
    EXPECT_EQ(Numbers(Values), (std::vector<double>{3, 2, 3, 2, 3, 2, 3, 2}));

    TStringList lines;
    lines.Assign(&Values);
    ASSERT_EQ(lines.Count(), 8);
    EXPECT_EQ(lines.Strings(0), QStringLiteral("(3.00) c"));
    EXPECT_EQ(lines.Objects(1), Values.Items(1));
    EXPECT_THROW(Values.Assign(&lines), EConvertError);
    EXPECT_EQ(Values.Count(), 8);
}

TEST_F(ChartValues, EnumeratorWalksInIndexOrder)
{
    Fill(Values, {4, 5, 6});
    std::vector<double> seen;
    for (TLxChartValue *item : Values.GetEnumerator())
        seen.push_back(item->GetValue(0));
    EXPECT_EQ(seen, (std::vector<double>{4, 5, 6}));
    TLxChartValuesEnumerator e = Values.GetEnumerator();
    int steps = 0;
    while (e.MoveNext())
        ++steps;
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(e.MoveNext());
    EXPECT_THROW(e.Current(), EListError);
}

TEST_F(ChartValues, InsertMoveAndDeleteKeepIndexes)
{
    Fill(Values, {0, 1, 2, 3, 4, 5, 6, 7});
    Values.Insert(2)->SetDefValue(9);
    Values.Delete(6);
    Values.Move(0, 7);
    Values.Items(3)->SetIndex(1);
    Values.Delete(1);
    EXPECT_EQ(Numbers(Values), (std::vector<double>{1, 9, 2, 4, 6, 7, 0}));
    for (int i = 0; i < Values.Count(); ++i) {
        EXPECT_EQ(Values.Items(i)->Index(), i);
    }
    TLxChartValue *outside = Values.Items(2);
    delete outside;
    EXPECT_EQ(Numbers(Values), (std::vector<double>{1, 9, 4, 6, 7, 0}));
    EXPECT_EQ(Values.Items(2)->Index(), 2);
}

TEST_F(ChartValues, AddWithCaptionColourOrderAndLimitSendsOneChange)
{
    Values.SetSorted(true);
    Values.SetLimit(2);
    for (double v : {5.0, 1.0, 3.0}) {
        Chart.Forget();
        TLxChartValue *item = Values.Add(v, QStringLiteral("v"), TColor(7));
        EXPECT_EQ(Chart.Changes, (std::vector<TLxChartValue *>{nullptr})) << v;
        EXPECT_EQ(item->Caption(), QStringLiteral("v"));
        EXPECT_EQ(item->Color(), TColor(7));
    }
    // The limit drops the item at index 0, which in a sorted collection is the smallest (1);
    // then 3 moves before 5.
    EXPECT_EQ(Numbers(Values), (std::vector<double>{3, 5}));

    Chart.Forget();
    Values.BeginUpdate();
    Values.Add(4, QString());
    EXPECT_TRUE(Chart.Changes.empty());
    Values.EndUpdate();
    EXPECT_EQ(Chart.Changes, (std::vector<TLxChartValue *>{nullptr}));
}

TEST_F(ChartValues, AnAddInsideANotificationKeepsBothChangesTogether)
{
    bool nested = false;
    Values.SetOnNotify([&](TLxChartValue *, TCollectionNotification Action) {
        if (Action == cnAdded && !nested) {
            nested = true;
            Values.Add(9, QString());
        }
    });
    Values.Add(1, QStringLiteral("outer"));
    EXPECT_EQ(Values.Count(), 2);
    EXPECT_EQ(Chart.Changes, (std::vector<TLxChartValue *>{nullptr}));
}

TEST(ValuePool, EmptiedChunksServeTheNextValues)
{
    // A slot size no other test uses, so that the pool is this test's alone.
    TLxValuePool &pool = TLxValuePool::ForSize(1000);
    const int n = 5000;
    std::vector<void *> taken;
    for (int i = 0; i < n; ++i)
        taken.push_back(pool.Allocate());
    const std::size_t reserved = pool.ReservedBytes();
    EXPECT_GE(reserved, std::size_t(n) * 1000);
    std::vector<void *> sorted = taken;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    for (void *place : taken)
        TLxValuePool::ReleaseSlotAt(static_cast<char *>(place) + 17);
    for (int i = 0; i < n; ++i)
        taken[size_t(i)] = pool.Allocate();
    EXPECT_EQ(pool.ReservedBytes(), reserved);
    for (void *place : taken)
        TLxValuePool::ReleaseSlotAt(place);
}

TEST(ValuePool, ValuesOfEveryRoomAreMadeAndFreed)
{
    for (int room : {1, 2, 3, 4, 5, 8, 63}) {
        std::unique_ptr<TLxChartValue> value(TLxChartValueClass::Of<TLxChartValue>().Create(room));
        ASSERT_EQ(value->ValueCount(), room);
        for (int i = 0; i < room; ++i) {
            EXPECT_EQ(value->GetValue(i), 0.0);
        }
        value->SetValue(room - 1, 2.5);
        EXPECT_EQ(value->GetValue(room - 1), 2.5);
    }
}

namespace {

// The re-sorting of one changed item as a plain list would do it: out of place against a
// neighbour, the item leaves, a binary search over the others (stopping at an equal number)
// finds its place. Items are (number, ID) pairs, so that the place among equal numbers shows.
using ModelItem = std::pair<double, int>;

void ResortReference(std::vector<ModelItem> &List, int Index, bool Ascending)
{
    const ModelItem item = List[size_t(Index)];
    const double v = item.first;
    auto before = [&](double A, double B) { return Ascending ? A < B : A > B; };
    const bool outOfPlace = (Index > 0 && before(v, List[size_t(Index - 1)].first))
        || (Index + 1 < int(List.size()) && before(List[size_t(Index + 1)].first, v));
    if (!outOfPlace)
        return;
    List.erase(List.begin() + Index);
    int lo = 0;
    int hi = int(List.size()) - 1;
    while (lo <= hi) {
        const int m = (lo + hi) / 2;
        if (List[size_t(m)].first == v) {
            lo = m;
            break;
        }
        if (before(List[size_t(m)].first, v))
            lo = m + 1;
        else
            hi = m - 1;
    }
    List.insert(List.begin() + lo, item);
}

std::vector<ModelItem> NumbersAndIDs(const TLxChartValues &Values)
{
    std::vector<ModelItem> result;
    for (int i = 0; i < Values.Count(); ++i)
        result.emplace_back(Values.Items(i)->GetValue(0), Values.Items(i)->ID());
    return result;
}

} // namespace

TEST(ChartValuesResort, MovesLandWhereTheWholeSearchPutsThem)
{
    for (bool ascending : {true, false}) {
        for (int distinctNumbers : {20, 100000}) {
            SCOPED_TRACE(testing::Message() << "ascending " << ascending << ", numbers " << distinctNumbers);
            std::mt19937 random(7);
            std::uniform_int_distribution<int> number(0, distinctNumbers);
            std::vector<double> start;
            for (int i = 0; i < 300; ++i)
                start.push_back(number(random));
            std::sort(start.begin(), start.end());
            if (!ascending)
                std::reverse(start.begin(), start.end());
            TLxChartValues values;
            values.SetSortOrder(ascending ? LxCommonConsts::soAscending : LxCommonConsts::soDescending);
            for (double v : start)
                values.Add(v, QString());
            values.SetSorted(true);
            std::vector<ModelItem> model = NumbersAndIDs(values);
            std::uniform_int_distribution<int> index(0, int(model.size()) - 1);
            for (int step = 0; step < 2000; ++step) {
                const int i = index(random);
                const double v = number(random);
                if (model[size_t(i)].first == v)
                    continue;
                model[size_t(i)].first = v;
                ResortReference(model, i, ascending);
                values.Items(i)->SetDefValue(v);
                ASSERT_EQ(NumbersAndIDs(values), model) << "step " << step;
            }
        }
    }
}
