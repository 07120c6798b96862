#include "LxGraphics.h"
#include "PixelImage.h"
#include "TCanvas.h"
#include "TClipScope.h"

#include <gtest/gtest.h>

using namespace lx;

namespace {

struct TGradientCase
{
    TGradientDirection Direction;
    TPoint StartPixel; // where the start colour must be
    TPoint EndPixel;   // where the end colour must be
};

// The rectangle (10, 20, 110, 80): 100 x 60 pixels.
const TGradientCase GradientCases[] = {
    {gdLeftToRight, {10, 50}, {109, 50}},  {gdRightToLeft, {109, 50}, {10, 50}},
    {gdTopToBottom, {60, 20}, {60, 79}},   {gdBottomToTop, {60, 79}, {60, 20}},
    {gdCenterOut, {60, 50}, {10, 20}},     {gdDiagonalDown, {10, 20}, {109, 79}},
    {gdDiagonalUp, {10, 79}, {109, 20}},
};

class DirectionGradientTest : public ::testing::TestWithParam<TGradientCase>
{
};

} // namespace

TEST_P(DirectionGradientTest, StartAndEndColoursAtTheirSides)
{
    const TGradientCase &c = GetParam();
    for (int coarseness : {1, 7}) {
        TPixelImage image;
        DirectionGradient(image.Canvas(), TRect(10, 20, 110, 80), clRed, clBlue, c.Direction,
                          coarseness);
        EXPECT_EQ(image.Pixel(c.StartPixel.X, c.StartPixel.Y), clRed) << coarseness;
        EXPECT_EQ(image.Pixel(c.EndPixel.X, c.EndPixel.Y), clBlue) << coarseness;
        // Nothing outside the rectangle, everything inside painted.
        EXPECT_EQ(image.Pixel(9, 50), clWhite);
        EXPECT_EQ(image.Pixel(110, 50), clWhite);
        EXPECT_EQ(image.Pixel(60, 19), clWhite);
        EXPECT_EQ(image.Pixel(60, 80), clWhite);
        EXPECT_EQ(image.CountColor(clWhite, 10, 20, 110, 80), 0) << coarseness;
    }
}

INSTANTIATE_TEST_SUITE_P(AllDirections, DirectionGradientTest, ::testing::ValuesIn(GradientCases));

TEST(DirectionGradient, BandsAreCoarsenessPixelsWide)
{
    TPixelImage image;
    DirectionGradient(image.Canvas(), TRect(0, 0, 100, 10), clBlack, clWhite, gdLeftToRight, 10);
    // Ten bands: pixels 0..9 share a colour, pixel 10 starts the next one.
    EXPECT_EQ(image.Pixel(0, 5), image.Pixel(9, 5));
    EXPECT_NE(image.Pixel(9, 5), image.Pixel(10, 5));
    EXPECT_EQ(image.Pixel(90, 5), clWhite);
    EXPECT_EQ(image.Pixel(10, 5), InterpolateColor(clBlack, clWhite, 1.0 / 9.0));
}

// Close colours over a long side repeat a colour over many bands; each pixel still has the
// colour of its own band, from the first to the last.
TEST(DirectionGradient, CloseColoursKeepEveryBandsColour)
{
    const TColor from = TColor(0x00F0F0F0), to = TColor(0x00E8F4F8);
    for (const auto &[direction, coarseness] :
         {std::pair{gdTopToBottom, 1}, std::pair{gdLeftToRight, 3}, std::pair{gdBottomToTop, 2}}) {
        SCOPED_TRACE(int(direction));
        TPixelImage image(150, 150);
        DirectionGradient(image.Canvas(), TRect(0, 0, 150, 150), from, to, direction, coarseness);
        const int count = (150 + coarseness - 1) / coarseness;
        for (int at = 0; at < 150; ++at) {
            const bool across = direction == gdLeftToRight;
            // Bottom to top runs the bands from the top too, with the colours swapped.
            const double t = double(at / coarseness) / (count - 1);
            const TColor expected = direction == gdBottomToTop ? InterpolateColor(to, from, t)
                                                               : InterpolateColor(from, to, t);
            EXPECT_EQ(across ? image.Pixel(at, 70) : image.Pixel(70, at), expected) << at;
        }
    }
}

// Many bands (painted on an image as one strip of their colours): every pixel has the colour
// of its own band, also for a gradient partly off the device and under a clip, and nothing is
// painted outside the rectangle and the clip.
TEST(DirectionGradient, ManyBandsEachKeepTheirColour)
{
    const TRect clip(10, 0, 180, 150);
    for (const TRect &rect : {TRect(3, 5, 190, 170), TRect(-40, -25, 230, 260)}) {
        for (const TGradientDirection direction :
             {gdLeftToRight, gdRightToLeft, gdTopToBottom, gdBottomToTop}) {
            for (int coarseness : {1, 3}) {
                SCOPED_TRACE(testing::Message() << rect.Left << " " << int(direction) << " "
                                                << coarseness);
                TPixelImage image;
                {
                    const TClipScope scope(image.Canvas(), clip);
                    DirectionGradient(image.Canvas(), rect, clRed, clBlue, direction, coarseness);
                }
                const bool across = direction == gdLeftToRight || direction == gdRightToLeft;
                const bool reversed = direction == gdRightToLeft || direction == gdBottomToTop;
                const int origin = across ? rect.Left : rect.Top;
                const int length = across ? rect.Width() : rect.Height();
                const int count = (length + coarseness - 1) / coarseness;
                int wrong = 0;
                for (int y = 0; y < 200; ++y)
                    for (int x = 0; x < 200; ++x) {
                        const TPoint p(x, y);
                        TColor expected = clWhite;
                        if (rect.Contains(p) && clip.Contains(p)) {
                            const double t = double(((across ? x : y) - origin) / coarseness) / (count - 1);
                            expected = reversed ? InterpolateColor(clBlue, clRed, t)
                                                : InterpolateColor(clRed, clBlue, t);
                        }
                        wrong += image.Pixel(x, y) != expected;
                    }
                EXPECT_EQ(wrong, 0);
            }
        }
    }
}

TEST(DirectionGradient, CoarsenessBelowOneActsAsOne)
{
    TPixelImage a, b;
    DirectionGradient(a.Canvas(), TRect(0, 0, 50, 50), clRed, clLime, gdTopToBottom, 0);
    DirectionGradient(b.Canvas(), TRect(0, 0, 50, 50), clRed, clLime, gdTopToBottom, 1);
    EXPECT_EQ(a.Image(), b.Image());
}

TEST(DirectionGradient, EmptyAndReversedRectanglesDrawNothing)
{
    for (const TRect r : {TRect(10, 10, 10, 50), TRect(10, 10, 50, 10), TRect(50, 50, 10, 10),
                          TRect(50, 10, 10, 50)}) {
        for (int d = gdLeftToRight; d <= gdDiagonalUp; ++d) {
            TPixelImage image;
            DirectionGradient(image.Canvas(), r, clRed, clBlue, TGradientDirection(d), 1);
            EXPECT_TRUE(image.AllWhite()) << d;
        }
    }
}

TEST(DirectionGradient, LeavesTheCanvasAsItWas)
{
    TPixelImage image;
    image.Canvas()->Brush()->SetColor(clYellow);
    image.Canvas()->Pen()->SetColor(clGreen);
    image.Canvas()->Pen()->SetWidth(3);
    DirectionGradient(image.Canvas(), TRect(0, 0, 30, 30), clRed, clBlue, gdDiagonalDown, 1);
    EXPECT_EQ(image.Canvas()->Brush()->Color(), clYellow);
    EXPECT_EQ(image.Canvas()->Pen()->Color(), clGreen);
    EXPECT_EQ(image.Canvas()->Pen()->Width(), 3);
    // Drawing after the gradient is not clipped to it.
    image.Canvas()->FillRect(TRect(100, 100, 110, 110));
    EXPECT_EQ(image.Pixel(105, 105), clYellow);
}

TEST(LineGradient, OrientationAndReversedRectangles)
{
    TPixelImage image;
    LineGradient(image.Canvas(), TRect(60, 40, 10, 10), clRed, clBlue, 1, goVerticalGradient);
    EXPECT_EQ(image.Pixel(30, 10), clRed);
    EXPECT_EQ(image.Pixel(30, 39), clBlue);
    EXPECT_EQ(image.Pixel(10, 25), image.Pixel(59, 25));

    TPixelImage horizontal;
    LineGradient(horizontal.Canvas(), TRect(0, 0, 50, 20), clRed, clBlue, 1,
                 goHorizontalGradient);
    EXPECT_EQ(horizontal.Pixel(0, 10), clRed);
    EXPECT_EQ(horizontal.Pixel(49, 10), clBlue);
}

class GradientBeyondTheDeviceTest : public ::testing::TestWithParam<TGradientCase>
{
};

// Only the part that can be seen is painted; it must match the same gradient drawn whole.
TEST_P(GradientBeyondTheDeviceTest, SeenPartMatchesTheWholeGradient)
{
    const TGradientDirection direction = GetParam().Direction;
    for (int coarseness : {1, 6}) {
        TPixelImage part(200, 200);
        DirectionGradient(part.Canvas(), TRect(-150, -120, 260, 230), clRed, clBlue, direction,
                          coarseness);
        TPixelImage whole(600, 600);
        DirectionGradient(whole.Canvas(), TRect(50, 80, 460, 430), clRed, clBlue, direction,
                          coarseness);
        EXPECT_EQ(part.Image(), whole.Image().copy(200, 200, 200, 200)) << coarseness;
    }
}

INSTANTIATE_TEST_SUITE_P(AllDirections, GradientBeyondTheDeviceTest,
                         ::testing::ValuesIn(GradientCases));
