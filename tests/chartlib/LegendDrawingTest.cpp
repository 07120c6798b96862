#include "LabelTestSupport.h"
#include "LegendFakeOwner.h"
#include "PixelImage.h"
#include "TClipScope.h"
#include "TLxChartLegend.h"

#include <map>
#include <optional>

#include <gtest/gtest.h>

using namespace lx;
using labeltest::ColorExtent;
using labeltest::InkExtent;
using lx::test::LegendFakeOwner;

namespace {

// A fixed legend of these lines, each with its box colour (0: none).
std::unique_ptr<TLxChartLegend> FixedLegend(const std::vector<std::pair<QString, TColor>> &Lines,
                                            ILxChartLegendOwner *Owner = nullptr)
{
    auto legend = CreateUnique<TLxChartLegend>(Owner);
    TStringList lines;
    for (const auto &[text, color] : Lines)
        lines.AddObject(text, TLxChartLegend::ColorObject(color));
    legend->SetLines(&lines);
    legend->SetFixed(true);
    return legend;
}

std::unique_ptr<TLxChartLegend> ThreeLines()
{
    return FixedLegend({{QStringLiteral("Sales"), clRed},
                        {QStringLiteral("Costs"), clLime},
                        {QStringLiteral("Profit"), clBlue}});
}

struct TMetrics
{
    int LineHeight;
    std::vector<int> Widths;
};

// What the legend's font measures on a canvas.
TMetrics Measure(TLxChartLegend &Legend)
{
    TPixelImage image(10, 10);
    image.Canvas()->SetFont(Legend.Font());
    TMetrics metrics{image.Canvas()->TextHeight(QStringLiteral("A")), {}};
    for (int i = 0; i < Legend.Lines()->Count(); ++i)
        metrics.Widths.push_back(image.Canvas()->TextWidth(Legend.Lines()->Strings(i)));
    return metrics;
}

int Widest(const TMetrics &Metrics)
{
    return *std::max_element(Metrics.Widths.begin(), Metrics.Widths.end());
}

// The box the legend draws its frame in for area R: placed, shrunk by the margins and left
// of its shadow.
TRect FrameRect(TLxChartLegend &Legend, TCanvas *Canvas, const TRect &R)
{
    int textWidth = 0;
    const TRect m = Legend.Margins()->Rect();
    TRect b = Legend.BoundsRect(Canvas, R, textWidth);
    b = TRect(b.Left + m.Left, b.Top + m.Top, b.Right - m.Right, b.Bottom - m.Bottom);
    return Legend.Shadow()->Visible() ? Legend.Shadow()->NonShadowRect(b) : b;
}

} // namespace

// ---- size --------------------------------------------------------------------------------

TEST(ChartLegendSize, ASideLegendIsOneLineHighPerLineAndOneColumnWide)
{
    for (TLxLegendAlignment align : {laLeft, laRight}) {
        for (bool shadow : {true, false}) {
            auto legend = ThreeLines();
            legend->SetAlign(align);
            legend->Shadow()->SetVisible(shadow);
            legend->Margins()->SetRect(TRect(2, 5, 7, 11));
            const TMetrics metrics = Measure(*legend);
            TPixelImage image(10, 10);
            int textWidth = -1;
            const TSize size = legend->Size(image.Canvas(), TRect(0, 0, 400, 300), textWidth);
            const int s = shadow ? 3 : 0;
            EXPECT_EQ(textWidth, Widest(metrics));
            EXPECT_EQ(size.cx, 2 + textWidth + 2 * 10 + 7 + s) << align << shadow;
            EXPECT_EQ(size.cy, s + 5 + 3 * metrics.LineHeight + 11) << align << shadow;
        }
    }
}

TEST(ChartLegendSize, TheTextColumnIsCappedByMaxWidthPctRoundedHalvesToEven)
{
    auto legend = FixedLegend({{QStringLiteral("A line that is much wider than the cap"), clRed}});
    TPixelImage image(10, 10);
    struct TCase
    {
        int Width;
        int Pct;
        int Cap;
    };
    for (const TCase &c : {TCase{250, 25, 62}, TCase{254, 25, 64}, TCase{200, 25, 50},
                           TCase{100, 10, 10}, TCase{200, 150, 200}}) {
        legend->SetMaxWidthPct(c.Pct);
        int textWidth = 0;
        legend->Size(image.Canvas(), TRect(0, 0, c.Width, 100), textWidth);
        EXPECT_EQ(textWidth, std::min(c.Cap, Widest(Measure(*legend)))) << c.Width << " " << c.Pct;
    }
    auto empty = CreateUnique<TLxChartLegend>();
    int textWidth = -1;
    empty->Size(image.Canvas(), TRect(0, 0, 200, 100), textWidth);
    EXPECT_EQ(textWidth, 0);
}

TEST(ChartLegendSize, ABottomLegendFillsColumnsAcrossTheWidth)
{
    // Lines wider than the cap make the text column exactly the cap.
    std::vector<std::pair<QString, TColor>> lines;
    for (int i = 0; i < 9; ++i)
        lines.push_back({QStringLiteral("A rather long legend line %1").arg(i), clRed});
    struct TCase
    {
        TLxLegendAlignment Align;
        int MaxRows;
        TRect Margins;
        bool Shadow;
        int Columns;
        int Rows;
    };
    // 300 wide with a 51 pixel text column and boxes of 10: columns of 71 pixels.
    const TCase cases[] = {
        {laBottom, 10, TRect(0, 0, 0, 0), false, 4, 3},
        {laTop, 10, TRect(0, 0, 0, 0), false, 4, 3},
        {laBottom, 2, TRect(0, 0, 0, 0), false, 4, 2},
        // the margins on both sides and the shadow are room the columns cannot take
        {laBottom, 10, TRect(3, 4, 3, 4), true, 4, 3},
        {laBottom, 10, TRect(6, 4, 6, 4), true, 3, 3},
        {laTop, 10, TRect(10, 4, 10, 4), false, 3, 3},
    };
    for (const TCase &c : cases) {
        auto legend = FixedLegend(lines);
        legend->SetAlign(c.Align);
        legend->SetMaxRows(c.MaxRows);
        legend->SetMaxWidthPct(17);
        legend->Margins()->SetRect(c.Margins);
        legend->Shadow()->SetVisible(c.Shadow);
        const int lineHeight = Measure(*legend).LineHeight;
        TPixelImage image(10, 10);
        int textWidth = 0;
        const TSize size = legend->Size(image.Canvas(), TRect(0, 0, 300, 200), textWidth);
        ASSERT_EQ(textWidth, 51);
        const int s = c.Shadow ? 3 : 0;
        const TRect &m = c.Margins;
        EXPECT_EQ(size.cx, m.Left + c.Columns * 71 + m.Right + s) << c.Align << " " << c.MaxRows;
        EXPECT_EQ(size.cy, s + m.Top + c.Rows * lineHeight + m.Bottom) << c.Align << " " << c.MaxRows;
    }
}

TEST(ChartLegendSize, ABottomLegendWithATextColumnOf50HasColumnsOf70)
{
    std::vector<std::pair<QString, TColor>> lines;
    for (int i = 0; i < 8; ++i)
        lines.push_back({QStringLiteral("A rather long legend line %1").arg(i), clRed});
    auto legend = FixedLegend(lines);
    legend->SetAlign(laBottom);
    legend->SetMaxWidthPct(17); // round(294 * 17 / 100) = round(49.98) = 50
    legend->Margins()->SetRect(TRect(0, 0, 0, 0));
    legend->Shadow()->SetVisible(false);
    TPixelImage image(10, 10);
    int textWidth = 0;
    TSize size = legend->Size(image.Canvas(), TRect(0, 0, 294, 100), textWidth);
    ASSERT_EQ(textWidth, 50);
    EXPECT_EQ(size.cx, 4 * 70); // 294 div 70
    EXPECT_EQ(size.cy, 2 * Measure(*legend).LineHeight);
    // with the default margins and shadow, 294 - 2 * 6 - 3 leaves room for three
    legend->Margins()->SetRect(TLxChartLegend::DefaultMargins());
    legend->Shadow()->SetVisible(true);
    size = legend->Size(image.Canvas(), TRect(0, 0, 294, 100), textWidth);
    EXPECT_EQ(size.cx, 3 + 3 * 70 + 3 + 3);
}

TEST(ChartLegendSize, AColumnWiderThanTheAreaStillMakesOneColumn)
{
    auto legend = FixedLegend({{QStringLiteral("Sales"), clRed}, {QStringLiteral("Costs"), clRed}});
    legend->SetAlign(laTop);
    legend->SetMaxWidthPct(100);
    TPixelImage image(10, 10);
    int textWidth = 0;
    const TSize size = legend->Size(image.Canvas(), TRect(0, 0, 12, 100), textWidth);
    EXPECT_EQ(size.cx, 3 + (textWidth + 20) + 3 + 3);
    EXPECT_EQ(size.cy, 3 + 4 + 2 * Measure(*legend).LineHeight + 4);
}

// ---- placement ---------------------------------------------------------------------------

TEST(ChartLegendPlacement, TheBoxGoesToTheSideItIsAlignedTo)
{
    const TRect r(10, 20, 410, 320);
    for (TLxLegendAlignment align : {laLeft, laRight, laBottom, laTop}) {
        auto legend = ThreeLines();
        legend->SetAlign(align);
        legend->Margins()->SetRect(TRect(2, 5, 7, 11));
        TPixelImage image(10, 10);
        int textWidth = 0;
        const TSize size = legend->Size(image.Canvas(), r, textWidth);
        int boundsWidth = 0;
        const TRect b = legend->BoundsRect(image.Canvas(), r, boundsWidth);
        EXPECT_EQ(boundsWidth, textWidth);
        EXPECT_EQ(b.Width(), 2 + size.cx + 7) << align;
        EXPECT_EQ(b.Height(), 5 + size.cy + 11) << align;
        switch (align) {
        case laLeft:
            EXPECT_EQ(b.TopLeft(), r.TopLeft());
            break;
        case laRight:
            EXPECT_EQ(b.Right, r.Right);
            EXPECT_EQ(b.Top, r.Top);
            break;
        case laBottom:
            EXPECT_EQ(b.Bottom, r.Bottom);
            EXPECT_EQ(b.Left, 210 - b.Width() / 2);
            break;
        case laTop:
            EXPECT_EQ(b.Top, r.Top);
            EXPECT_EQ(b.Left, 210 - b.Width() / 2);
            break;
        }
    }
}

// ---- drawing -----------------------------------------------------------------------------

TEST(ChartLegendDrawing, FrameShadowAndBoxesOfARightLegend)
{
    auto legend = ThreeLines();
    TPixelImage image(300, 200);
    const TRect r(0, 0, 300, 200);
    legend->Draw(image.Canvas(), r);
    const TRect frame = FrameRect(*legend, image.Canvas(), r);
    EXPECT_EQ(frame.Right, 300 - 3 - 3); // the right margin and the shadow
    EXPECT_EQ(frame.Top, 4);
    // the frame in the pen's black, filled white, the shadow black below and to the right
    EXPECT_EQ(image.Pixel(frame.Left, frame.Top), clBlack);
    EXPECT_EQ(image.Pixel(frame.Right - 1, frame.Bottom - 1), clBlack);
    EXPECT_EQ(image.Pixel(frame.Left + 1, frame.Top + 1), clWhite);
    EXPECT_EQ(image.Pixel(frame.Right + 1, frame.Bottom + 1), clBlack);
    EXPECT_EQ(image.Pixel(frame.Right + 1, frame.Top + 1), clWhite);
    EXPECT_EQ(image.Pixel(frame.Left + 1, frame.Bottom + 1), clWhite);
    // one box per line, one line apart, starting at the text area's corner
    const int lineHeight = Measure(*legend).LineHeight;
    const TRect red = ColorExtent(image, clRed);
    EXPECT_EQ(red.Left, frame.Left + 3 + 1);
    EXPECT_EQ(red.Top, frame.Top + 4 + 1 + 1);
    EXPECT_EQ(red.Width(), 10 - 2);
    EXPECT_EQ(red.Height(), lineHeight - 3 - 2);
    const TRect lime = ColorExtent(image, clLime);
    const TRect blue = ColorExtent(image, clBlue);
    EXPECT_EQ(lime.Left, red.Left);
    EXPECT_EQ(lime.Top, red.Top + lineHeight);
    EXPECT_EQ(blue.Top, red.Top + 2 * lineHeight);
    // nothing outside the frame and its shadow
    const TRect ink = InkExtent(image);
    EXPECT_EQ(ink, TRect(frame.Left, frame.Top, frame.Right + 3, frame.Bottom + 3));
}

TEST(ChartLegendDrawing, EachSideAndEachStyleKeepsItsLinesInsideTheFrame)
{
    for (TLxLegendAlignment align : {laLeft, laRight, laBottom, laTop}) {
        for (TLxLegendRectStyle style : {rsRectangle, rsRoundedRect}) {
            for (bool shadow : {true, false}) {
                auto legend = ThreeLines();
                legend->SetAlign(align);
                legend->SetRectStyle(style);
                legend->Shadow()->SetVisible(shadow);
                legend->Brush()->SetColor(clYellow);
                legend->Font()->SetColor(clYellow); // text unseen: only boxes and frame show
                TPixelImage image(320, 200);
                const TRect r(10, 10, 310, 190);
                legend->Draw(image.Canvas(), r);
                const TRect frame = FrameRect(*legend, image.Canvas(), r);
                EXPECT_TRUE(r.Contains(frame.TopLeft())) << align << style << shadow;
                EXPECT_LE(frame.Right + (shadow ? 3 : 0), r.Right);
                EXPECT_LE(frame.Bottom + (shadow ? 3 : 0), r.Bottom);
                for (TColor color : {clRed, clLime, clBlue}) {
                    const TRect box = ColorExtent(image, color);
                    ASSERT_FALSE(box.IsEmpty()) << align << style << shadow;
                    EXPECT_GT(box.Left, frame.Left) << align << style << shadow;
                    EXPECT_LT(box.Right, frame.Right) << align << style << shadow;
                    EXPECT_GT(box.Top, frame.Top);
                    EXPECT_LT(box.Bottom, frame.Bottom);
                }
                const bool rounded = style == rsRoundedRect;
                EXPECT_EQ(image.Pixel(frame.Left, frame.Top) == clWhite, rounded)
                    << align << style << shadow;
                const int black = image.CountColor(clBlack, frame.Right, frame.Top + 4,
                                                   frame.Right + 3, frame.Bottom);
                EXPECT_EQ(black > 0, shadow) << align << style;
            }
        }
    }
}

TEST(ChartLegendDrawing, TopAndBottomLegendsPutTheLinesInColumns)
{
    for (TLxLegendAlignment align : {laBottom, laTop}) {
        auto legend = ThreeLines();
        legend->SetAlign(align);
        legend->SetMaxWidthPct(10); // 30 pixels of text per column
        TPixelImage image(300, 200);
        legend->Draw(image.Canvas(), TRect(0, 0, 300, 200));
        const TRect red = ColorExtent(image, clRed);
        const TRect lime = ColorExtent(image, clLime);
        const TRect blue = ColorExtent(image, clBlue);
        EXPECT_EQ(lime.Top, red.Top) << align;
        EXPECT_EQ(blue.Top, red.Top) << align;
        EXPECT_EQ(lime.Left - red.Left, 30 + 20) << align;
        EXPECT_EQ(blue.Left - lime.Left, 30 + 20) << align;
        if (align == laBottom) {
            EXPECT_GT(red.Top, 150);
        }
        else
            EXPECT_LT(red.Top, 20);
    }
}

TEST(ChartLegendDrawing, AFullColumnStartsTheNextRow)
{
    auto legend = ThreeLines();
    legend->SetAlign(laBottom);
    legend->SetMaxWidthPct(100);
    TPixelImage image(300, 200);
    // 120 pixels: the text column is as wide as "Profit", and two columns do not fit
    legend->Draw(image.Canvas(), TRect(0, 0, 80, 200));
    const TRect red = ColorExtent(image, clRed);
    const TRect lime = ColorExtent(image, clLime);
    EXPECT_EQ(lime.Left, red.Left);
    EXPECT_EQ(lime.Top, red.Top + Measure(*legend).LineHeight);
}

TEST(ChartLegendDrawing, DrawsMaxRowsRows)
{
    LegendFakeOwner owner;
    owner.AddChart(QStringLiteral("Sales"), clRed);
    owner.AddChart(QStringLiteral("Costs"), clLime);
    owner.AddChart(QStringLiteral("Profit"), clBlue);
    owner.AddChart(QStringLiteral("Tax"), clAqua);
    auto legend = CreateUnique<TLxChartLegend>(&owner);
    legend->SetMaxRows(3);
    legend->SetLegendStyle(lsChartNames);
    ASSERT_EQ(legend->Lines()->Count(), 3);
    TPixelImage image(300, 200);
    legend->Draw(image.Canvas(), TRect(0, 0, 300, 200));
    EXPECT_GT(image.CountColor(clRed), 0);
    EXPECT_GT(image.CountColor(clLime), 0);
    EXPECT_GT(image.CountColor(clBlue), 0);
    EXPECT_EQ(image.CountColor(clAqua), 0);
    // the box is sized for the three lines it shows
    const TRect frame = FrameRect(*legend, image.Canvas(), TRect(0, 0, 300, 200));
    EXPECT_EQ(frame.Height(), 4 + 3 * Measure(*legend).LineHeight + 4);
}

TEST(ChartLegendDrawing, LinesWithoutColourHaveNoBox)
{
    auto legend = FixedLegend({{QStringLiteral("Boxed"), clRed},
                               {QStringLiteral("Plain"), TColor(0)},
                               {QStringLiteral("Black"), clBlack}});
    legend->Brush()->SetColor(clYellow);
    legend->Font()->SetColor(clYellow);
    TPixelImage image(300, 200);
    legend->Draw(image.Canvas(), TRect(0, 0, 300, 200));
    const TRect frame = FrameRect(*legend, image.Canvas(), TRect(0, 0, 300, 200));
    const int lineHeight = Measure(*legend).LineHeight;
    const int textTop = frame.Top + 4;
    // the first line's box has its black outline; the other lines' rows hold only yellow
    EXPECT_GT(image.CountColor(clBlack, frame.Left + 1, textTop, frame.Right - 1, textTop + lineHeight), 0);
    EXPECT_EQ(image.CountColor(clYellow, frame.Left + 1, textTop + lineHeight, frame.Right - 1,
                               textTop + 3 * lineHeight),
              (frame.Width() - 2) * 2 * lineHeight);
}

TEST(ChartLegendDrawing, TextIsAlignedInItsColumn)
{
    // The ink of the short second line, left, right or centred in the column that the wide
    // first line sets.
    std::map<TAlignment, TRect> placed;
    for (TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
        auto legend = FixedLegend({{QStringLiteral("Wide line of text"), clBlack}, {QStringLiteral("ii"), clBlack}});
        legend->SetAlignment(alignment);
        legend->Pen()->SetStyle(psClear);
        legend->Shadow()->SetVisible(false);
        TPixelImage image(300, 200);
        legend->Draw(image.Canvas(), TRect(0, 0, 300, 200));
        const TRect frame = FrameRect(*legend, image.Canvas(), TRect(0, 0, 300, 200));
        const int lineHeight = Measure(*legend).LineHeight;
        const int secondTop = frame.Top + 4 + lineHeight;
        const QImage &img = image.Image();
        TRect box(300, secondTop, 0, secondTop + lineHeight);
        for (int y = secondTop; y < secondTop + lineHeight; ++y)
            for (int x = 0; x < 300; ++x)
                if (QColorToColor(QColor(img.pixel(x, y))) != clWhite) {
                    box.Left = std::min(box.Left, x);
                    box.Right = std::max(box.Right, x + 1);
                }
        ASSERT_LT(box.Left, box.Right) << alignment;
        placed[alignment] = box;
    }
    const TRect left = placed[taLeftJustify];
    const TRect right = placed[taRightJustify];
    const TRect centre = placed[taCenter];
    EXPECT_LT(left.Left + 20, centre.Left);
    EXPECT_LT(centre.Left + 20, right.Left);
    EXPECT_NEAR((centre.Left + centre.Right) / 2.0, (left.Left + right.Right) / 2.0, 2);
}

TEST(ChartLegendDrawing, TheClipOfThePanelsOwnCanvasIsReleased)
{
    LegendFakeOwner owner;
    for (bool ownCanvas : {false, true}) {
        for (bool clipped : {false, true}) {
            auto legend = FixedLegend({{QStringLiteral("Sales"), clRed}}, &owner);
            TPixelImage image(300, 200);
            owner.OwnCanvas = ownCanvas ? image.Canvas() : nullptr;
            owner.CanvasesAsked.clear();
            std::optional<TClipScope> outer;
            if (clipped)
                outer.emplace(image.Canvas(), TRect(0, 0, 250, 150));
            legend->Draw(image.Canvas(), TRect(0, 0, 300, 200));
            EXPECT_EQ(owner.CanvasesAsked, std::vector<const TCanvas *>{image.Canvas()});
            if (clipped) {
                EXPECT_EQ(image.Canvas()->ClipRegionRect(), TRect(0, 0, 250, 150));
            }
            else
                EXPECT_FALSE(image.Canvas()->ClipRegionRect().has_value());
            // the lines lie inside the text area: the clip does not change the picture
            EXPECT_GT(image.CountColor(clRed), 0);
        }
    }
}

TEST(ChartLegendDrawing, ADrawingHandlerCanCancelTheLegend)
{
    auto legend = ThreeLines();
    legend->SetOnDrawing([](TObject *, TCanvas *, const TRect &, bool &DoDraw) { DoDraw = false; });
    TPixelImage image(300, 200);
    legend->Draw(image.Canvas(), TRect(0, 0, 300, 200));
    EXPECT_TRUE(image.AllWhite());
}
