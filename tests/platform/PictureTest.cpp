#include "EInvalidGraphic.h"
#include "Exception.h"
#include "TBitmap.h"
#include "TCanvas.h"
#include "TImageList.h"
#include "TPicture.h"
#include "TSvgGraphic.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lx;

namespace {

const QByteArray SquareSvg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
        "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/></svg>";

QImage Filled(int Width, int Height, TColor Color)
{
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(ColorToQColor(Color));
    return image;
}

TColor PixelOf(const TBitmap &Bitmap, int X, int Y)
{
    return QColorToColor(Bitmap.Image().pixelColor(X, Y));
}

} // namespace

TEST(Bitmap, NewAndEnlargedAreasAreWhiteAndOldPixelsStay)
{
    TBitmap bitmap(Filled(4, 4, clRed));
    bitmap.SetSize(8, 6);
    EXPECT_EQ(bitmap.Width(), 8);
    EXPECT_EQ(bitmap.Height(), 6);
    EXPECT_EQ(PixelOf(bitmap, 3, 3), clRed);
    EXPECT_EQ(PixelOf(bitmap, 7, 5), clWhite);
    // The canvas keeps working after a resize.
    bitmap.Canvas()->Brush()->SetColor(clBlue);
    bitmap.Canvas()->FillRect(Rect(6, 4, 8, 6));
    EXPECT_EQ(PixelOf(bitmap, 7, 5), clBlue);
}

TEST(Bitmap, BadSizesGiveAnEmptyOrBoundedBitmap)
{
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    bitmap.SetSize(-3, 10);
    EXPECT_TRUE(bitmap.Empty());
    bitmap.Canvas()->Rectangle(0, 0, 5, 5);
    bitmap.SetSize(TBitmap::MaxSide + 1000, 1);
    EXPECT_EQ(bitmap.Width(), TBitmap::MaxSide);
}

TEST(Bitmap, TransparentBitmapLeavesItsKeyColourUnpainted)
{
    TBitmap bitmap(Filled(4, 4, clWhite));
    bitmap.Canvas()->Brush()->SetColor(clRed);
    bitmap.Canvas()->FillRect(Rect(1, 1, 3, 3));
    EXPECT_EQ(bitmap.TransparentColor(), clWhite);
    bitmap.SetTransparent(true);
    TBitmap target(Filled(4, 4, clBlue));
    target.Canvas()->Draw(0, 0, &bitmap);
    EXPECT_EQ(PixelOf(target, 0, 0), clBlue);
    EXPECT_EQ(PixelOf(target, 1, 1), clRed);
    bitmap.SetTransparent(false);
    target.Canvas()->Draw(0, 0, &bitmap);
    EXPECT_EQ(PixelOf(target, 0, 0), clWhite);
}

TEST(Bitmap, SavesAndLoadsByExtensionAndRefusesBadFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TBitmap bitmap(Filled(5, 3, clGreen));
    for (const char *name : { "a.png", "a.bmp", "a.jpg" }) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        bitmap.SaveToFile(path);
        TBitmap loaded;
        loaded.LoadFromFile(path);
        EXPECT_EQ(loaded.Width(), 5) << name;
        EXPECT_EQ(loaded.Height(), 3) << name;
    }
    TBitmap other;
    EXPECT_THROW(other.LoadFromFile(dir.filePath(QStringLiteral("missing.png"))), EInvalidGraphic);
    EXPECT_THROW(bitmap.SaveToFile(dir.filePath(QStringLiteral("no/such/dir/a.png"))),
                 EInvalidGraphic);
}

TEST(SvgGraphic, RendersScaledIntoTheRectangle)
{
    TSvgGraphic svg;
    svg.SetData(SquareSvg);
    EXPECT_EQ(svg.Width(), 20);
    EXPECT_EQ(svg.Height(), 10);
    TBitmap target(Filled(40, 20, clWhite));
    target.Canvas()->StretchDraw(Rect(0, 0, 40, 20), &svg);
    EXPECT_EQ(PixelOf(target, 5, 10), clRed);
    EXPECT_EQ(PixelOf(target, 19, 19), clRed);
    EXPECT_EQ(PixelOf(target, 30, 10), clWhite);
    EXPECT_THROW(svg.SetData("<not svg"), EInvalidGraphic);
    EXPECT_EQ(svg.Width(), 20);
}

TEST(Picture, LoadsBitmapsAndSvgByExtensionAndReportsChanges)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("p.png"));
    const QString svgPath = dir.filePath(QStringLiteral("p.svg"));
    TBitmap(Filled(7, 2, clRed)).SaveToFile(png);
    TSvgGraphic svg;
    svg.SetData(SquareSvg);
    svg.SaveToFile(svgPath);

    TPicture picture;
    int changes = 0;
    picture.SetOnChange([&](TObject *Sender) {
        EXPECT_EQ(Sender, &picture);
        ++changes;
    });
    picture.LoadFromFile(png);
    EXPECT_NE(dynamic_cast<TBitmap *>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 7);
    picture.LoadFromFile(svgPath);
    EXPECT_NE(dynamic_cast<TSvgGraphic *>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Height(), 10);
    EXPECT_EQ(changes, 2);
    picture.Graphic()->SetTransparent(true);
    EXPECT_EQ(changes, 3);

    EXPECT_THROW(picture.LoadFromFile(dir.filePath(QStringLiteral("none.png"))), EInvalidGraphic);
    EXPECT_NE(dynamic_cast<TSvgGraphic *>(picture.Graphic()), nullptr);
}

TEST(Picture, BitmapConvertsAnotherGraphicAndAssignCopies)
{
    TSvgGraphic svg;
    svg.SetData(SquareSvg);
    TPicture picture;
    picture.SetGraphic(&svg);
    EXPECT_NE(picture.Graphic(), &svg);
    TBitmap *bitmap = picture.Bitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(picture.Graphic(), bitmap);
    EXPECT_EQ(bitmap->Width(), 20);
    EXPECT_EQ(PixelOf(*bitmap, 5, 5), clRed);

    TPicture copy;
    copy.Assign(&picture);
    ASSERT_NE(copy.Graphic(), nullptr);
    EXPECT_NE(copy.Graphic(), picture.Graphic());
    EXPECT_EQ(copy.Width(), 20);
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Graphic(), nullptr);
    EXPECT_EQ(copy.Width(), 0);
    EXPECT_THROW(copy.SaveToFile(QStringLiteral("x.png")), EInvalidGraphic);

    TPicture empty;
    EXPECT_TRUE(empty.Bitmap()->Empty());
}

TEST(ImageList, SplitsWideBitmapsAndDrawsByIndex)
{
    TImageList list(4, 4);
    TBitmap strip(Filled(12, 4, clRed));
    strip.Canvas()->Brush()->SetColor(clBlue);
    strip.Canvas()->FillRect(Rect(4, 0, 8, 4));
    EXPECT_EQ(list.Add(&strip), 0);
    EXPECT_EQ(list.Count(), 3);
    TBitmap green(Filled(4, 4, clLime));
    EXPECT_EQ(list.Add(&green), 3);

    TBitmap target(Filled(10, 10, clWhite));
    list.Draw(target.Canvas(), 2, 2, 1);
    EXPECT_EQ(PixelOf(target, 2, 2), clBlue);
    EXPECT_EQ(PixelOf(target, 5, 5), clBlue);
    EXPECT_EQ(PixelOf(target, 6, 6), clWhite);
    list.Draw(target.Canvas(), 0, 0, 99);
    list.Draw(target.Canvas(), 0, 0, -1);
    EXPECT_EQ(PixelOf(target, 0, 0), clWhite);

    list.Delete(1);
    EXPECT_EQ(list.Count(), 3);
    list.Draw(target.Canvas(), 2, 2, 2);
    EXPECT_EQ(PixelOf(target, 2, 2), clLime);
    EXPECT_THROW(list.Delete(3), EListError);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(ImageList, MasksDisabledDrawingAndSizeChanges)
{
    TImageList list(4, 4);
    TBitmap image(Filled(4, 4, clRed));
    TBitmap mask(Filled(4, 4, clBlack));
    mask.Canvas()->Brush()->SetColor(clWhite);
    mask.Canvas()->FillRect(Rect(0, 0, 2, 4));
    list.Add(&image, &mask);
    TBitmap keyed(Filled(4, 4, clFuchsia));
    keyed.Canvas()->Brush()->SetColor(clBlue);
    keyed.Canvas()->FillRect(Rect(3, 3, 4, 4));
    list.AddMasked(&keyed, clFuchsia);

    TBitmap target(Filled(8, 4, clWhite));
    list.Draw(target.Canvas(), 0, 0, 0);
    EXPECT_EQ(PixelOf(target, 0, 0), clWhite);
    EXPECT_EQ(PixelOf(target, 3, 0), clRed);
    list.Draw(target.Canvas(), 4, 0, 1, false);
    EXPECT_EQ(PixelOf(target, 4, 0), clWhite);
    const TColor disabled = PixelOf(target, 7, 3);
    EXPECT_EQ(GetRValue(disabled), GetGValue(disabled));
    EXPECT_EQ(GetGValue(disabled), GetBValue(disabled));

    int changes = 0;
    list.SetOnChange([&](TObject *) { ++changes; });
    list.SetSize(-5, 100000);
    EXPECT_EQ(list.Width(), 1);
    EXPECT_EQ(list.Height(), TImageList::MaxSide);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.Add(nullptr), -1);
}
