#include "LxGraphics.h"
#include "TLxDeltaFont.h"

#include <gtest/gtest.h>

#include <limits>

using namespace lx;

TEST(RotateFont, SetsOrientationInTenthsWithinOneTurn)
{
    TFont font;
    RotateFont(&font, 90);
    EXPECT_EQ(font.Orientation(), 900);
    RotateFont(&font, 450);
    EXPECT_EQ(font.Orientation(), 900);
    RotateFont(&font, -90);
    EXPECT_EQ(font.Orientation(), 2700);
    RotateFont(&font, 0);
    EXPECT_EQ(font.Orientation(), 0);
    RotateFont(nullptr, 10);
}

TEST(TLxDeltaFont, StartsAsACopyOfItsBase)
{
    TFont panel;
    panel.SetName(QStringLiteral("DejaVu Serif"));
    panel.SetSize(12);
    TLxDeltaFont font(&panel);
    EXPECT_EQ(font.Name(), panel.Name());
    EXPECT_EQ(font.Height(), panel.Height());
    EXPECT_TRUE(font.HasDeltaBase());
    EXPECT_FALSE(font.OwnColor());
    EXPECT_EQ(font.HeightDelta(), 0);
}

TEST(TLxDeltaFont, FollowsTheBaseAndKeepsItsOwnSettings)
{
    TFont panel;
    TLxDeltaFont font(&panel);
    font.SetColor(clBlue);
    font.SetSize(panel.Size() + 4);
    font.SetStyle({fsBold});
    RotateFont(&font, 90);

    panel.SetName(QStringLiteral("DejaVu Sans Mono"));
    panel.SetColor(clRed);
    panel.SetSize(20);
    panel.SetStyle({fsItalic});
    int changes = 0;
    font.SetOnChange([&](TObject *) { ++changes; });
    font.BaseChanged(&panel);

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(font.Name(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(font.Color(), clBlue);
    EXPECT_EQ(font.Size(), 24);
    EXPECT_EQ(font.Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(font.Orientation(), 900);
}

TEST(TLxDeltaFont, TakingAStyleAwayIsKept)
{
    TFont panel;
    panel.SetStyle({fsBold, fsUnderline});
    TLxDeltaFont font(&panel);
    font.SetStyle({fsUnderline});
    panel.SetStyle({fsBold, fsItalic});
    font.BaseChanged(&panel);
    EXPECT_EQ(font.Style(), TFontStyles{fsItalic});
}

TEST(TLxDeltaFont, SettingTheBaseAfterCopyingRecordsTheDifferences)
{
    // A header: a copy of the panel's font, coloured, then based on the panel's font.
    TFont panel;
    TLxDeltaFont header;
    header.Assign(&panel);
    header.SetColor(clBlue);
    header.SetDeltaBase(&panel);
    EXPECT_TRUE(header.OwnColor());

    panel.SetSize(14);
    header.BaseChanged(&panel);
    EXPECT_EQ(header.Size(), 14);
    EXPECT_EQ(header.Color(), clBlue);

    // A colour set back to the base's own follows the base again.
    header.SetColor(panel.Color());
    panel.SetColor(clGreen);
    header.BaseChanged(&panel);
    EXPECT_EQ(header.Color(), clGreen);
}

TEST(TLxDeltaFont, SurvivesItsBaseAndStandsAloneWithoutOne)
{
    auto panel = std::make_unique<TFont>();
    TLxDeltaFont font(panel.get());
    font.SetColor(clRed);
    panel.reset();
    font.SetSize(30);
    EXPECT_EQ(font.Size(), 30);

    TLxDeltaFont alone;
    EXPECT_FALSE(alone.HasDeltaBase());
    TFont other;
    other.SetSize(40);
    alone.BaseChanged(&other); // the first base given is taken as it is
    EXPECT_TRUE(alone.HasDeltaBase());
    font.SetDeltaBase(nullptr);
    EXPECT_FALSE(font.HasDeltaBase());
    EXPECT_FALSE(font.OwnColor());
}

TEST(TLxDeltaFont, HeightsAtTheEndsOfIntDoNotOverflow)
{
    TFont base;
    base.SetHeight(std::numeric_limits<int>::min());
    TLxDeltaFont font(&base);
    font.SetHeight(std::numeric_limits<int>::max());
    EXPECT_EQ(font.HeightDelta(), std::numeric_limits<int>::max());
    base.SetHeight(std::numeric_limits<int>::max());
    font.BaseChanged(&base);
    EXPECT_EQ(font.Height(), std::numeric_limits<int>::max());
}
