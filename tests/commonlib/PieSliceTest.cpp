#include "LxGraphics.h"
#include "PixelImage.h"

#include <gtest/gtest.h>

#include <limits>

using namespace lx;

namespace {

const TRect PieRect(20, 20, 120, 120); // centre (70, 70)

QImage Slice(double Start, double End, double Offset, const TRect &R = PieRect)
{
    TPixelImage image;
    image.Canvas()->Brush()->SetColor(clRed);
    image.Canvas()->Pen()->SetColor(clBlack);
    DrawPieSlice(image.Canvas(), R, Start, End, Offset);
    return image.Image();
}

TColor At(const QImage &Image, int X, int Y)
{
    return QColorToColor(QColor(Image.pixel(X, Y)));
}

bool Blank(const QImage &Image)
{
    QImage white(Image.size(), Image.format());
    white.fill(Qt::white);
    return Image == white;
}

} // namespace

TEST(DrawPieSlice, QuarterFillsOnlyItsQuadrant)
{
    const QImage image = Slice(0, 90, 0); // three o'clock to twelve: the upper right
    EXPECT_EQ(At(image, 95, 45), clRed);
    EXPECT_EQ(At(image, 45, 45), clWhite);
    EXPECT_EQ(At(image, 45, 95), clWhite);
    EXPECT_EQ(At(image, 95, 95), clWhite);
}

TEST(DrawPieSlice, OffsetTurnsTheSlice)
{
    EXPECT_EQ(Slice(0, 90, 90), Slice(90, 180, 0));
    const QImage image = Slice(0, 90, 180); // the lower left
    EXPECT_EQ(At(image, 45, 95), clRed);
    EXPECT_EQ(At(image, 95, 45), clWhite);
}

TEST(DrawPieSlice, ReversedAnglesGiveTheSameSlice)
{
    EXPECT_EQ(Slice(200, 30, 0), Slice(30, 200, 0));
}

TEST(DrawPieSlice, FullTurnIsTheWholeEllipse)
{
    for (double span : {360.0, 720.0}) {
        const QImage image = Slice(10, 10 + span, 0);
        for (const TPoint p : {TPoint(95, 45), TPoint(45, 45), TPoint(45, 95), TPoint(95, 95)}) {
            EXPECT_EQ(At(image, p.X, p.Y), clRed) << span;
        }
        EXPECT_EQ(At(image, 22, 22), clWhite); // the corner lies outside the ellipse
    }
}

TEST(DrawPieSlice, StaysInsideItsRectangle)
{
    const QImage image = Slice(-30, 250, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!PieRect.Contains(TPoint(x, y))) {
                ASSERT_EQ(At(image, x, y), clWhite) << x << "," << y;
            }
}

TEST(DrawPieSlice, NothingForEmptySlicesAndBadInput)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(Blank(Slice(45, 45, 0)));
    EXPECT_TRUE(Blank(Slice(nan, 90, 0)));
    EXPECT_TRUE(Blank(Slice(0, inf, 0)));
    EXPECT_TRUE(Blank(Slice(0, 90, nan)));
    EXPECT_TRUE(Blank(Slice(0, 90, 0, TRect(50, 50, 50, 90))));
    EXPECT_TRUE(Blank(Slice(0, 90, 0, TRect(50, 50, 90, 50))));
    DrawPieSlice(nullptr, PieRect, 0, 90, 0);
}

TEST(DrawPieSlice, ReversedRectangleDrawsLikeTheNormalisedOne)
{
    EXPECT_EQ(Slice(10, 100, 0, TRect(120, 120, 20, 20)), Slice(10, 100, 0));
}
