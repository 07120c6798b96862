#include "LabelTestSupport.h"
#include "LxGraphics.h"
#include "PixelImage.h"
#include "TLxChartLabel.h"
#include "TLxChartLabelMetaData.h"
#include "TLxCustomChartLabel.h"

#include <gtest/gtest.h>

#include <limits>

using namespace lx;
using labeltest::DarkExtent;
using labeltest::TChangeCounter;

namespace {

// A label of the published kind with a text of fair size.
std::unique_ptr<TLxChartLabel> MakeLabel(const QString &Text = QStringLiteral("Revenue"))
{
    auto label = CreateUnique<TLxChartLabel>();
    label->SetText(Text);
    label->Font()->SetSize(14);
    return label;
}

// The ink box of the label drawn in Rect on a white 200 x 200 image.
TRect DrawnText(TLxCustomChartLabel &Label, const TRect &Rect)
{
    TPixelImage image;
    Label.Draw(image.Canvas(), Rect);
    return DarkExtent(image);
}

} // namespace

TEST(ChartLabel, Defaults)
{
    auto label = CreateUnique<TLxChartLabel>();
    EXPECT_EQ(label->Alignment(), taCenter);
    EXPECT_EQ(label->Angle(), 0);
    EXPECT_TRUE(label->Text().isEmpty());
    EXPECT_EQ(label->Font()->Color(), clBlack);
    EXPECT_EQ(label->Font()->Orientation(), 0);
    EXPECT_TRUE(label->Visible());
    auto style = CreateUnique<TLxChartLabelMetaData>();
    EXPECT_EQ(style->Alignment(), taCenter);
    EXPECT_EQ(style->Font()->Color(), clBlack);
}

TEST(ChartLabel, SettersReportOnlyRealChanges)
{
    auto label = CreateUnique<TLxChartLabel>();
    TChangeCounter changes;
    label->SetOnChange(changes.Event());
    label->SetText(QString());
    label->SetAlignment(taCenter);
    label->SetAngle(0);
    label->SetAngle(360);
    EXPECT_EQ(changes.Count, 0);
    label->SetText(QStringLiteral("Title"));
    EXPECT_EQ(changes.Count, 1);
    label->SetAlignment(taRightJustify);
    EXPECT_EQ(changes.Count, 2);
    label->SetAngle(90);
    EXPECT_GE(changes.Count, 3);
    EXPECT_EQ(changes.LastSender, label.get());
    const int afterAngle = changes.Count;
    label->SetAngle(450); // the same angle once within a turn
    EXPECT_EQ(changes.Count, afterAngle);
}

TEST(ChartLabel, AChangeOfTheFontIsAChangeOfTheLabel)
{
    auto label = CreateUnique<TLxChartLabel>();
    TChangeCounter changes;
    label->SetOnChange(changes.Event());
    label->Font()->SetSize(20);
    EXPECT_EQ(changes.Count, 1);
    EXPECT_EQ(changes.LastSender, label.get());
}

TEST(ChartLabel, AngleIsKeptWithinAFullTurnAndTurnsTheFont)
{
    auto label = CreateUnique<TLxChartLabel>();
    const int cases[][2] = {{90, 90},   {370, 10},  {-90, 270}, {720, 0},
                            {359, 359}, {-1, 359},  {std::numeric_limits<int>::min(), 232},
                            {std::numeric_limits<int>::max(), 127}};
    for (const auto &c : cases) {
        label->SetAngle(c[0]);
        EXPECT_EQ(label->Angle(), c[1]) << c[0];
        EXPECT_EQ(label->Font()->Orientation(), c[1] * 10) << c[0];
    }
}

TEST(ChartLabel, SettingTheSameAngleTurnsTheFontBack)
{
    auto label = CreateUnique<TLxChartLabel>();
    label->SetAngle(90);
    label->Font()->SetOrientation(0);
    label->SetAngle(90);
    EXPECT_EQ(label->Font()->Orientation(), 900);
}

TEST(ChartLabel, SetFontCopiesTheFontAndKeepsTheAngle)
{
    auto label = CreateUnique<TLxChartLabel>();
    label->SetAngle(270);
    TFont font;
    font.SetName(QStringLiteral("DejaVu Serif"));
    font.SetColor(clRed);
    font.SetSize(17);
    label->SetFont(&font);
    EXPECT_EQ(label->Font()->Name(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(label->Font()->Color(), clRed);
    EXPECT_EQ(label->Font()->Size(), 17);
    EXPECT_EQ(label->Font()->Orientation(), 2700);
    EXPECT_EQ(font.Orientation(), 0);
}

TEST(ChartLabel, UnturnedTextIsPlacedByAlignment)
{
    const TRect r(20, 30, 180, 170);
    for (TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
        auto label = MakeLabel();
        label->SetAlignment(alignment);
        const TRect text = DrawnText(*label, r);
        ASSERT_FALSE(text.IsEmpty()) << alignment;
        switch (alignment) {
        case taLeftJustify:
            EXPECT_NEAR(text.Left, r.Left, 3);
            EXPECT_NEAR(text.Top, r.Top, 6);
            break;
        case taRightJustify:
            EXPECT_NEAR(text.Right, r.Right, 3);
            EXPECT_NEAR(text.Top, r.Top, 6);
            break;
        case taCenter:
            EXPECT_NEAR((text.Left + text.Right) / 2, 100, 3);
            EXPECT_NEAR((text.Top + text.Bottom) / 2, 100, 4);
            break;
        }
    }
}

TEST(ChartLabel, TurnedTextIsPlacedByTheBoxThatHoldsIt)
{
    auto plain = MakeLabel();
    const int unturnedWidth = DrawnText(*plain, TRect(0, 0, 200, 200)).Width();
    ASSERT_GT(unturnedWidth, 40);
    const TRect r(20, 20, 180, 180);
    for (int angle : {30, 90, 135, 180, 270, 315}) {
        for (TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
            auto label = MakeLabel();
            label->SetAngle(angle);
            label->SetAlignment(alignment);
            const TRect text = DrawnText(*label, r);
            ASSERT_FALSE(text.IsEmpty()) << angle << " " << alignment;
            // the text lies inside the rectangle from the side its alignment names
            EXPECT_GE(text.Left, r.Left - 1) << angle << " " << alignment;
            EXPECT_GE(text.Top, r.Top - 1) << angle << " " << alignment;
            EXPECT_LE(text.Right, r.Right + 1) << angle << " " << alignment;
            EXPECT_LE(text.Bottom, r.Bottom + 1) << angle << " " << alignment;
            const double longSide = std::max(text.Width(), text.Height());
            EXPECT_GE(longSide, 0.7 * unturnedWidth) << angle;
            // the box holds the whole text cell, so turned ink keeps a few pixels off its
            // corners
            const int slack = angle % 90 == 0 ? 8 : 13;
            if (alignment == taLeftJustify) {
                EXPECT_LT(text.Left - r.Left, slack) << angle;
                EXPECT_LT(text.Top - r.Top, slack) << angle;
            } else if (alignment == taRightJustify) {
                EXPECT_LT(r.Right - text.Right, slack) << angle;
                EXPECT_LT(text.Top - r.Top, slack) << angle;
            } else {
                EXPECT_NEAR((text.Left + text.Right) / 2, 100, 4) << angle;
                EXPECT_NEAR((text.Top + text.Bottom) / 2, 100, 4) << angle;
            }
        }
    }
}

TEST(ChartLabel, VerticalTextRunsUpAt90AndDownAt270)
{
    // At 90 degrees the first letter is at the bottom, at 270 at the top.
    for (int angle : {90, 270}) {
        auto label = MakeLabel(QStringLiteral("I......"));
        label->SetAngle(angle);
        TPixelImage image;
        label->Draw(image.Canvas(), TRect(0, 0, 200, 200));
        const TRect text = DarkExtent(image);
        ASSERT_GT(text.Height(), text.Width()) << angle;
        const int quarter = text.Height() / 4;
        const int topInk = 200 * quarter - image.CountColor(clWhite, 0, text.Top, 200, text.Top + quarter);
        const int bottomInk =
            200 * quarter - image.CountColor(clWhite, 0, text.Bottom - quarter, 200, text.Bottom);
        if (angle == 90) {
            EXPECT_GT(bottomInk, topInk);
        }
        else
            EXPECT_GT(topInk, bottomInk);
    }
}

TEST(ChartLabel, TheTextBoxOriginFollowsTheAlignment)
{
    auto label = CreateUnique<TLxChartLabel>();
    const TRect r(10, 20, 110, 70);
    const TSize box{30, 11};
    label->SetAlignment(taLeftJustify);
    EXPECT_EQ(label->TextBoxOrigin(r, box), TPoint(10, 20));
    label->SetAlignment(taRightJustify);
    EXPECT_EQ(label->TextBoxOrigin(r, box), TPoint(80, 20));
    label->SetAlignment(taCenter);
    EXPECT_EQ(label->TextBoxOrigin(r, box), TPoint(60 - 15, 45 - 5));
}

TEST(ChartLabel, AnInvisibleOrEmptyLabelStillRaisesItsEventsButDrawsNoInk)
{
    auto label = CreateUnique<TLxChartLabel>();
    int drawn = 0;
    label->SetOnDraw([&](TObject *, TCanvas *, const TRect &) { ++drawn; });
    TPixelImage image;
    label->Draw(image.Canvas(), TRect(0, 0, 200, 200));
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(image.AllWhite());
}

TEST(ChartLabel, ADrawingHandlerCanCancelTheText)
{
    auto label = MakeLabel();
    label->SetOnDrawing([](TObject *, TCanvas *, const TRect &, bool &DoDraw) { DoDraw = false; });
    TPixelImage image;
    label->Draw(image.Canvas(), TRect(0, 0, 200, 200));
    EXPECT_TRUE(image.AllWhite());
}

TEST(ChartLabel, AssignCopiesAlignmentAngleTextFontAndVisible)
{
    auto source = MakeLabel(QStringLiteral("Copied"));
    source->SetAlignment(taLeftJustify);
    source->SetAngle(45);
    source->Font()->SetColor(clNavy);
    source->SetVisible(false);
    auto target = CreateUnique<TLxChartLabel>();
    target->Assign(source.get());
    EXPECT_EQ(target->Text(), QStringLiteral("Copied"));
    EXPECT_EQ(target->Alignment(), taLeftJustify);
    EXPECT_EQ(target->Angle(), 45);
    EXPECT_EQ(target->Font()->Orientation(), 450);
    EXPECT_EQ(target->Font()->Color(), clNavy);
    EXPECT_EQ(target->Font()->Size(), 14);
    EXPECT_FALSE(target->Visible());

    std::unique_ptr<TLxChartGraphic> clone(source->Clone());
    auto *copy = dynamic_cast<TLxChartLabel *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Text(), QStringLiteral("Copied"));
    EXPECT_EQ(copy->Angle(), 45);
}

TEST(ChartLabel, AStyleAndALabelAssignIntoEachOther)
{
    auto label = MakeLabel(QStringLiteral("Axis"));
    label->SetAngle(90);
    auto style = CreateUnique<TLxChartLabelMetaData>();
    style->Assign(label.get());
    EXPECT_EQ(style->Angle(), 90);
    EXPECT_EQ(style->Font()->Size(), 14);
    auto back = CreateUnique<TLxChartLabel>();
    back->Assign(style.get());
    EXPECT_EQ(back->Angle(), 90);
}

namespace {

// A label whose text comes from elsewhere.
class TUpperCaseLabel : public TLxChartLabel
{
public:
    explicit TUpperCaseLabel(const lx::TConstruction &Construction = {}) : TLxChartLabel(Construction) { }
    QString GetText() const override { return TLxChartLabel::GetText().toUpper(); }
};

} // namespace

TEST(ChartLabel, DrawingWritesTheTextASubclassGives)
{
    auto plain = MakeLabel(QStringLiteral("aaaa"));
    auto upper = CreateUnique<TUpperCaseLabel>();
    upper->SetText(QStringLiteral("aaaa"));
    upper->Font()->SetSize(14);
    EXPECT_EQ(upper->Text(), QStringLiteral("AAAA"));
    const TRect plainInk = DrawnText(*plain, TRect(0, 0, 200, 200));
    const TRect upperInk = DrawnText(*upper, TRect(0, 0, 200, 200));
    ASSERT_FALSE(upperInk.IsEmpty());
    // capitals rise above the small letters on the same baseline
    EXPECT_LT(upperInk.Top + 2, plainInk.Top);
    EXPECT_NEAR(upperInk.Bottom, plainInk.Bottom, 1);
}
