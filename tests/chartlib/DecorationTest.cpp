#include "DecorationTestSupport.h"
#include "PixelImage.h"
#include "TBitmap.h"
#include "TLxChartGradient.h"
#include "TLxChartHeader.h"
#include "TLxChartImageArea.h"
#include "TLxChartLayer.h"
#include "TLxChartPanel.h"
#include "AxisFakeOwner.h"
#include "TLxChartAxis.h"
#include "TLxChartShadow.h"
#include "TSvgGraphic.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lx;
using decorationtest::SetSolidPicture;
using decorationtest::TSolidGraphic;

namespace {

// Counts OnChange calls of a decoration.
struct TChangeCounter
{
    int Count = 0;
    TObject *LastSender = nullptr;
    TNotifyEvent Event()
    {
        return [this](TObject *Sender) {
            ++Count;
            LastSender = Sender;
        };
    }
};

// The bounding box of the pixels for which Take holds.
template<class TTake>
TRect BoundsWhere(TPixelImage &Image, TTake Take)
{
    const QImage &image = Image.Image();
    TRect box(image.width(), image.height(), 0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Take(QColorToColor(QColor(image.pixel(x, y))))) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    return box;
}

// The bounding box of the pixels of Color.
TRect Extent(TPixelImage &Image, TColor Color)
{
    return BoundsWhere(Image, [Color](TColor C) { return C == Color; });
}

// The bounding box of every pixel that is not white.
TRect InkExtent(TPixelImage &Image)
{
    return BoundsWhere(Image, [](TColor C) { return C != clWhite; });
}

} // namespace

// ---- the graphic base -------------------------------------------------------------------

TEST(ChartGraphic, VisibleReportsOnlyRealChanges)
{
    auto layer = CreateUnique<TLxChartLayer>();
    TChangeCounter changes;
    layer->SetOnChange(changes.Event());
    EXPECT_TRUE(layer->Visible());
    layer->SetVisible(true);
    EXPECT_EQ(changes.Count, 0);
    layer->SetVisible(false);
    EXPECT_EQ(changes.Count, 1);
    EXPECT_EQ(changes.LastSender, layer.get());
}

TEST(ChartGraphic, DrawRaisesDrawingThenDrawWithItselfAsSender)
{
    auto gradient = CreateUnique<TLxChartGradient>();
    std::vector<QString> log;
    gradient->SetOnDrawing([&](TObject *Sender, TCanvas *, const TRect &R, bool &) {
        EXPECT_EQ(Sender, gradient.get());
        log.push_back(QStringLiteral("drawing %1").arg(R.Width()));
    });
    gradient->SetOnDraw([&](TObject *Sender, TCanvas *, const TRect &R) {
        EXPECT_EQ(Sender, gradient.get());
        log.push_back(QStringLiteral("draw %1").arg(R.Width()));
    });
    TPixelImage image;
    gradient->Draw(image.Canvas(), TRect(0, 0, 50, 50));
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("drawing 50"), QStringLiteral("draw 50")}));
    EXPECT_FALSE(image.AllWhite());
}

TEST(ChartGraphic, ADrawingHandlerCanCancelTheDrawing)
{
    auto gradient = CreateUnique<TLxChartGradient>();
    bool drawn = false;
    gradient->SetOnDrawing([](TObject *, TCanvas *, const TRect &, bool &DoDraw) { DoDraw = false; });
    gradient->SetOnDraw([&](TObject *, TCanvas *, const TRect &) { drawn = true; });
    TPixelImage image;
    gradient->Draw(image.Canvas(), TRect(0, 0, 50, 50));
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(image.AllWhite());
}

TEST(ChartGraphic, CloneMakesTheSameClassWithTheSameSettings)
{
    auto shadow = CreateUnique<TLxChartShadow>();
    shadow->SetSize(7);
    shadow->SetDirection(sdTopLeft);
    shadow->SetVisible(false);
    std::unique_ptr<TLxChartGraphic> copy(shadow->Clone());
    auto *typed = dynamic_cast<TLxChartShadow *>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Size(), 7);
    EXPECT_EQ(typed->Direction(), sdTopLeft);
    EXPECT_FALSE(typed->Visible());
}

TEST(ChartGraphic, TiledDrawCoversTheRectangleWithUnclippedTiles)
{
    TPixelImage image;
    const TSolidGraphic tile(clRed, 10, 10);
    TLxChartGraphic::TiledDraw(image.Canvas(), TRect(0, 0, 25, 25), const_cast<TSolidGraphic *>(&tile),
                               TPoint(0, 0));
    // Three tiles each way; the last ones reach past the rectangle.
    EXPECT_EQ(Extent(image, clRed), TRect(0, 0, 30, 30));

    TPixelImage stretched;
    TLxChartGraphic::TiledDraw(stretched.Canvas(), TRect(5, 5, 45, 25),
                               const_cast<TSolidGraphic *>(&tile), TRect(5, 5, 25, 15));
    EXPECT_EQ(Extent(stretched, clRed), TRect(5, 5, 45, 25));
}

TEST(ChartGraphic, TiledDrawFromFarAwayStartsAtTheFirstVisibleTile)
{
    TPixelImage image;
    TSolidGraphic tile(clRed, 10, 10);
    TLxChartGraphic::TiledDraw(image.Canvas(), TRect(0, 0, 20, 20), &tile, TPoint(-1000000005, -5));
    EXPECT_EQ(Extent(image, clRed), TRect(0, 0, 25, 25));
    // Tiles of no size draw nothing and do not loop.
    TPixelImage none;
    TLxChartGraphic::TiledDraw(none.Canvas(), TRect(0, 0, 20, 20), &tile, TPoint(0, 0), TSize{0, 0});
    EXPECT_TRUE(none.AllWhite());
}

// ---- layers -----------------------------------------------------------------------------

TEST(ChartLayer, WithoutAPictureItFillsWithItsBrushUnlessTransparent)
{
    auto layer = CreateUnique<TLxChartLayer>();
    layer->Brush()->SetColor(clGreen);
    TPixelImage image;
    layer->Draw(image.Canvas(), TRect(10, 10, 60, 40));
    EXPECT_EQ(Extent(image, clGreen), TRect(10, 10, 60, 40));
    EXPECT_EQ(image.CountColor(clGreen), 50 * 30);

    layer->SetTransparent(true);
    TPixelImage clear;
    layer->Draw(clear.Canvas(), TRect(10, 10, 60, 40));
    EXPECT_TRUE(clear.AllWhite());
}

struct TPlacementCase
{
    TImageMode Mode;
    TRect Expected;
};

class ChartLayerPlacement : public ::testing::TestWithParam<TPlacementCase>
{
};

TEST_P(ChartLayerPlacement, PutsThePictureWhereTheModeSays)
{
    auto layer = CreateUnique<TLxChartLayer>(); // opaque and white
    layer->SetImageMode(GetParam().Mode);
    SetSolidPicture(layer->Image(), clRed, 80, 40);
    TPixelImage image;
    layer->Draw(image.Canvas(), TRect(20, 30, 120, 130));
    EXPECT_EQ(Extent(image, clRed), GetParam().Expected) << GetParam().Mode;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ChartLayerPlacement,
    ::testing::Values(TPlacementCase{imCenter, TRect(30, 60, 110, 100)},
                      TPlacementCase{imLeft, TRect(20, 60, 100, 100)},
                      TPlacementCase{imRight, TRect(40, 60, 120, 100)},
                      TPlacementCase{imTop, TRect(30, 30, 110, 70)},
                      TPlacementCase{imBottom, TRect(30, 90, 110, 130)},
                      TPlacementCase{imStretch, TRect(20, 30, 120, 130)},
                      // tiles of 80 x 40 from the top-left corner, clipped to the rectangle
                      TPlacementCase{imTile, TRect(20, 30, 120, 130)},
                      TPlacementCase{imProportional, TRect(20, 30, 120, 80)},
                      TPlacementCase{imProportionalCenter, TRect(20, 55, 120, 105)}));

TEST(ChartLayer, PicturesAreClippedToTheLayer)
{
    auto layer = CreateUnique<TLxChartLayer>();
    SetSolidPicture(layer->Image(), clRed, 300, 300);
    TPixelImage image;
    layer->Draw(image.Canvas(), TRect(50, 50, 100, 80));
    EXPECT_EQ(Extent(image, clRed), TRect(50, 50, 100, 80));
}

TEST(ChartLayer, AProportionalFitOfATallPictureKeepsTheHeight)
{
    auto layer = CreateUnique<TLxChartLayer>();
    layer->SetImageMode(imProportionalCenter);
    SetSolidPicture(layer->Image(), clRed, 20, 60);
    TPixelImage image;
    layer->Draw(image.Canvas(), TRect(0, 0, 100, 90));
    EXPECT_EQ(Extent(image, clRed), TRect(35, 0, 65, 90));
}

TEST(ChartLayer, APictureKeepsItsKindWhenDrawn)
{
    auto layer = CreateUnique<TLxChartLayer>();
    const TSolidGraphic vector(clBlue, 30, 20);
    layer->Image()->SetGraphic(&vector);
    TPixelImage image;
    layer->Draw(image.Canvas(), TRect(0, 0, 100, 100));
    EXPECT_EQ(dynamic_cast<TBitmap *>(layer->Image()->Graphic()), nullptr);
    EXPECT_NE(dynamic_cast<TSolidGraphic *>(layer->Image()->Graphic()), nullptr);
    EXPECT_EQ(Extent(image, clBlue), TRect(35, 40, 65, 60));
}

// An SVG that declares a huge size is drawn as vectors at the size it takes on the canvas, in
// every placement: nothing is rasterised at the declared size.
TEST(ChartLayer, AnSvgOfAHugeDeclaredSizeStaysAVectorPicture)
{
    const char svg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000000" height="1000000" viewBox="0 0 10 10"><rect width="10" height="10" fill="#0000ff"/></svg>)";
    for (TImageMode mode : {imCenter, imStretch, imTile, imProportionalCenter}) {
        auto layer = CreateUnique<TLxChartLayer>();
        layer->SetImageMode(mode);
        TSvgGraphic vector;
        vector.SetData(QByteArray(svg));
        layer->Image()->SetGraphic(&vector);
        TPixelImage image;
        layer->Draw(image.Canvas(), TRect(0, 0, 100, 100));
        EXPECT_NE(dynamic_cast<TSvgGraphic *>(layer->Image()->Graphic()), nullptr) << mode;
        EXPECT_EQ(layer->Image()->Width(), 1000000) << mode;
        EXPECT_EQ(image.CountColor(clBlue, 0, 0, 100, 100), 100 * 100) << mode;
    }
}

TEST(ChartLayer, EmptyAndInvertedRectanglesDrawNothing)
{
    auto layer = CreateUnique<TLxChartLayer>();
    layer->Brush()->SetColor(clGreen);
    SetSolidPicture(layer->Image(), clRed, 10, 10);
    for (TImageMode mode : {imCenter, imStretch, imTile, imProportional, imProportionalCenter}) {
        layer->SetImageMode(mode);
        for (const TRect &r : {TRect(10, 10, 10, 50), TRect(50, 50, 10, 10), TRect(0, 0, -5, -5)}) {
            TPixelImage image;
            layer->Draw(image.Canvas(), r);
            EXPECT_TRUE(image.AllWhite()) << mode;
        }
    }
}

TEST(ChartLayer, SettersReportChangesAndSubObjectsToo)
{
    auto layer = CreateUnique<TLxChartLayer>();
    TChangeCounter changes;
    layer->SetOnChange(changes.Event());
    layer->SetImageMode(imCenter);
    layer->SetTransparent(false);
    layer->SetZoomable(true);
    EXPECT_EQ(changes.Count, 0);
    layer->SetImageMode(imTile);
    layer->SetTransparent(true);
    layer->SetZoomable(false);
    EXPECT_EQ(changes.Count, 3);
    layer->Brush()->SetColor(clRed);
    EXPECT_EQ(changes.Count, 4);
    SetSolidPicture(layer->Image(), clRed, 4, 4);
    EXPECT_EQ(changes.Count, 5);
    EXPECT_EQ(changes.LastSender, layer.get());
}

TEST(ChartLayer, AssignCopiesEverySetting)
{
    auto source = CreateUnique<TLxChartLayer>();
    source->Brush()->SetColor(clNavy);
    source->Pen()->SetWidth(3);
    source->SetImageMode(imBottom);
    source->SetTransparent(true);
    source->SetZoomable(false);
    source->SetVisible(false);
    SetSolidPicture(source->Image(), clRed, 4, 6);
    auto target = CreateUnique<TLxChartLayer>();
    target->Assign(source.get());
    EXPECT_EQ(target->Brush()->Color(), clNavy);
    EXPECT_EQ(target->Pen()->Width(), 3);
    EXPECT_EQ(target->ImageMode(), imBottom);
    EXPECT_TRUE(target->Transparent());
    EXPECT_FALSE(target->Zoomable());
    EXPECT_FALSE(target->Visible());
    EXPECT_EQ(target->Image()->Width(), 4);
    EXPECT_EQ(target->Image()->Height(), 6);
}

// ---- gradient ---------------------------------------------------------------------------

TEST(ChartGradient, DefaultsAndCoarsenessNeverBelowOne)
{
    auto gradient = CreateUnique<TLxChartGradient>();
    EXPECT_EQ(int(gradient->Direction()), 3);
    EXPECT_EQ(gradient->StartColor(), clYellow);
    EXPECT_EQ(gradient->EndColor(), clWhite);
    EXPECT_EQ(gradient->Coarseness(), 1);
    TChangeCounter changes;
    gradient->SetOnChange(changes.Event());
    for (int value : {0, -5, std::numeric_limits<int>::min()})
        gradient->SetCoarseness(value);
    EXPECT_EQ(gradient->Coarseness(), 1);
    EXPECT_EQ(changes.Count, 0);
    gradient->SetCoarseness(4);
    EXPECT_EQ(changes.Count, 1);
}

TEST(ChartGradient, RunsFromStartToEndColourInItsDirection)
{
    auto gradient = CreateUnique<TLxChartGradient>();
    gradient->SetStartColor(clBlack);
    gradient->SetEndColor(clWhite);
    TPixelImage image;
    gradient->Draw(image.Canvas(), TRect(0, 0, 100, 100));
    // bottom to top: dark at the bottom, light at the top
    EXPECT_LT(GetRValue(image.Pixel(50, 98)), 20);
    EXPECT_GT(GetRValue(image.Pixel(50, 1)), 235);

    gradient->SetDirection(gdLeftToRight);
    TPixelImage across;
    gradient->Draw(across.Canvas(), TRect(0, 0, 100, 100));
    EXPECT_LT(GetRValue(across.Pixel(1, 50)), 20);
    EXPECT_GT(GetRValue(across.Pixel(98, 50)), 235);
}

TEST(ChartGradient, EveryDirectionAndCoarsenessStaysInsideItsRectangle)
{
    auto gradient = CreateUnique<TLxChartGradient>();
    gradient->SetStartColor(clRed);
    gradient->SetEndColor(clBlue);
    for (int direction = gdLeftToRight; direction <= gdDiagonalUp; ++direction)
        for (int coarseness : {1, 7, 1000000}) {
            gradient->SetDirection(TGradientDirection(direction));
            gradient->SetCoarseness(coarseness);
            TPixelImage image;
            gradient->Draw(image.Canvas(), TRect(40, 40, 90, 70));
            EXPECT_EQ(image.CountColor(clWhite, 40, 40, 90, 70), 0) << direction << " " << coarseness;
            EXPECT_EQ(image.CountColor(clWhite), 200 * 200 - 50 * 30) << direction;
            TPixelImage empty;
            gradient->Draw(empty.Canvas(), TRect(40, 40, 40, 70));
            EXPECT_TRUE(empty.AllWhite()) << direction;
        }
}

// ---- shadow -----------------------------------------------------------------------------

struct TShadowCase
{
    TLxShadowDirection Direction;
    TRect Shadow;
    TRect NonShadow;
};

TEST(ChartShadow, ShadowAndNonShadowRectanglesInEveryDirection)
{
    const TShadowCase cases[] = {
        {sdBottomRight, TRect(3, 3, 100, 50), TRect(0, 0, 97, 47)},
        {sdBottomLeft, TRect(0, 3, 97, 50), TRect(3, 0, 100, 47)},
        {sdTopRight, TRect(3, 0, 100, 47), TRect(0, 3, 97, 50)},
        {sdTopLeft, TRect(0, 0, 97, 47), TRect(3, 3, 100, 50)},
    };
    auto shadow = CreateUnique<TLxChartShadow>();
    EXPECT_EQ(shadow->Size(), 3);
    for (const TShadowCase &c : cases) {
        shadow->SetDirection(c.Direction);
        EXPECT_EQ(shadow->ShadowRect(TRect(0, 0, 100, 50)), c.Shadow) << c.Direction;
        EXPECT_EQ(shadow->NonShadowRect(TRect(0, 0, 100, 50)), c.NonShadow) << c.Direction;
    }
}

TEST(ChartShadow, DrawsTheShapeInBlackInItsShadowRectangle)
{
    auto shadow = CreateUnique<TLxChartShadow>();
    TPixelImage image;
    shadow->Draw(image.Canvas(), TRect(10, 10, 60, 40), ssRectangle);
    EXPECT_EQ(Extent(image, clBlack), TRect(13, 13, 60, 40));

    TPixelImage ellipse;
    shadow->Draw(ellipse.Canvas(), TRect(10, 10, 60, 40), ssEllipse);
    EXPECT_EQ(shadow->Style(), ssEllipse);
    EXPECT_EQ(ellipse.Pixel(14, 14), clWhite); // the corner of an ellipse stays empty
    EXPECT_EQ(ellipse.Pixel(36, 26), clBlack);
}

TEST(ChartShadow, RaisedStylesCastTheShadowOfTheirFlatShape)
{
    auto shadow = CreateUnique<TLxChartShadow>();
    TPixelImage flat;
    shadow->Draw(flat.Canvas(), TRect(10, 10, 60, 40), ssEllipse);
    TPixelImage raised;
    shadow->Draw(raised.Canvas(), TRect(10, 10, 60, 40), TLxShapeStyle(int(ssEllipse) + 12));
    EXPECT_EQ(flat.Image(), raised.Image());
}

TEST(ChartShadow, StyleRulesAndNoShadowOfNoSize)
{
    auto shadow = CreateUnique<TLxChartShadow>();
    shadow->SetStyle(ssImage);
    EXPECT_EQ(shadow->Style(), ssRectangle);
    shadow->SetStyle(ssDiamond);
    EXPECT_EQ(shadow->Style(), ssDiamond);

    for (int size : {0, -3, std::numeric_limits<int>::min()}) {
        shadow->SetSize(size);
        TPixelImage image;
        shadow->Draw(image.Canvas(), TRect(10, 10, 60, 40), ssRectangle);
        EXPECT_TRUE(image.AllWhite()) << size;
        for (int direction = sdBottomRight; direction <= sdTopLeft; ++direction) {
            shadow->SetDirection(TLxShadowDirection(direction));
            (void)shadow->NonShadowRect(TRect(10, 10, 60, 40));
        }
        shadow->SetDirection(sdBottomRight);
    }
    shadow->SetSize(std::numeric_limits<int>::max());
    TPixelImage huge;
    shadow->Draw(huge.Canvas(), TRect(10, 10, 60, 40), ssRectangle);
    EXPECT_TRUE(huge.AllWhite());
}

TEST(ChartShadow, AssignCopiesAllButTheStyle)
{
    auto source = CreateUnique<TLxChartShadow>();
    source->SetSize(5);
    source->SetDirection(sdTopRight);
    source->SetStyle(ssDiamond);
    source->Brush()->SetColor(clGray);
    auto target = CreateUnique<TLxChartShadow>();
    target->Assign(source.get());
    EXPECT_EQ(target->Size(), 5);
    EXPECT_EQ(target->Direction(), sdTopRight);
    EXPECT_EQ(target->Brush()->Color(), clGray);
    EXPECT_EQ(target->Style(), ssRectangle);
}

// ---- image area -------------------------------------------------------------------------

TEST(ChartImageArea, AddedOptionsDropTheOnesThatContradictThem)
{
    struct TCase
    {
        TImageOptions From;
        TImageOptions To;
        TImageOptions Stored;
    };
    const TCase cases[] = {
        {{ioCenter, ioProportional}, {ioCenter, ioProportional, ioStretch}, {ioStretch}},
        {{ioStretch}, {ioStretch, ioCenter}, {ioCenter}},
        {{ioCenter}, {ioCenter, ioTiled}, {ioTiled}},
        {{ioStretch}, {ioStretch, ioProportional}, {ioProportional}},
        {{ioTiled, ioTransparent}, {ioTiled, ioTransparent, ioCenter}, {ioCenter, ioTransparent}},
        {{ioCenter}, {ioCenter, ioTransparent}, {ioCenter, ioTransparent}},
        {{ioCenter, ioProportional}, {}, {}},
    };
    for (const TCase &c : cases) {
        auto area = CreateUnique<TLxChartImageArea>();
        area->SetImageOptions(c.From);
        ASSERT_EQ(area->ImageOptions(), c.From);
        area->SetImageOptions(c.To);
        EXPECT_EQ(area->ImageOptions(), c.Stored) << c.To.ToInt();
    }
}

TEST(ChartImageArea, DestinationRectangleByOptions)
{
    struct TCase
    {
        TImageOptions Options;
        int Width, Height;
        TRect Expected;
    };
    const TCase cases[] = {
        {{ioCenter, ioProportional}, 20, 10, TRect(40, 45, 60, 55)},
        {{ioCenter, ioProportional}, 200, 50, TRect(0, 37, 100, 62)},
        {{ioProportional}, 200, 50, TRect(0, 0, 100, 25)},
        {{ioStretch}, 20, 10, TRect(0, 0, 100, 100)},
        {{}, 20, 10, TRect(0, 0, 20, 10)},
        {{ioCenter}, 300, 10, TRect(-100, 45, 200, 55)},
    };
    for (const TCase &c : cases) {
        auto area = CreateUnique<TLxChartImageArea>();
        SetSolidPicture(area->Image(), clRed, c.Width, c.Height);
        area->SetImageOptions(c.Options);
        EXPECT_EQ(area->DestRect(TRect(0, 0, 100, 100)), c.Expected) << c.Width << "x" << c.Height;
    }
}

TEST(ChartImageArea, TheTransparentOptionReachesThePicture)
{
    auto area = CreateUnique<TLxChartImageArea>();
    area->SetImageOptions(TImageOptions{ioCenter, ioTransparent});
    SetSolidPicture(area->Image(), clRed, 4, 4);
    EXPECT_TRUE(area->Image()->Graphic()->Transparent());
}

// ---- header and footer ------------------------------------------------------------------

TEST(ChartHeader, HeaderAndFooterDefaults)
{
    TFont panelFont;
    panelFont.SetName(QStringLiteral("DejaVu Serif"));
    auto header = CreateUnique<TLxChartHeader>(true, &panelFont);
    auto footer = CreateUnique<TLxChartHeader>(false, &panelFont);
    EXPECT_EQ(header->Text(), QStringLiteral("Chart"));
    EXPECT_EQ(footer->Text(), QStringLiteral("Footer"));
    EXPECT_EQ(header->Font()->Color(), clBlue);
    EXPECT_EQ(footer->Font()->Color(), clRed);
    EXPECT_EQ(header->Font()->Name(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(header->Height(), 3 * panelFont.Size());
    EXPECT_EQ(header->Alignment(), taCenter);
    EXPECT_EQ(header->ImageOptions(), TImageOptions{ioStretch});
    EXPECT_EQ(header->Brush()->Style(), bsClear);
    EXPECT_EQ(header->Width(), 0);
}

TEST(ChartHeader, TheFontFollowsThePanelFontButKeepsItsOwnColour)
{
    TFont panelFont;
    auto header = CreateUnique<TLxChartHeader>(true, &panelFont);
    panelFont.SetName(QStringLiteral("DejaVu Serif"));
    panelFont.SetColor(clGreen);
    header->Font()->BaseChanged(&panelFont);
    EXPECT_EQ(header->Font()->Name(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(header->Font()->Color(), clBlue);
}

TEST(ChartHeader, AngleIsKeptWithinAFullTurnAndRotatesTheFont)
{
    auto header = CreateUnique<TLxChartHeader>();
    const int cases[][2] = {{90, 90}, {370, 10}, {-90, 270}, {720, 0},
                            {std::numeric_limits<int>::min(), 232}};
    for (const auto &c : cases) {
        header->SetAngle(c[0]);
        EXPECT_EQ(header->Angle(), c[1]) << c[0];
        EXPECT_EQ(header->Font()->Orientation(), c[1] * 10) << c[0];
    }
}

// The band is never lower than the font's pixel height, whether the font is set by size (a
// negative Height) or by cell height (a positive one).
TEST(ChartHeader, HeightIsNeverBelowTheFontsPixelHeight)
{
    struct TCase
    {
        int FontHeight;
        int Height;
        int Expected;
    };
    const TCase cases[] = {
        {-11, 40, 40}, {-11, 1, 11}, {-11, -111, 11}, {-11, 11, 11},
        {20, 5, 20},   {20, 25, 25}, {0, 3, 11},      {-1, 0, 1},
    };
    for (const TCase &c : cases) {
        auto header = CreateUnique<TLxChartHeader>();
        header->Font()->SetHeight(c.FontHeight);
        header->SetHeight(c.Height);
        EXPECT_EQ(header->Height(), c.Expected) << c.FontHeight << " " << c.Height;
    }
}

TEST(ChartHeader, SettersReportChanges)
{
    auto header = CreateUnique<TLxChartHeader>();
    TChangeCounter changes;
    header->SetOnChange(changes.Event());
    header->SetHeight(40);
    EXPECT_EQ(changes.Count, 1);
    header->SetAlignment(taRightJustify);
    EXPECT_EQ(changes.Count, 2);
    header->SetAlignment(taRightJustify);
    EXPECT_EQ(changes.Count, 2);
}

// A panel repaints when its header's alignment changes.
TEST(ChartHeader, ANewAlignmentRepaintsThePanel)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    panel->Picture();
    int changes = 0;
    panel->SetOnChange([&](TObject *) { ++changes; });
    panel->Header()->SetAlignment(taLeftJustify);
    EXPECT_GT(changes, 0);
}

TEST(ChartHeader, HeaderBandAtTheTopFooterBandAtTheBottom)
{
    auto header = CreateUnique<TLxChartHeader>(true);
    auto footer = CreateUnique<TLxChartHeader>(false);
    header->SetHeight(30);
    footer->SetHeight(20);
    EXPECT_EQ(header->BandRect(TRect(0, 0, 200, 100)), TRect(0, 0, 200, 30));
    EXPECT_EQ(footer->BandRect(TRect(0, 0, 200, 100)), TRect(0, 80, 200, 100));
}

TEST(ChartHeader, TextPlacementByAlignment)
{
    struct TCase
    {
        bool IsHeader;
        TAlignment Alignment;
        bool AtLeft, AtRight, AtTop;
    };
    const TCase cases[] = {
        {true, taLeftJustify, true, false, true},
        {true, taRightJustify, false, true, true},
        {false, taLeftJustify, true, false, true}, // a footer's left text sits at its band's top
        {false, taRightJustify, false, true, true},
    };
    for (const TCase &c : cases) {
        auto header = CreateUnique<TLxChartHeader>(c.IsHeader);
        header->SetText(QStringLiteral("Sales"));
        header->SetAlignment(c.Alignment);
        header->SetHeight(60);
        header->Font()->SetSize(12);
        TPixelImage image;
        const TRect r(0, 0, 200, 200);
        header->Draw(image.Canvas(), r);
        const TRect band = header->BandRect(r);
        const TRect text = InkExtent(image);
        ASSERT_FALSE(text.IsEmpty()) << c.IsHeader << c.Alignment;
        EXPECT_GE(text.Top, band.Top);
        EXPECT_LE(text.Bottom, band.Bottom);
        if (c.AtLeft) {
            EXPECT_LT(text.Left, 5);
        }
        if (c.AtRight) {
            EXPECT_GT(text.Right, 195);
        }
        if (c.AtTop) {
            EXPECT_LT(text.Top - band.Top, 12) << c.IsHeader << c.Alignment;
        }
    }
}

TEST(ChartHeader, CentredTextSitsInTheMiddleOfTheBand)
{
    auto header = CreateUnique<TLxChartHeader>();
    header->SetHeight(60);
    TPixelImage image;
    header->Draw(image.Canvas(), TRect(0, 0, 200, 200));
    const TRect text = InkExtent(image);
    ASSERT_FALSE(text.IsEmpty());
    EXPECT_NEAR((text.Left + text.Right) / 2, 100, 3);
    EXPECT_NEAR((text.Top + text.Bottom) / 2, 30, 4);
}

TEST(ChartHeader, TurnedTextIsPlacedByItsBoxInsideTheBand)
{
    int unturnedWidth = 0;
    {
        auto header = CreateUnique<TLxChartHeader>();
        header->SetText(QStringLiteral("Turned"));
        TPixelImage image;
        header->Draw(image.Canvas(), TRect(0, 0, 200, 200));
        unturnedWidth = InkExtent(image).Width();
        ASSERT_GT(unturnedWidth, 20);
    }
    for (int angle : {45, 90, 180, 270, 330}) {
        for (TAlignment alignment : {taLeftJustify, taCenter, taRightJustify}) {
            auto header = CreateUnique<TLxChartHeader>();
            header->SetText(QStringLiteral("Turned"));
            header->SetAngle(angle);
            header->SetAlignment(alignment);
            header->SetHeight(120);
            TPixelImage image;
            header->Draw(image.Canvas(), TRect(0, 0, 200, 200));
            const TRect text = InkExtent(image);
            ASSERT_FALSE(text.IsEmpty()) << angle;
            // the whole text shows inside the band: its ink spans as far as the unturned text's
            EXPECT_GE(text.Top, 0) << angle << " " << alignment;
            EXPECT_LE(text.Bottom, 120) << angle << " " << alignment;
            const int span = std::max(text.Width(), text.Height());
            EXPECT_GE(span, (angle == 45 || angle == 330 ? 0.8 : 0.95) * unturnedWidth)
                << angle << " " << alignment;
            if (alignment == taCenter) {
                EXPECT_NEAR((text.Left + text.Right) / 2, 100, 4) << angle;
                EXPECT_NEAR((text.Top + text.Bottom) / 2, 60, 4) << angle;
            }
            if (alignment == taLeftJustify) {
                EXPECT_LT(text.Left, 6) << angle;
            }
            if (alignment == taRightJustify) {
                EXPECT_GT(text.Right, 194) << angle;
            }
        }
    }
}

// Left-aligned text that is turned steeply (between 45 and 135 degrees, modulo 180) sits at
// the band's bottom; text turned less sits at its top.
TEST(ChartHeader, LeftAlignedSteepTextSitsAtTheBottomOfTheBand)
{
    struct TCase
    {
        int Angle;
        bool AtBottom;
    };
    const TCase cases[] = {{0, false}, {30, false}, {60, true}, {90, true}, {120, true},
                           {150, false}, {240, true}, {270, true}, {330, false}};
    for (const TCase &c : cases) {
        auto header = CreateUnique<TLxChartHeader>();
        header->SetText(QStringLiteral("Tall"));
        header->SetAngle(c.Angle);
        header->SetAlignment(taLeftJustify);
        header->SetHeight(160);
        TPixelImage image;
        header->Draw(image.Canvas(), TRect(0, 0, 200, 200));
        const TRect text = InkExtent(image);
        ASSERT_FALSE(text.IsEmpty()) << c.Angle;
        if (c.AtBottom) {
            EXPECT_GT(text.Bottom, 150) << c.Angle;
            EXPECT_GT(text.Top, 60) << c.Angle;
        } else {
            EXPECT_LT(text.Top, 40) << c.Angle;
            EXPECT_LT(text.Bottom, 100) << c.Angle;
        }
    }
}

TEST(ChartHeader, TextIsClippedToTheBand)
{
    // A font made larger after the band was set: the band keeps its height.
    auto header = CreateUnique<TLxChartHeader>();
    header->SetHeight(12);
    header->Font()->SetSize(40);
    ASSERT_EQ(header->Height(), 12);
    TPixelImage image;
    header->Draw(image.Canvas(), TRect(0, 0, 200, 200));
    EXPECT_FALSE(image.AllWhite());
    EXPECT_EQ(image.CountColor(clWhite, 0, 12, 200, 200), 200 * 188);
}

TEST(ChartHeader, ABandOfNoHeightDrawsNothing)
{
    // A font of no size gives a band of 3 x 0 pixels when the header is made.
    TFont sizeless;
    sizeless.SetHeight(0);
    auto header = CreateUnique<TLxChartHeader>(true, &sizeless);
    ASSERT_EQ(header->Height(), 0);
    header->Brush()->SetColor(clGreen); // solid again
    TPixelImage image;
    header->Draw(image.Canvas(), TRect(0, 0, 200, 200));
    EXPECT_TRUE(image.AllWhite());
}

TEST(ChartHeader, AssignCopiesTheTextSettingsAndTheImageArea)
{
    auto source = CreateUnique<TLxChartHeader>(false);
    source->SetText(QStringLiteral("Q4"));
    source->SetAngle(90);
    source->SetAlignment(taRightJustify);
    source->SetHeight(50);
    source->SetWidth(9);
    source->SetImageOptions(TImageOptions{ioTiled});
    auto target = CreateUnique<TLxChartHeader>(true);
    target->Assign(source.get());
    EXPECT_EQ(target->Text(), QStringLiteral("Q4"));
    EXPECT_EQ(target->Angle(), 90);
    EXPECT_EQ(target->Font()->Orientation(), 900);
    EXPECT_EQ(target->Font()->Color(), clRed);
    EXPECT_EQ(target->Alignment(), taRightJustify);
    EXPECT_EQ(target->Height(), 50);
    EXPECT_EQ(target->Width(), 9);
    EXPECT_EQ(target->ImageOptions(), TImageOptions{ioTiled});
    EXPECT_TRUE(target->IsHeader());
}

// ---- layers that follow the zoom of their axes ------------------------------------------

namespace {

struct TZoomAxes
{
    std::unique_ptr<TLxChartAxis> Horizontal = lx::test::MakeAxis(caBottom, 0, 100);
    std::unique_ptr<TLxChartAxis> Vertical = lx::test::MakeAxis(caLeft, 0, 100);
};

// A picture whose left half is red and right half blue.
void SetSplitPicture(TPicture *Picture, int Width, int Height)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(ColorToQColor(clBlue));
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width / 2; ++x)
            image.setPixel(x, y, ColorToQColor(clRed).rgb());
    const TBitmap bitmap(image);
    Picture->SetGraphic(&bitmap);
}

} // namespace

TEST(ChartLayerZoom, UnzoomedAxesDrawAsWithoutAxes)
{
    TZoomAxes axes;
    auto layer = CreateUnique<TLxChartLayer>();
    SetSplitPicture(layer->Image(), 40, 20);
    for (TImageMode mode : {imCenter, imRight, imStretch, imTile, imProportionalCenter}) {
        layer->SetImageMode(mode);
        TPixelImage plain, withAxes;
        layer->Draw(plain.Canvas(), TRect(0, 0, 100, 100));
        layer->Draw(withAxes.Canvas(), TRect(0, 0, 100, 100), axes.Vertical.get(),
                    axes.Horizontal.get());
        EXPECT_EQ(plain.Image(), withAxes.Image()) << mode;
    }
}

TEST(ChartLayerZoom, AStretchedPictureFollowsTheZoomedRange)
{
    TZoomAxes axes;
    auto layer = CreateUnique<TLxChartLayer>();
    layer->SetImageMode(imStretch);
    SetSplitPicture(layer->Image(), 40, 20);
    axes.Horizontal->SetZoomMaximum(50);
    ASSERT_TRUE(axes.Horizontal->Zooming());
    TPixelImage image;
    layer->Draw(image.Canvas(), TRect(0, 0, 100, 100), axes.Vertical.get(), axes.Horizontal.get());
    // the left half of the range is the red half of the picture, now over the whole layer
    EXPECT_EQ(image.CountColor(clRed), 100 * 100);

    layer->SetZoomable(false);
    TPixelImage fixed;
    layer->Draw(fixed.Canvas(), TRect(0, 0, 100, 100), axes.Vertical.get(), axes.Horizontal.get());
    EXPECT_EQ(fixed.CountColor(clRed), 50 * 100);
}

TEST(ChartLayerZoom, ACentredPictureGrowsWithTheZoom)
{
    TZoomAxes axes;
    auto layer = CreateUnique<TLxChartLayer>();
    SetSolidPicture(layer->Image(), clRed, 20, 20);
    axes.Horizontal->SetZoomMinimum(40);
    axes.Horizontal->SetZoomMaximum(60);
    axes.Vertical->SetZoomMinimum(25);
    axes.Vertical->SetZoomMaximum(75);
    TPixelImage image;
    layer->Draw(image.Canvas(), TRect(0, 0, 100, 100), axes.Vertical.get(), axes.Horizontal.get());
    const TRect red = Extent(image, clRed);
    EXPECT_NEAR(red.Left, 0, 2);
    EXPECT_NEAR(red.Right, 100, 2);
    EXPECT_NEAR(red.Top, 30, 2);
    EXPECT_NEAR(red.Bottom, 70, 2);
}

TEST(ChartLayerZoom, TilesGrowWithTheZoom)
{
    TZoomAxes axes;
    auto layer = CreateUnique<TLxChartLayer>();
    layer->SetImageMode(imTile);
    SetSplitPicture(layer->Image(), 20, 20);
    axes.Horizontal->SetZoomMaximum(50); // twice as wide
    TPixelImage image;
    layer->Draw(image.Canvas(), TRect(0, 0, 100, 100), axes.Vertical.get(), axes.Horizontal.get());
    // tiles of 40 x 20: red from 0 to 20, blue to 40, red again from 40
    EXPECT_EQ(image.Pixel(10, 50), clRed);
    EXPECT_EQ(image.Pixel(30, 50), clBlue);
    EXPECT_EQ(image.Pixel(50, 50), clRed);
    EXPECT_EQ(image.Pixel(70, 50), clBlue);
}

TEST(ChartLayerZoom, AZoomRangeOfNoWidthDrawsNoPicture)
{
    TZoomAxes axes;
    auto layer = CreateUnique<TLxChartLayer>();
    layer->Brush()->SetColor(clGreen);
    SetSolidPicture(layer->Image(), clRed, 20, 20);
    axes.Horizontal->SetZoomMinimum(50);
    axes.Horizontal->SetZoomMaximum(50);
    for (TImageMode mode : {imCenter, imTile, imStretch}) {
        layer->SetImageMode(mode);
        TPixelImage image;
        layer->Draw(image.Canvas(), TRect(0, 0, 100, 100), axes.Vertical.get(),
                    axes.Horizontal.get());
        if (axes.Horizontal->ZoomMaximum() - axes.Horizontal->ZoomMinimum() == 0) {
            EXPECT_EQ(image.CountColor(clRed), 0) << mode;
        }
        EXPECT_EQ(image.CountColor(clGreen) + image.CountColor(clRed), 100 * 100) << mode;
    }
}
