#include "Exception.h"
#include "TBitmap.h"
#include "TBrush.h"
#include "TFont.h"
#include "TPen.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

using namespace lx;

namespace {

template<typename T> struct Counted
{
    T Object;
    int Changes = 0;
    Counted()
    {
        Object.SetOnChange([this](TObject *Sender) {
            EXPECT_EQ(Sender, &Object);
            ++Changes;
        });
    }
};

} // namespace

TEST(GraphicsObject, SettersNotifyOnlyOnRealChange)
{
    Counted<TPen> pen;
    pen.Object.SetColor(clBlack);
    pen.Object.SetWidth(1);
    pen.Object.SetStyle(psSolid);
    EXPECT_EQ(pen.Changes, 0);
    pen.Object.SetColor(clRed);
    pen.Object.SetWidth(3);
    pen.Object.SetStyle(psDot);
    pen.Object.SetMode(pmXor);
    EXPECT_EQ(pen.Changes, 4);

    Counted<TFont> font;
    font.Object.SetName(font.Object.Name());
    font.Object.SetSize(font.Object.Size());
    EXPECT_EQ(font.Changes, 0);
    font.Object.SetStyle(TFontStyles {fsBold, fsItalic});
    font.Object.SetOrientation(900);
    font.Object.SetPitch(fpFixed);
    font.Object.SetCharset(0);
    EXPECT_EQ(font.Changes, 4);
}

TEST(GraphicsObject, AssignCopiesEverythingAndNotifiesOnce)
{
    TPen source;
    source.SetColor(clNavy);
    source.SetWidth(4);
    source.SetStyle(psDashDot);
    source.SetMode(pmNotXor);
    Counted<TPen> pen;
    pen.Object.Assign(&source);
    EXPECT_EQ(pen.Changes, 1);
    EXPECT_EQ(pen.Object.Color(), clNavy);
    EXPECT_EQ(pen.Object.Width(), 4);
    EXPECT_EQ(pen.Object.Style(), psDashDot);
    EXPECT_EQ(pen.Object.Mode(), pmNotXor);
    pen.Object.Assign(&source);
    EXPECT_EQ(pen.Changes, 1);

    TFont fontSource;
    fontSource.SetName(QStringLiteral("DejaVu Serif"));
    fontSource.SetSize(14);
    fontSource.SetColor(clRed);
    fontSource.SetStyle(TFontStyles {fsUnderline});
    fontSource.SetOrientation(450);
    Counted<TFont> font;
    font.Object.Assign(&fontSource);
    EXPECT_EQ(font.Changes, 1);
    EXPECT_EQ(font.Object.Name(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(font.Object.Size(), 14);
    EXPECT_EQ(font.Object.Height(), fontSource.Height());
    EXPECT_EQ(font.Object.Style(), TFontStyles {fsUnderline});
    EXPECT_EQ(font.Object.Orientation(), 450);

    TPen other;
    EXPECT_THROW(font.Object.Assign(&other), EConvertError);
}

TEST(GraphicsObject, BrushColourMakesAClearBrushSolidAndBitmapIsCopied)
{
    Counted<TBrush> brush;
    brush.Object.SetStyle(bsClear);
    brush.Object.SetColor(clWhite);
    EXPECT_EQ(brush.Object.Style(), bsSolid);
    EXPECT_EQ(brush.Changes, 2);

    auto pattern = std::make_unique<TBitmap>(4, 4);
    brush.Object.SetBitmap(pattern.get());
    pattern.reset();
    ASSERT_NE(brush.Object.Bitmap(), nullptr);
    EXPECT_EQ(brush.Object.Bitmap()->Width(), 4);
    TBrush copy;
    copy.Assign(&brush.Object);
    ASSERT_NE(copy.Bitmap(), nullptr);
    brush.Object.SetBitmap(nullptr);
    EXPECT_EQ(brush.Object.Bitmap(), nullptr);
    EXPECT_EQ(brush.Changes, 4);
}

TEST(GraphicsObject, FontSizeAndHeightConvertAtNinetySixDpi)
{
    TFont font;
    EXPECT_EQ(font.Size(), 8);
    EXPECT_EQ(font.Height(), -11);
    font.SetSize(12);
    EXPECT_EQ(font.Height(), -16);
    font.SetHeight(-13);
    EXPECT_EQ(font.Size(), 10);
    EXPECT_TRUE(font.ToQFont().bold() == false);
    font.SetStyle(TFontStyles {fsBold, fsStrikeOut});
    EXPECT_TRUE(font.ToQFont().bold());
    EXPECT_TRUE(font.ToQFont().strikeOut());
}

TEST(GraphicsObject, OutOfRangeValuesAreAcceptedSafely)
{
    TPen pen;
    pen.SetWidth(-5);
    EXPECT_EQ(pen.Width(), 0);
    pen.SetStyle(static_cast<TPenStyle>(99));
    EXPECT_EQ(pen.Style(), psSolid);
    pen.SetMode(static_cast<TPenMode>(-3));
    EXPECT_EQ(pen.Mode(), pmCopy);
    TBrush brush;
    brush.SetStyle(static_cast<TBrushStyle>(42));
    EXPECT_EQ(brush.Style(), bsSolid);
    TFont font;
    font.SetHeight(std::numeric_limits<int>::min());
    font.SetSize(std::numeric_limits<int>::max());
    EXPECT_GT(font.ToQFont().pointSizeF(), 0);
    font.SetHeight(0);
    EXPECT_EQ(font.ToQFont().pointSizeF(), TFont::DefaultSize);
    font.SetCharset(1000);
    EXPECT_EQ(font.Charset(), 255);
    font.SetPitch(static_cast<TFontPitch>(7));
    EXPECT_EQ(font.Pitch(), fpDefault);
}

TEST(GraphicsObject, PropertiesArePublishedByName)
{
    const QMetaObject &pen = TPen::staticMetaObject;
    for (const char *name : {"Color", "Width", "Style", "Mode"}) {
        EXPECT_GE(pen.indexOfProperty(name), 0) << name;
    }
    const QMetaObject &font = TFont::staticMetaObject;
    for (const char *name :
         {"Name", "Size", "Height", "Color", "Style", "Orientation", "Pitch", "Charset"})
        EXPECT_GE(font.indexOfProperty(name), 0) << name;
    const QMetaObject &brush = TBrush::staticMetaObject;
    for (const char *name : {"Color", "Style"}) {
        EXPECT_GE(brush.indexOfProperty(name), 0) << name;
    }

    TPen object;
    const QMetaProperty style = pen.property(pen.indexOfProperty("Style"));
    EXPECT_TRUE(style.isEnumType());
    EXPECT_TRUE(style.writeOnGadget(&object, QVariant::fromValue(psDash)));
    EXPECT_EQ(object.Style(), psDash);
}
