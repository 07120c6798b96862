#include "LxGraphics.h"
#include "PixelImage.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

using namespace lx;

namespace {

// Pixels that are not white inside the rectangle (exclusive right and bottom).
int Painted(TPixelImage &Image, int Left, int Top, int Right, int Bottom)
{
    return (Right - Left) * (Bottom - Top) - Image.CountColor(clWhite, Left, Top, Right, Bottom);
}

void Prepare(TPixelImage &Image)
{
    Image.Canvas()->Pen()->SetColor(clBlack);
    Image.Canvas()->Brush()->SetColor(clRed);
}

} // namespace

TEST(DrawArrow, EndHeadSitsAtTheEndOnly)
{
    TPixelImage image;
    Prepare(image);
    DrawArrow(image.Canvas(), 20, 100, 160, 100, 12, QString(), {aoEndHead}, 1);
    EXPECT_EQ(image.Pixel(90, 100), clBlack); // the shaft
    EXPECT_GT(Painted(image, 146, 93, 161, 108) - 15, 10); // more than the shaft near the end
    EXPECT_EQ(Painted(image, 18, 90, 34, 99), 0);           // no head at the start
    EXPECT_EQ(Painted(image, 161, 0, 200, 200), 0);         // nothing past the tip
}

TEST(DrawArrow, FilledHeadsAtBothEndsUseTheBrush)
{
    TPixelImage image;
    Prepare(image);
    DrawArrow(image.Canvas(), 40, 100, 160, 100, 20, QString(),
              {aoStartHead, aoEndHead, aoFillHead}, 1);
    EXPECT_GT(image.CountColor(clRed, 140, 88, 161, 113), 20);
    EXPECT_GT(image.CountColor(clRed, 39, 88, 61, 113), 20);
    EXPECT_EQ(image.CountColor(clRed, 62, 80, 138, 120), 0); // the shaft between stays unfilled
}

TEST(DrawArrow, CentreHeadHalfWay)
{
    TPixelImage image;
    Prepare(image);
    DrawArrow(image.Canvas(), 100, 20, 100, 180, 16, QString(), {aoCenterHead, aoFillHead}, 1);
    EXPECT_GT(image.CountColor(clRed, 88, 85, 113, 115), 20);
    EXPECT_EQ(image.CountColor(clRed, 0, 20, 200, 70), 0);
    EXPECT_EQ(image.CountColor(clRed, 0, 130, 200, 181), 0);
}

TEST(DrawArrow, LabelAboveTheMiddle)
{
    TPixelImage image;
    Prepare(image);
    image.Canvas()->Font()->SetColor(clBlue);
    DrawArrow(image.Canvas(), 20, 120, 180, 120, 10, QStringLiteral("Label"), {aoShowLabel}, 1);
    EXPECT_GT(image.CountColor(clBlue, 60, 80, 140, 120) + Painted(image, 60, 80, 140, 119), 10);
    EXPECT_EQ(Painted(image, 0, 0, 200, 70), 0);
    // Without the option the text is left out.
    TPixelImage plain;
    Prepare(plain);
    DrawArrow(plain.Canvas(), 20, 120, 180, 120, 10, QStringLiteral("Label"), {}, 1);
    EXPECT_EQ(Painted(plain, 0, 0, 200, 119), 0);
}

TEST(DrawArrow, PolylineHeadFollowsTheLastSegment)
{
    TPixelImage image;
    Prepare(image);
    const std::array<TPoint, 3> points = {TPoint(20, 20), TPoint(150, 20), TPoint(150, 170)};
    DrawArrow(image.Canvas(), points, 14, QString(), {aoEndHead, aoFillHead}, 1, -1);
    EXPECT_EQ(image.Pixel(80, 20), clBlack);
    EXPECT_EQ(image.Pixel(150, 100), clBlack);
    // The head points down: it spreads sideways above the tip, not beyond it.
    EXPECT_GT(image.CountColor(clRed, 140, 155, 161, 171), 10);
    EXPECT_EQ(Painted(image, 0, 172, 200, 200), 0);
}

TEST(DrawArrow, WideShaftIsWider)
{
    TPixelImage thin, wide;
    Prepare(thin);
    Prepare(wide);
    DrawArrow(thin.Canvas(), 20, 100, 180, 100, 0, QString(), {}, 1);
    DrawArrow(wide.Canvas(), 20, 100, 180, 100, 0, QString(), {}, 5);
    EXPECT_EQ(Painted(thin, 50, 90, 150, 110), 100);
    EXPECT_GE(Painted(wide, 50, 90, 150, 110), 400);
}

TEST(DrawArrow, NothingForDegenerateArrows)
{
    TPixelImage image;
    Prepare(image);
    DrawArrow(image.Canvas(), 50, 50, 50, 50, 10, QStringLiteral("x"),
              {aoStartHead, aoEndHead, aoCenterHead, aoShowLabel}, 3);
    const std::array<TPoint, 1> one = {TPoint(10, 10)};
    DrawArrow(image.Canvas(), one, 10, QString(), {aoEndHead}, 1, 0);
    const std::array<TPoint, 3> same = {TPoint(30, 30), TPoint(30, 30), TPoint(30, 30)};
    DrawArrow(image.Canvas(), same, 10, QString(), {aoEndHead}, 1, 0);
    DrawArrow(nullptr, 0, 0, 10, 10, 5, QString(), {aoEndHead}, 1);
    EXPECT_TRUE(image.AllWhite());
}

TEST(DrawArrow, OddArgumentsDoNotFail)
{
    TPixelImage image;
    Prepare(image);
    const TArrowOptions all = {aoStartHead, aoEndHead, aoCenterHead, aoFillHead, aoShowLabel};
    DrawArrow(image.Canvas(), 10, 10, 190, 190, -5, QStringLiteral("a"), all, -3);
    DrawArrow(image.Canvas(), 10, 10, 190, 190, INT_MAX / 4, QStringLiteral("a"), all, INT_MAX);
    const std::array<TPoint, 3> points = {TPoint(0, 0), TPoint(100, 0), TPoint(100, 100)};
    DrawArrow(image.Canvas(), points, 10, QStringLiteral("a"), all, 1, 99);
    DrawArrow(image.Canvas(), points, 10, QStringLiteral("a"), all, 1, -99);
    EXPECT_FALSE(image.AllWhite());
    // The canvas keeps its pen.
    EXPECT_EQ(image.Canvas()->Pen()->Width(), 1);
}

namespace {

// Pixels of the label's text: neither white nor the black of the shaft.
int TextPixels(TPixelImage &Image, int Left, int Top, int Right, int Bottom)
{
    return Painted(Image, Left, Top, Right, Bottom) - Image.CountColor(clBlack, Left, Top, Right, Bottom);
}

struct TLabelCase
{
    TPoint From, To;
    TRect TextArea; // where the text must be
};

} // namespace

TEST(DrawArrow, LabelClearsSlopedAndSteepShafts)
{
    const TLabelCase cases[] = {
        {{20, 20}, {180, 20}, TRect(0, 0, 200, 18)},     // flat: above
        {{20, 60}, {180, 20}, TRect(0, 0, 200, 40)},     // sloped: above the higher half
        {{100, 10}, {110, 190}, TRect(106, 0, 200, 200)}, // steep: on the right
        {{100, 10}, {100, 190}, TRect(102, 0, 200, 200)}, // vertical: on the right
    };
    for (const TLabelCase &c : cases) {
        TPixelImage label, bare;
        for (TPixelImage *image : {&label, &bare}) {
            Prepare(*image);
            image->Canvas()->Font()->SetColor(clBlue);
        }
        DrawArrow(label.Canvas(), c.From.X, c.From.Y, c.To.X, c.To.Y, 0, QStringLiteral("Label"),
                  {aoShowLabel}, 3);
        DrawArrow(bare.Canvas(), c.From.X, c.From.Y, c.To.X, c.To.Y, 0, QString(), {aoShowLabel}, 3);
        const TRect &a = c.TextArea;
        const int inside = TextPixels(label, a.Left, a.Top, a.Right, a.Bottom);
        EXPECT_GT(inside, 10) << c.To.X << "," << c.To.Y;
        EXPECT_EQ(TextPixels(label, 0, 0, 200, 200), inside) << c.To.X << "," << c.To.Y;
        // The text does not cross the shaft: all of its black pixels remain.
        EXPECT_EQ(label.CountColor(clBlack), bare.CountColor(clBlack)) << c.To.X << "," << c.To.Y;
    }
}
