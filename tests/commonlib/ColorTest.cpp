#include "LxGraphics.h"

#include <gtest/gtest.h>

using namespace lx;

TEST(InterpolateColor, EndsAndMiddle)
{
    EXPECT_EQ(InterpolateColor(clRed, clBlue, 0.0), clRed);
    EXPECT_EQ(InterpolateColor(clRed, clBlue, 1.0), clBlue);
    // 127.5 rounds to 128 (even), 0.5 * 255 the same on the other channel.
    EXPECT_EQ(InterpolateColor(clRed, clBlue, 0.5), RGB(128, 0, 128));
    EXPECT_EQ(InterpolateColor(RGB(0, 0, 0), RGB(5, 3, 1), 0.5), RGB(2, 2, 0));
}

TEST(InterpolateColor, FractionOutsideRangeIsClamped)
{
    EXPECT_EQ(InterpolateColor(clBlack, clWhite, -3.0), clBlack);
    EXPECT_EQ(InterpolateColor(clBlack, clWhite, 7.0), clWhite);
    EXPECT_EQ(InterpolateColor(clBlack, clWhite, std::nan("")), clBlack);
}

TEST(InterpolateColor, SystemColoursAreResolved)
{
    const TColor face = ColorToRGB(clBtnFace);
    ASSERT_FALSE(IsSystemColor(face));
    EXPECT_EQ(InterpolateColor(clBtnFace, clWhite, 0.0), face);
    EXPECT_EQ(InterpolateColor(clBlack, clBtnFace, 1.0), face);
    const TColor mid = InterpolateColor(clBtnFace, clBtnFace, 0.5);
    EXPECT_EQ(mid, face);
}

TEST(InterpolateColor, NoneGivesTheNearerSide)
{
    EXPECT_EQ(InterpolateColor(clNone, clRed, 0.2), clNone);
    EXPECT_EQ(InterpolateColor(clNone, clRed, 0.8), clRed);
}
