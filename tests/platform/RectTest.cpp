#include "TRect.h"

#include <gtest/gtest.h>

using namespace lx;

TEST(Rect, RightAndBottomEdgesAreExclusive)
{
    const TRect r = Rect(0, 0, 10, 5);
    EXPECT_EQ(r.Width(), 10);
    EXPECT_TRUE(r.Contains(Point(9, 4)));
    EXPECT_FALSE(r.Contains(Point(10, 4)));
    EXPECT_EQ(r.ToQRect(), QRect(0, 0, 10, 5));
    EXPECT_EQ(TRect::FromQRect(QRect(3, 4, 5, 6)), Rect(3, 4, 8, 10));
}

TEST(Rect, ReversedRectsAreEmptyAndNormalise)
{
    const TRect r = Rect(10, 10, 0, 0);
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_EQ(r.Normalized(), Rect(0, 0, 10, 10));
    EXPECT_EQ(Rect(0, 0, 10, 10).Intersected(Rect(5, 5, 20, 20)), Rect(5, 5, 10, 10));
    EXPECT_TRUE(Rect(0, 0, 1, 1).Intersected(Rect(1, 1, 2, 2)).IsEmpty());
}
