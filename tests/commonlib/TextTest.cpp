#include "DrawTextFlags.h"
#include "LxGraphics.h"
#include "PixelImage.h"

#include <gtest/gtest.h>

#include <QRect>

using namespace lx;

namespace {

// The bounding box of the pixels that are not white.
QRect Ink(TPixelImage &Image)
{
    const QImage &image = Image.Image();
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) != QColor(Qt::white))
                box |= QRect(x, y, 1, 1);
    return box;
}

void PrepareText(TCanvas *Canvas)
{
    Canvas->Font()->SetSize(14);
    Canvas->Brush()->SetStyle(bsClear);
}

} // namespace

TEST(GetRotatedTextExtent, UnturnedTextIsItsPlainExtent)
{
    TPixelImage image;
    PrepareText(image.Canvas());
    TPoint offset(9, 9);
    const TSize size = GetRotatedTextExtent(image.Canvas(), 0, QStringLiteral("Hello"), offset);
    EXPECT_EQ(size, image.Canvas()->TextExtent(QStringLiteral("Hello")));
    EXPECT_EQ(offset, TPoint(0, 0));
}

TEST(GetRotatedTextExtent, QuarterTurnsSwapWidthAndHeight)
{
    TPixelImage image;
    PrepareText(image.Canvas());
    const TSize plain = image.Canvas()->TextExtent(QStringLiteral("Hello"));
    TPoint offset;
    EXPECT_EQ(GetRotatedTextExtent(image.Canvas(), 90, QStringLiteral("Hello"), offset),
              (TSize{plain.cy, plain.cx}));
    EXPECT_EQ(offset, TPoint(0, plain.cx)); // upward text starts at the bottom
    EXPECT_EQ(GetRotatedTextExtent(image.Canvas(), 180, QStringLiteral("Hello"), offset), plain);
    EXPECT_EQ(offset, TPoint(plain.cx, plain.cy));
    EXPECT_EQ(GetRotatedTextExtent(image.Canvas(), -90, QStringLiteral("Hello"), offset),
              (TSize{plain.cy, plain.cx}));
    EXPECT_EQ(offset, TPoint(plain.cy, 0));
}

class RotatedTextTest : public ::testing::TestWithParam<int>
{
};

TEST_P(RotatedTextTest, TextDrawnAtTheOffsetStaysInItsBox)
{
    const int angle = GetParam();
    TPixelImage image(300, 300);
    TCanvas *canvas = image.Canvas();
    PrepareText(canvas);
    RotateFont(canvas->Font(), angle);
    TPoint offset;
    const QString text = QStringLiteral("Rotated text");
    const TSize size = GetRotatedTextExtent(canvas, angle, text, offset);
    const TPoint anchor(60, 70);
    canvas->TextOut(anchor.X + offset.X, anchor.Y + offset.Y, text);
    const QRect ink = Ink(image);
    ASSERT_FALSE(ink.isEmpty());
    const QRect box(anchor.X - 1, anchor.Y - 1, size.cx + 2, size.cy + 2);
    EXPECT_TRUE(box.contains(ink)) << angle;
    // The box is not much larger than the ink in the direction the text runs.
    EXPECT_GT(ink.width() * ink.height(), size.cx * size.cy / 8) << angle;
}

INSTANTIATE_TEST_SUITE_P(Angles, RotatedTextTest, ::testing::Values(0, 30, 90, 135, 180, 270, 315));

TEST(DrawTextLabel, CentredUnclippedOnAPoint)
{
    TPixelImage image;
    PrepareText(image.Canvas());
    const QString text = QStringLiteral("Label");
    const int width = image.Canvas()->TextWidth(text);
    DrawTextLabel(image.Canvas(), text, DT_CENTER | DT_NOCLIP, TRect(100, 50, 100, 50));
    const QRect ink = Ink(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.center().x(), 100, 2);
    EXPECT_GT(ink.width(), width / 2);
    EXPECT_GE(ink.top(), 50);
}

TEST(DrawTextLabel, WrappedWithEndEllipsisStaysInTheRectangle)
{
    TPixelImage wrapped;
    PrepareText(wrapped.Canvas());
    const QString text = QStringLiteral("A long caption that cannot fit in one line of this box");
    const TRect r(20, 20, 120, 20 + 2 * wrapped.Canvas()->TextHeight(text) + 3);
    DrawTextLabel(wrapped.Canvas(), text, 0x8010, r);
    const QRect ink = Ink(wrapped);
    EXPECT_TRUE(r.ToQRect().contains(ink));
    // Two lines are used.
    EXPECT_GT(ink.height(), wrapped.Canvas()->TextHeight(text));

    // The same layout as the canvas gives, with the ellipsis ending the last line.
    TPixelImage expected;
    PrepareText(expected.Canvas());
    TRect copy = r;
    expected.Canvas()->DrawText(text, copy, DT_WORDBREAK | DT_END_ELLIPSIS);
    EXPECT_EQ(wrapped.Image(), expected.Image());
}

TEST(DrawTextLabel, AlignmentFlagsOfShapeLabels)
{
    struct TCase
    {
        unsigned Flags;
        int ExpectX; // -1 left, 0 centre, 1 right
        int ExpectY; // -1 top, 0 centre, 1 bottom
    };
    const TCase cases[] = {{0x8010, -1, -1}, {0x8011, 0, -1}, {0x8012, 1, -1},
                           {0x8014, -1, 0},  {0x8015, 0, 0},  {0x8016, 1, 0},
                           {0x8018, -1, 1},  {0x8019, 0, 1},  {0x801A, 1, 1}};
    const TRect r(20, 20, 180, 180);
    for (const TCase &c : cases) {
        TPixelImage image;
        PrepareText(image.Canvas());
        DrawTextLabel(image.Canvas(), QStringLiteral("Shape"), c.Flags, r);
        const QRect ink = Ink(image);
        ASSERT_FALSE(ink.isEmpty()) << c.Flags;
        const int x = ink.center().x() < 70 ? -1 : (ink.center().x() > 130 ? 1 : 0);
        const int y = ink.center().y() < 70 ? -1 : (ink.center().y() > 130 ? 1 : 0);
        EXPECT_EQ(x, c.ExpectX) << std::hex << c.Flags;
        EXPECT_EQ(y, c.ExpectY) << std::hex << c.Flags;
    }
}

TEST(DrawTextLabel, EmptyTextOrRectangleDrawsNothing)
{
    TPixelImage image;
    PrepareText(image.Canvas());
    EXPECT_EQ(DrawTextLabel(image.Canvas(), QString(), 0x8015, TRect(0, 0, 100, 100)), 0);
    DrawTextLabel(image.Canvas(), QStringLiteral("Hidden"), 0x8015, TRect(50, 50, 50, 50));
    EXPECT_TRUE(image.AllWhite());
    DrawTextLabel(nullptr, QStringLiteral("x"), 0x101, TRect());
}
