#include "JsonStreaming.h"
#include "TBitmap.h"
#include "TBrush.h"
#include "TColor.h"
#include "TFont.h"
#include "TPen.h"
#include "TPersistent.h"
#include "TPersistentClass.h"
#include "WarningCapture.h"

#include <QApplication>
#include <QJsonObject>
#include <QPalette>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

using namespace lx;

// An integer is a colour only when it says so; Qt's colours are colours as they stand.
static_assert(!std::is_convertible_v<int, TColor>);
static_assert(!std::is_convertible_v<unsigned, TColor>);
static_assert(std::is_constructible_v<TColor, std::int32_t>);
static_assert(std::is_convertible_v<Qt::GlobalColor, TColor>);
static_assert(std::is_convertible_v<QColor, TColor>);
static_assert(std::is_convertible_v<TColor, QColor>);

TEST(Color, NamedColoursAreBlueGreenRed)
{
    struct Case
    {
        TColor Color;
        QColor Expected;
    };
    const Case cases[] = {
        {clBlack, QColor(0, 0, 0)},        {clWhite, QColor(255, 255, 255)},
        {clRed, QColor(255, 0, 0)},        {clLime, QColor(0, 255, 0)},
        {clBlue, QColor(0, 0, 255)},       {clNavy, QColor(0, 0, 128)},
        {clMaroon, QColor(128, 0, 0)},     {clYellow, QColor(255, 255, 0)},
        {clAqua, QColor(0, 255, 255)},     {clFuchsia, QColor(255, 0, 255)},
        {clSilver, QColor(192, 192, 192)}, {clTeal, QColor(0, 128, 128)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ColorToQColor(c.Color), c.Expected) << std::hex << c.Color.Bits();
        EXPECT_EQ(QColorToColor(c.Expected), c.Color);
    }
    EXPECT_EQ(RGB(1, 2, 3), TColor(0x030201));
    EXPECT_EQ(GetRValue(TColor(0x030201)), 1);
    EXPECT_EQ(GetBValue(TColor(0x030201)), 3);
}

TEST(Color, SystemColoursFollowTheApplicationPalette)
{
    EXPECT_TRUE(IsSystemColor(clBtnFace));
    EXPECT_EQ(clBtnFace.Bits(), 0xFF00000Fu);
    EXPECT_FALSE(IsSystemColor(clWhite));

    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(40, 50, 60));
    palette.setColor(QPalette::Active, QPalette::Base, QColor(70, 80, 90));
    QApplication::setPalette(palette);
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(10, 20, 30));
    EXPECT_EQ(ColorToQColor(clHighlight), QColor(40, 50, 60));
    EXPECT_EQ(ColorToRGB(clWindow), RGB(70, 80, 90));
    EXPECT_EQ(ColorToQColor(clDefault), QColor(70, 80, 90));
    QApplication::setPalette(saved);
}

TEST(Color, AnyValueConvertsWithoutFailing)
{
    EXPECT_EQ(ColorToQColor(clNone).alpha(), 0);
    EXPECT_EQ(ColorToRGB(clNone), clNone);
    // A system colour index beyond the table, and stray high bits, still give a colour.
    EXPECT_TRUE(ColorToQColor(TColorFromBits(0xFF0000FE)).isValid());
    EXPECT_EQ(ColorToRGB(TColor(0x12345678)), TColor(0x345678));
    EXPECT_EQ(ColorToQColor(TColor(-1)).alpha(), 255);
}

TEST(Color, QtColoursMeanWhatTheySay)
{
    struct Case
    {
        TColor Color;
        TColor Expected;
    };
    const Case cases[] = {
        {Qt::red, clRed},          {Qt::green, clLime},      {Qt::blue, clBlue},
        {Qt::black, clBlack},      {Qt::white, clWhite},     {Qt::darkRed, clMaroon},
        {Qt::darkBlue, clNavy},    {Qt::magenta, clFuchsia}, {Qt::cyan, clAqua},
        {Qt::yellow, clYellow},    {Qt::transparent, clNone},
        {QColor(255, 0, 0), clRed}, {QColor(0xFF0000u), clRed}, {QColor(QStringLiteral("#0000ff")), clBlue},
        {QColor(255, 0, 0, 128), clRed}, {QColor(0, 0, 255, 0), clNone},
        // The integer form is blue, green, red from the high byte down.
        {TColor(0x0000FF), clRed}, {TColor(0xFF0000), clBlue},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.Color, c.Expected) << std::hex << c.Color.Bits() << " for " << c.Expected.Bits();
    EXPECT_EQ(clRed.Value(), 0x0000FF);
    EXPECT_EQ(TColor(Qt::red).Value(), 0x0000FF);
    const QColor back = clRed;
    EXPECT_EQ(back, QColor(255, 0, 0));
    EXPECT_EQ(TColor(Qt::darkGreen).ToQColor(), QColor(Qt::darkGreen));
}

TEST(Color, SystemColoursAndMarkersKeepTheirIntegers)
{
    EXPECT_EQ(clBtnFace.Bits(), 0xFF00000Fu);
    EXPECT_EQ(clBtnFace.Value(), std::int32_t(0xFF00000Fu));
    EXPECT_EQ(SystemColor(15), clBtnFace);
    EXPECT_EQ(clNone.Value(), 0x1FFFFFFF);
    EXPECT_EQ(clDefault.Value(), 0x20000000);
    EXPECT_TRUE(clNone.IsValid());
    EXPECT_FALSE(TColor(QColor()).IsValid());
    // A system colour converts through the palette, both ways of writing it.
    const QColor face = clBtnFace;
    EXPECT_EQ(face, ColorToQColor(clBtnFace));
    EXPECT_EQ(face, QApplication::palette().color(QPalette::Active, QPalette::Button));
}

namespace {

class TColoured : public TPersistent
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(lx::TColor Color READ Color WRITE SetColor)
public:
    explicit TColoured(const TConstruction &Construction = {}) : TPersistent(Construction) { }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }

private:
    TColor FColor = clWhite;
};

} // namespace

TEST(Color, StreamsAsTheIntegerAndBack)
{
    RegisterClass<TColoured>();
    const TColor colours[] = {Qt::red, clBlue, clBtnFace, clNone, clDefault, TColor(0x123456), QColor(1, 2, 3)};
    for (TColor colour : colours) {
        TColoured source;
        source.SetColor(colour);
        const QJsonObject object = SaveToJsonObject(source);
        EXPECT_EQ(object.value(QStringLiteral("Color")).toDouble(), double(colour.Value())) << colour.Bits();
        TColoured loaded;
        LoadFromJsonObject(loaded, object);
        EXPECT_EQ(loaded.Color(), colour);
    }
    TColoured red;
    red.SetColor(Qt::red);
    EXPECT_EQ(SaveToJson(red, QJsonDocument::Compact), QByteArray(R"({"Color":255})"));
}

TEST(Color, AnInvalidQColorLeavesTheColourAsItWasWithAWarning)
{
    TPen pen;
    TBrush brush;
    TFont font;
    TBitmap bitmap;
    struct Case
    {
        const char *Name;
        std::function<void(TColor)> Set;
        std::function<TColor()> Get;
    };
    const Case cases[] = {
        {"TPen::SetColor", [&](TColor C) { pen.SetColor(C); }, [&] { return pen.Color(); }},
        {"TBrush::SetColor", [&](TColor C) { brush.SetColor(C); }, [&] { return brush.Color(); }},
        {"TFont::SetColor", [&](TColor C) { font.SetColor(C); }, [&] { return font.Color(); }},
        {"TBitmap::SetTransparentColor", [&](TColor C) { bitmap.SetTransparentColor(C); },
         [&] { return bitmap.TransparentColor(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        c.Set(Qt::red);
        TWarningCapture warnings;
        c.Set(QColor());
        EXPECT_EQ(c.Get(), clRed);
        ASSERT_EQ(TWarningCapture::Captured().size(), 1);
        EXPECT_TRUE(TWarningCapture::Captured().front().contains(QLatin1String(c.Name)));
        c.Set(QColor(QStringLiteral("no such colour")));
        EXPECT_EQ(c.Get(), clRed);
    }
}

#include "ColorTest.moc"
