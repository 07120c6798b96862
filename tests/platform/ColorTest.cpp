#include "TColor.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

using namespace lx;

TEST(Color, NamedColoursAreBlueGreenRed)
{
    struct Case
    {
        TColor Color;
        QColor Expected;
    };
    const Case cases[] = {
        { clBlack, QColor(0, 0, 0) },     { clWhite, QColor(255, 255, 255) },
        { clRed, QColor(255, 0, 0) },     { clLime, QColor(0, 255, 0) },
        { clBlue, QColor(0, 0, 255) },    { clNavy, QColor(0, 0, 128) },
        { clMaroon, QColor(128, 0, 0) },  { clYellow, QColor(255, 255, 0) },
        { clAqua, QColor(0, 255, 255) },  { clFuchsia, QColor(255, 0, 255) },
        { clSilver, QColor(192, 192, 192) }, { clTeal, QColor(0, 128, 128) },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ColorToQColor(c.Color), c.Expected) << std::hex << c.Color;
        EXPECT_EQ(QColorToColor(c.Expected), c.Color);
    }
    EXPECT_EQ(RGB(1, 2, 3), 0x030201);
    EXPECT_EQ(GetRValue(0x030201), 1);
    EXPECT_EQ(GetBValue(0x030201), 3);
}

TEST(Color, SystemColoursFollowTheApplicationPalette)
{
    EXPECT_TRUE(IsSystemColor(clBtnFace));
    EXPECT_EQ(static_cast<std::uint32_t>(clBtnFace), 0xFF00000Fu);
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
    EXPECT_EQ(ColorToRGB(0x12345678), 0x345678);
    EXPECT_EQ(ColorToQColor(-1).alpha(), 255);
}
