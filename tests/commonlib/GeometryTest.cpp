#include "LxGeometry.h"
#include "TGHashIntTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace lx;

TEST(Geometry, FixRectNormalisesBothAxes)
{
    EXPECT_EQ(FixRect(LxRect(5, 8, 1, 2)), LxRect(1, 2, 5, 8));
    EXPECT_EQ(FixRect(QRect(QPoint(10, 10), QSize(-4, -6))), QRect(6, 4, 4, 6));
}

TEST(Geometry, PointToPointRoundsHalvesToEven)
{
    EXPECT_EQ(LxPointToPoint(LxPoint(0.5, 1.5)), QPoint(0, 2));
    EXPECT_EQ(LxPointToPoint(LxPoint(-2.5, 2.49)), QPoint(-2, 2));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(LxPointToPoint(LxPoint(nan, 1e300)), QPoint(0, std::numeric_limits<int>::max()));
}

TEST(Geometry, PointInRectIncludesEdgesOfUnnormalisedRects)
{
    EXPECT_TRUE(PtInLxRect(LxPoint(5, 5), LxRect(10, 10, 0, 0)));
    EXPECT_TRUE(PtInLxRect(LxPoint(10, 0), LxRect(0, 0, 10, 10)));
    EXPECT_FALSE(PtInLxRect(LxPoint(10.01, 5), LxRect(0, 0, 10, 10)));
}

TEST(Geometry, IntersectRect)
{
    TLxRect out;
    EXPECT_TRUE(IntersectRect(LxRect(0, 0, 10, 10), LxRect(5, 5, 20, 20), out));
    EXPECT_EQ(out, LxRect(5, 5, 10, 10));
    EXPECT_FALSE(IntersectRect(LxRect(0, 0, 1, 1), LxRect(2, 2, 3, 3), out));
    EXPECT_EQ(out, TLxRect{});
}

TEST(Geometry, ConnectionPointsLieOnTheBorder)
{
    const QRect r(10, 20, 100, 50); // right edge 110, bottom edge 70
    EXPECT_EQ(GetPointOnRect(r, cpTop), QPoint(60, 20));
    EXPECT_EQ(GetPointOnRect(r, cpBottom), QPoint(60, 70));
    EXPECT_EQ(GetPointOnRect(r, cpLeft), QPoint(10, 45));
    EXPECT_EQ(GetPointOnRect(r, cpBottomRight), QPoint(110, 70));
    EXPECT_EQ(GetPointOnRect(r, cpCenter), QPoint(60, 45));
}

TEST(HashIntTable, PutGetReplaceRemove)
{
    TGHashIntTable table(4, 0.5);
    TObject a, b;
    table.Put(1, &a);
    table.Put(-7, &b);
    EXPECT_EQ(table.GetItem(1), &a);
    EXPECT_EQ(table.GetItem(-7), &b);
    EXPECT_EQ(table.GetItem(2), nullptr);
    table.Put(1, &b);
    EXPECT_EQ(table.GetItem(1), &b);
    table.Put(1, nullptr);
    EXPECT_FALSE(table.ContainsKey(1));
    EXPECT_EQ(table.Count(), 1);
}

TEST(HashIntTable, ManyKeysAndNonsenseSettings)
{
    TGHashIntTable table(-5, std::numeric_limits<double>::quiet_NaN());
    TObject item;
    for (int k = 0; k < 10000; ++k)
        table.Put(k * 7919, &item);
    EXPECT_EQ(table.Count(), 10000);
    EXPECT_EQ(table.GetItem(9999 * 7919), &item);
}
