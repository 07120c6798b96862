#include "TLxChartValues.h"
#include "TLxVisibleIndexRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace lx;

namespace {

// Ascending X with repeats (few distinct numbers), NaN gaps and, at the ends, infinities.
std::vector<double> AscendingWithRepeatsAndGaps(std::mt19937 &Random, int Count)
{
    std::uniform_int_distribution<int> step(0, 2);
    std::bernoulli_distribution gap(0.15);
    std::vector<double> x;
    double at = std::uniform_int_distribution<int>(-5, 5)(Random);
    for (int i = 0; i < Count; ++i) {
        at += step(Random);
        x.push_back(gap(Random) ? NAN : at);
    }
    if (Count > 2 && gap(Random))
        x.front() = -INFINITY;
    if (Count > 2 && gap(Random))
        x.back() = INFINITY;
    return x;
}

double ZoomBound(std::mt19937 &Random, const std::vector<double> &X)
{
    const int kind = std::uniform_int_distribution<int>(0, 9)(Random);
    if (kind == 0)
        return NAN;
    if (kind == 1 && !X.empty())
        return X[std::uniform_int_distribution<size_t>(0, X.size() - 1)(Random)];
    return std::uniform_real_distribution<double>(-10, 2.0 * double(X.size()) + 10)(Random);
}

struct TArrayX
{
    const std::vector<double> &X;
    double operator()(int Index) const { return X[size_t(Index)]; }
};

} // namespace

TEST(VisibleIndexRange, SearchFindsTheIndexesOfTheScan)
{
    std::mt19937 random(15);
    for (int trial = 0; trial < 4000; ++trial) {
        const int count = std::uniform_int_distribution<int>(0, 40)(random);
        const std::vector<double> x = AscendingWithRepeatsAndGaps(random, count);
        ASSERT_TRUE(TLxVisibleIndexRange::Ascending(count, TArrayX{x}));
        // Inverted and NaN zoom ranges included: the search answers whatever the scan does.
        const double minimum = ZoomBound(random, x);
        const double maximum = ZoomBound(random, x);
        const TLxVisibleIndexRange scan = TLxVisibleIndexRange::Scan(count, TArrayX{x}, minimum, maximum);
        const TLxVisibleIndexRange search
            = TLxVisibleIndexRange::Search(count, TArrayX{x}, minimum, maximum);
        ASSERT_EQ(search.First, scan.First) << "trial " << trial << " zoom " << minimum << ".." << maximum;
        ASSERT_EQ(search.Last, scan.Last) << "trial " << trial << " zoom " << minimum << ".." << maximum;
    }
}

TEST(VisibleIndexRange, AscendingSkipsGapsAndSeesAnyTurnBack)
{
    struct Case
    {
        std::vector<double> X;
        bool Ascending;
    };
    const Case cases[] = {
        {{}, true},
        {{1, 1, 1}, true},
        {{1, NAN, 2, NAN, NAN, 2, 5}, true},
        {{-INFINITY, 0, INFINITY}, true},
        {{1, 3, 2}, false},
        {{1, NAN, 0}, false},
        {{INFINITY, 1}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.X));
        EXPECT_EQ(TLxVisibleIndexRange::Ascending(int(c.X.size()), TArrayX{c.X}), c.Ascending);
    }
}

// The finder on a collection: values out of order fall back to the scan, and a change of the
// values is seen by the next search.
TEST(VisibleIndexRange, FinderFollowsTheCollectionAndItsOrder)
{
    TLxChartValues values;
    for (double x : {1, 2, 2, 3, 5, 8})
        values.Add(x, QString());
    TLxVisibleIndexFinder finder;
    auto expectScan = [&](double minimum, double maximum) {
        std::vector<double> x;
        for (int i = 0; i < values.Count(); ++i)
            x.push_back(values.Items(i)->GetValue(0));
        const TLxVisibleIndexRange scan
            = TLxVisibleIndexRange::Scan(int(x.size()), TArrayX{x}, minimum, maximum);
        const TLxVisibleIndexRange found = finder.Find(values, 0, minimum, maximum);
        EXPECT_EQ(found.First, scan.First) << minimum << ".." << maximum;
        EXPECT_EQ(found.Last, scan.Last) << minimum << ".." << maximum;
    };
    expectScan(2, 4);
    expectScan(2.5, 7);
    values.Items(3)->SetValue(0, 0.5); // out of order now: 1 2 2 0.5 5 8
    expectScan(0.7, 4);
    EXPECT_EQ(finder.Find(values, 0, 0.7, 4).First, 0);
    // A dimension the values do not have reads as the index.
    const TLxVisibleIndexRange byIndex = finder.Find(values, 3, 1.5, 3.5);
    EXPECT_EQ(byIndex.First, 1);
    EXPECT_EQ(byIndex.Last, 4);
}
