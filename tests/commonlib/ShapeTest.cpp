#include "LxGraphics.h"
#include "PixelImage.h"
#include "TBitmap.h"
#include "TGraphic.h"
#include "TImageList.h"

#include <gtest/gtest.h>

using namespace lx;

namespace {

const TRect ShapeRect(20, 20, 120, 100);

// A picture that fills whatever it is drawn into with one colour.
class TSolidGraphic : public TGraphic
{
public:
    explicit TSolidGraphic(TColor Color, const lx::TConstruction &Construction = {}) : TGraphic(Construction), FColor(Color) { }
    int Width() const override { return 8; }
    int Height() const override { return 8; }
    bool Empty() const override { return false; }
    void Draw(TCanvas *Canvas, const TRect &Rect) const override
    {
        const TColor old = Canvas->Brush()->Color();
        Canvas->Brush()->SetColor(FColor);
        Canvas->FillRect(Rect);
        Canvas->Brush()->SetColor(old);
    }
    std::unique_ptr<TGraphic> Clone() const override
    {
        return std::make_unique<TSolidGraphic>(FColor);
    }
    void LoadFromFile(const QString &) override { }
    void SaveToFile(const QString &) const override { }

private:
    TColor FColor;
};

TRect Draw(TPixelImage &Image, TLxShapeStyle Style, const TRect &R = ShapeRect,
           TGraphic *Picture = nullptr, bool Raised = true)
{
    Image.Canvas()->Brush()->SetColor(clRed);
    Image.Canvas()->Pen()->SetColor(clBlack);
    return DrawShape(Image.Canvas(), R, Picture, Style, Raised, clLime, clBlue, 3);
}

bool Within(const TRect &Inner, const TRect &Outer)
{
    return Inner.Left >= Outer.Left && Inner.Top >= Outer.Top && Inner.Right <= Outer.Right
           && Inner.Bottom <= Outer.Bottom;
}

class EveryShapeTest : public ::testing::TestWithParam<int>
{
};

} // namespace

TEST_P(EveryShapeTest, FillsTheRectangleAndReturnsAFilledInnerArea)
{
    const auto style = TLxShapeStyle(GetParam());
    TPixelImage image;
    const TRect inner = Draw(image, style);
    ASSERT_FALSE(inner.IsEmpty());
    EXPECT_TRUE(Within(inner, ShapeRect));
    // Every pixel of the inner area shows the brush: it lies inside the outline and the bevel.
    const int area = inner.Width() * inner.Height();
    EXPECT_EQ(image.CountColor(clRed, inner.Left, inner.Top, inner.Right, inner.Bottom), area);
    // The shape covers a good part of its rectangle and nothing outside it.
    EXPECT_GT(image.CountColor(clRed), 100 * 80 / 8);
    const int outside = 200 * 200 - 100 * 80;
    EXPECT_EQ(image.CountColor(clWhite) - image.CountColor(clWhite, 20, 20, 120, 100), outside);
    // The outline is drawn with the pen.
    EXPECT_GT(image.CountColor(clBlack), 50);
}

TEST_P(EveryShapeTest, NothingForRectanglesWithoutArea)
{
    const auto style = TLxShapeStyle(GetParam());
    for (const TRect r : {TRect(10, 10, 10, 60), TRect(10, 10, 60, 10), TRect(5, 5, 5, 5)}) {
        TPixelImage image;
        const TRect inner = Draw(image, style, r);
        EXPECT_TRUE(inner.IsEmpty());
        EXPECT_TRUE(image.AllWhite());
    }
}

TEST_P(EveryShapeTest, ReversedRectangleDrawsLikeTheNormalisedOne)
{
    const auto style = TLxShapeStyle(GetParam());
    TPixelImage a, b;
    const TRect innerA = Draw(a, style, TRect(120, 100, 20, 20));
    const TRect innerB = Draw(b, style, ShapeRect);
    EXPECT_EQ(innerA, innerB);
    EXPECT_EQ(a.Image(), b.Image());
}

TEST_P(EveryShapeTest, TinyRectanglesStayInside)
{
    const auto style = TLxShapeStyle(GetParam());
    const std::pair<int, int> sizes[] = {{1, 1}, {2, 2}, {3, 3}, {5, 5}, {2, 40}, {40, 2}, {3, 30}};
    for (const auto &[w, h] : sizes) {
        TPixelImage image;
        const TRect r(50, 50, 50 + w, 50 + h);
        const TRect inner = Draw(image, style, r);
        EXPECT_TRUE(Within(inner, r)) << w << "x" << h;
        EXPECT_EQ(image.CountColor(clWhite) - image.CountColor(clWhite, 50, 50, 50 + w, 50 + h),
                  200 * 200 - w * h)
            << w << "x" << h;
    }
}

INSTANTIATE_TEST_SUITE_P(AllStyles, EveryShapeTest, ::testing::Range(0, 24));

TEST(DrawShape, FlatCornersStayEmptyExceptForRectangles)
{
    for (auto style : {ssEllipse, ssDiamond, ssUpTriangle, ssHexagon, ssOctagon, ssStar,
                       ssRoundRect}) {
        TPixelImage image;
        Draw(image, style);
        EXPECT_EQ(image.Pixel(20, 20), clWhite) << style;
    }
    TPixelImage image;
    Draw(image, ssRectangle);
    EXPECT_EQ(image.Pixel(20, 20), clBlack);
    EXPECT_EQ(image.Pixel(119, 99), clBlack);
    EXPECT_EQ(image.Pixel(120, 100), clWhite);
}

TEST(DrawShape, RaisedBevelHasHighlightUpperLeftAndShadowLowerRight)
{
    TPixelImage raised;
    const TRect inner = Draw(raised, ssRaisedRectangle);
    EXPECT_EQ(raised.Pixel(22, 60), clLime);
    EXPECT_EQ(raised.Pixel(60, 22), clLime);
    EXPECT_EQ(raised.Pixel(117, 60), clBlue);
    EXPECT_EQ(raised.Pixel(60, 97), clBlue);
    EXPECT_EQ(raised.Pixel(20, 60), clBlack); // the outline stays on top
    EXPECT_EQ(inner, TRect(24, 24, 116, 96)); // pen 1 and bevel 3

    TPixelImage sunken;
    Draw(sunken, ssRaisedRectangle, ShapeRect, nullptr, false);
    EXPECT_EQ(sunken.Pixel(22, 60), clBlue);
    EXPECT_EQ(sunken.Pixel(117, 60), clLime);
}

TEST(DrawShape, FlatStylesIgnoreTheBevel)
{
    TPixelImage image;
    const TRect inner = Draw(image, ssRectangle);
    EXPECT_EQ(inner, TRect(21, 21, 119, 99));
    EXPECT_EQ(image.CountColor(clLime) + image.CountColor(clBlue), 0);
}

TEST(DrawShape, ImageStyleDrawsThePictureOrFallsBackToARectangle)
{
    TSolidGraphic picture(clFuchsia);
    TPixelImage withPicture;
    const TRect inner = Draw(withPicture, ssImage, ShapeRect, &picture);
    EXPECT_EQ(inner, ShapeRect);
    EXPECT_EQ(withPicture.CountColor(clFuchsia), 100 * 80);

    TPixelImage without;
    Draw(without, ssImage);
    TPixelImage rectangle;
    Draw(rectangle, ssRectangle);
    EXPECT_EQ(without.Image(), rectangle.Image());
}

TEST(DrawShape, PenWidthShrinksTheInnerArea)
{
    TPixelImage image;
    image.Canvas()->Pen()->SetWidth(4);
    const TRect inner = Draw(image, ssRectangle);
    EXPECT_EQ(inner, TRect(24, 24, 116, 96));
    image.Canvas()->Pen()->SetStyle(psClear);
    EXPECT_EQ(Draw(image, ssRectangle), ShapeRect);
}

TEST(DrawShape, LeavesPenAndBrush)
{
    TPixelImage image;
    Draw(image, ssRaisedStar);
    EXPECT_EQ(image.Canvas()->Brush()->Color(), clRed);
    EXPECT_EQ(image.Canvas()->Brush()->Style(), bsSolid);
    EXPECT_EQ(image.Canvas()->Pen()->Color(), clBlack);
}

TEST(DrawShapeFromImageList, ImageStylesDrawTheImageStretched)
{
    TImageList images(8, 8);
    TBitmap green(8, 8);
    green.Canvas()->Brush()->SetColor(clGreen);
    green.Canvas()->FillRect(TRect(0, 0, 8, 8));
    ASSERT_EQ(images.Add(&green), 0);
    TPixelImage image;
    image.Canvas()->Brush()->SetColor(clRed);
    const TRect inner = DrawShape(image.Canvas(), ShapeRect, &images, 0, ssImage, ssEllipse,
                                  true, clLime, clBlue, 3);
    EXPECT_EQ(inner, ShapeRect);
    EXPECT_EQ(image.CountColor(clGreen, 20, 20, 120, 100), 100 * 80);
}

TEST(DrawShapeFromImageList, MissingImageDrawsTheDefaultStyle)
{
    TImageList images(8, 8);
    for (int index : {-1, 0, 5}) {
        TPixelImage a, b;
        a.Canvas()->Brush()->SetColor(clRed);
        b.Canvas()->Brush()->SetColor(clRed);
        DrawShape(a.Canvas(), ShapeRect, &images, index, ssImage, ssDiamond, true, clLime, clBlue, 3);
        DrawShape(b.Canvas(), ShapeRect, nullptr, ssDiamond, true, clLime, clBlue, 3);
        EXPECT_EQ(a.Image(), b.Image()) << index;
    }
    // A raised image style keeps its bevel on the stand-in; an image default falls back to a
    // rectangle.
    TPixelImage a, b;
    DrawShape(a.Canvas(), ShapeRect, nullptr, 0, ssRaisedImage, ssImage, true, clLime, clBlue, 3);
    DrawShape(b.Canvas(), ShapeRect, nullptr, ssRaisedRectangle, true, clLime, clBlue, 3);
    EXPECT_EQ(a.Image(), b.Image());
}

TEST(DrawShapeFromImageList, OtherStylesIgnoreTheImages)
{
    TImageList images(8, 8);
    TBitmap green(8, 8);
    images.Add(&green);
    TPixelImage a, b;
    DrawShape(a.Canvas(), ShapeRect, &images, 0, ssStar, ssRectangle, false, clLime, clBlue, 2);
    DrawShape(b.Canvas(), ShapeRect, nullptr, ssStar, false, clLime, clBlue, 2);
    EXPECT_EQ(a.Image(), b.Image());
}

TEST(DrawShape, OddArgumentsDoNotFail)
{
    for (int style : {-1, 24, 1000}) {
        TPixelImage image;
        const TRect inner = Draw(image, TLxShapeStyle(style));
        EXPECT_TRUE(Within(inner, ShapeRect)) << style; // drawn as a rectangle
        EXPECT_EQ(image.Pixel(20, 20), clBlack) << style;
    }
    for (int width : {-5, 0, 1000}) {
        TPixelImage image;
        const TRect inner = DrawShape(image.Canvas(), ShapeRect, nullptr, ssRaisedStar, true,
                                      clLime, clBlue, width);
        EXPECT_TRUE(Within(inner, ShapeRect)) << width;
    }
    EXPECT_TRUE(DrawShape(nullptr, ShapeRect, nullptr, ssRectangle, true, clLime, clBlue, 1).IsEmpty());
}
