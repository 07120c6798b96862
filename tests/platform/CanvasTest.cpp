/*
 * Draws through TCanvas on small white images and checks the pixels that come out, covering
 * shapes, text, clipping, pen modes and pictures. The fixture gives each of its tests a new image
 * and canvas, and its helpers release the canvas handle before they read pixels. Tests outside the
 * fixture bring their own device, such as a borrowed painter, a widget, a printer or an SVG or PDF
 * writer, and end the canvas before they look at the result. The segment tests at the end compare
 * two ways of drawing the same lines instead of checking fixed pixels.
 */
#include "TBitmap.h"
#include "TCanvas.h"
#include "TClipRegion.h"
#include "TClipScope.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <random>

using namespace lx;

namespace {

// A white image with a canvas on it; pixels are read back as TColor.
class CanvasTest : public ::testing::Test
{
protected:
    static constexpr int Side = 40;

    QImage Image {Side, Side, QImage::Format_RGB32};
    // Declared after the image and so destroyed before it: the canvas must not outlive the device
    // it paints on.
    std::unique_ptr<TCanvas> Canvas;

    void SetUp() override
    {
        // A QImage made from a size has undefined pixels, so it needs the fill before white can
        // stand for "not painted".
        Image.fill(Qt::white);
        Canvas = std::make_unique<TCanvas>(&Image);
    }

    TColor Px(int X, int Y)
    {
        // Painting has to be finished before the image is read. The canvas remains usable, and
        // later drawing calls carry on with the same pen, brush and font.
        Canvas->ReleaseHandle();
        return QColorToColor(Image.pixelColor(X, Y));
    }

    // The bounding rectangle of every pixel that is not white; empty when there is none.
    TRect Painted()
    {
        Canvas->ReleaseHandle();
        // Starts inside out, so that the first painted pixel sets all four edges. A single pixel
        // at (3, 4) gives 3, 4, 4, 5, with right and bottom exclusive.
        TRect r(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                if (QColorToColor(Image.pixelColor(x, y)) != clWhite) {
                    r.Left = std::min(r.Left, x);
                    r.Top = std::min(r.Top, y);
                    r.Right = std::max(r.Right, x + 1);
                    r.Bottom = std::max(r.Bottom, y + 1);
                }
        // With no painted pixel the edges are still inside out; returning a default rectangle lets
        // tests compare with TRect().
        return r.IsEmpty() ? TRect() : r;
    }

    // Area is exclusive at its right and bottom and must lie within the image, as the pixels are
    // read without a bounds check here.
    int CountOf(TColor Color, const TRect &Area)
    {
        Canvas->ReleaseHandle();
        int n = 0;
        for (int y = Area.Top; y < Area.Bottom; ++y)
            for (int x = Area.Left; x < Area.Right; ++x)
                n += QColorToColor(Image.pixelColor(x, y)) == Color;
        return n;
    }
};

} // namespace

TEST_F(CanvasTest, RectangleCoversRightAndBottomExclusiveWithPenOutlineAndBrushFill)
{
    Canvas->Pen()->SetColor(clRed);
    Canvas->Brush()->SetColor(clBlue);
    // The last painted column is 11 and the last row 12. The one-pixel outline takes those edges,
    // which leaves the brush the pixels from (3, 4) to (10, 11).
    Canvas->Rectangle(2, 3, 12, 13);
    EXPECT_EQ(Painted(), Rect(2, 3, 12, 13));
    EXPECT_EQ(Px(2, 3), clRed);
    EXPECT_EQ(Px(11, 12), clRed);
    EXPECT_EQ(Px(11, 7), clRed);
    EXPECT_EQ(Px(7, 12), clRed);
    EXPECT_EQ(Px(3, 4), clBlue);
    EXPECT_EQ(Px(10, 11), clBlue);
    EXPECT_EQ(Px(12, 7), clWhite);
}

TEST_F(CanvasTest, ReversedRectangleIsNormalisedAndWidePenStaysCentredOnTheOutline)
{
    Canvas->Pen()->SetColor(clBlack);
    Canvas->Brush()->SetStyle(bsClear);
    // The same rectangle with its corners swapped must cover the same pixels.
    Canvas->Rectangle(12, 13, 2, 3);
    EXPECT_EQ(Painted(), Rect(2, 3, 12, 13));
    EXPECT_EQ(Px(7, 7), clWhite);

    Image.fill(Qt::white);
    // A three-pixel pen centred on the outline reaches one pixel to either side: the left edge at
    // column 10 covers 9 to 11, the right edge at column 29 covers 28 to 30. The painted area thus
    // runs from 9 to 31, and the checks allow it to be wider.
    Canvas->Pen()->SetWidth(3);
    Canvas->Rectangle(10, 10, 30, 30);
    const TRect painted = Painted();
    EXPECT_LE(painted.Left, 9);
    EXPECT_GE(painted.Right, 31);
    EXPECT_EQ(Px(20, 20), clWhite);
}

TEST_F(CanvasTest, FillRectUsesOnlyTheBrushAndFrameRectOnlyItsBorder)
{
    // A red pen that differs from the brush would show up in the counts if either call used it.
    Canvas->Pen()->SetColor(clRed);
    Canvas->Brush()->SetColor(clLime);
    Canvas->FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(Painted(), Rect(0, 0, 10, 10));
    EXPECT_EQ(CountOf(clLime, Rect(0, 0, 10, 10)), 100);

    Image.fill(Qt::white);
    Canvas->FrameRect(Rect(5, 5, 15, 15));
    EXPECT_EQ(Painted(), Rect(5, 5, 15, 15));
    // A one-pixel frame around 10 x 10 pixels has 4 * 10 - 4 = 36 of them, as each corner belongs
    // to two sides.
    EXPECT_EQ(CountOf(clLime, Rect(5, 5, 15, 15)), 36);
    EXPECT_EQ(Px(10, 10), clWhite);

    Image.fill(Qt::white);
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(Painted(), TRect());
}

TEST_F(CanvasTest, ClearPenFillsTheWholeRectangleWithTheBrush)
{
    Canvas->Pen()->SetStyle(psClear);
    Canvas->Brush()->SetColor(clNavy);
    // Without an outline the brush also gets the edge pixels: 8 * 6 = 48, where an outlined
    // rectangle would leave it only 6 * 4 = 24.
    Canvas->Rectangle(0, 0, 8, 6);
    EXPECT_EQ(Painted(), Rect(0, 0, 8, 6));
    EXPECT_EQ(CountOf(clNavy, Rect(0, 0, 8, 6)), 48);
}

TEST_F(CanvasTest, LinesLeaveOutTheirLastPixelAndMovePenPos)
{
    Canvas->Pen()->SetColor(clBlack);
    Canvas->MoveTo(5, 5);
    // Paints columns 5 to 14 of row 5, but the pen position still becomes the full end point (15,
    // 5).
    Canvas->LineTo(15, 5);
    EXPECT_EQ(Canvas->PenPos(), Point(15, 5));
    EXPECT_EQ(Painted(), Rect(5, 5, 15, 6));
    // Starts at the pixel the first line left out, so joined lines have no gap at the corner. The
    // column ends at row 19, hence the exclusive bottom of 20.
    Canvas->LineTo(15, 20);
    EXPECT_EQ(Painted(), Rect(5, 5, 16, 20));
}

TEST_F(CanvasTest, ShapesStayWithinTheirExclusiveBounds)
{
    Canvas->Pen()->SetColor(clBlack);
    Canvas->Brush()->SetColor(clRed);
    struct Case
    {
        const char *Name;
        std::function<void(TCanvas &)> Draw;
        TRect Bounds;
    };
    const std::array<TPoint, 3> triangle {Point(5, 5), Point(25, 5), Point(15, 25)};
    const std::array<TPoint, 4> curve {Point(5, 30), Point(10, 5), Point(25, 5), Point(30, 30)};
    // Pie, Chord and Arc run from the ray through (20, 10) to the one through (10, 0) around the
    // centre (10, 10), so only the upper right quarter, with a pixel to spare, may be painted.
    // Polygon and curve points are pixels themselves, which puts the bounds one past the largest
    // coordinate. The curve never gets up to its control points at y = 5: its highest point is (30
    // + 3 * 5 + 3 * 5 + 30) / 8 = 11.25, so a top of 10 is enough.
    const Case cases[] = {
        {"Ellipse", [](TCanvas &c) { c.Ellipse(4, 6, 24, 16); }, Rect(4, 6, 24, 16)},
        {"RoundRect", [](TCanvas &c) { c.RoundRect(4, 6, 24, 16, 6, 6); }, Rect(4, 6, 24, 16)},
        {"Polygon", [&](TCanvas &c) { c.Polygon(triangle); }, Rect(5, 5, 26, 26)},
        {"Pie", [](TCanvas &c) { c.Pie(0, 0, 20, 20, 20, 10, 10, 0); }, Rect(9, 0, 20, 11)},
        {"Chord", [](TCanvas &c) { c.Chord(0, 0, 20, 20, 20, 10, 10, 0); }, Rect(9, 0, 20, 11)},
        {"Arc", [](TCanvas &c) { c.Arc(0, 0, 20, 20, 20, 10, 10, 0); }, Rect(9, 0, 20, 11)},
        {"PolyBezier", [&](TCanvas &c) { c.PolyBezier(curve); }, Rect(5, 10, 31, 31)},
    };
    for (const Case &c : cases) {
        // Wipes the previous shape, or its pixels would count against the bounds of this one.
        Image.fill(Qt::white);
        c.Draw(*Canvas);
        const TRect painted = Painted();
        EXPECT_FALSE(painted.IsEmpty()) << c.Name;
        // The intersection equals the painted area only if nothing lies outside the bounds; a
        // smaller shape passes too.
        EXPECT_EQ(painted.Intersected(c.Bounds), painted)
            << c.Name << " painted " << painted.Left << ',' << painted.Top << ',' << painted.Right
            << ',' << painted.Bottom;
    }
}

TEST_F(CanvasTest, EllipseIsOutlinedWithThePenAndFilledWithTheBrush)
{
    Canvas->Pen()->SetColor(clBlack);
    Canvas->Brush()->SetColor(clRed);
    Canvas->Ellipse(0, 0, 30, 20);
    EXPECT_EQ(Painted(), Rect(0, 0, 30, 20));
    EXPECT_EQ(Px(15, 10), clRed);
    EXPECT_EQ(Px(0, 10), clBlack);
    // The corners of the bounding rectangle lie outside the curve and must stay untouched by the
    // brush.
    EXPECT_EQ(Px(1, 1), clWhite);
}

TEST_F(CanvasTest, PieSweepsCounterClockwiseFromStartRayToEndRay)
{
    Canvas->Pen()->SetStyle(psClear);
    Canvas->Brush()->SetColor(clRed);
    // From three o'clock to twelve o'clock: the upper right quarter.
    Canvas->Pie(0, 0, 40, 40, 40, 20, 20, 0);
    // Around the centre (20, 20) the three points lie in different quarters. A clockwise sweep
    // between the same rays would fill the other three quarters and turn all three results around.
    EXPECT_EQ(Px(30, 10), clRed);
    EXPECT_EQ(Px(10, 10), clWhite);
    EXPECT_EQ(Px(30, 30), clWhite);
}

TEST_F(CanvasTest, TextIsDrawnOnTheBrushUnlessTheBrushIsClear)
{
    Canvas->Font()->SetColor(clBlack);
    Canvas->Brush()->SetColor(clYellow);
    // Measured before drawing, because the background cell, the painted area and the new pen
    // position all follow from this size.
    const TSize extent = Canvas->TextExtent(QStringLiteral("Wg"));
    Canvas->TextOut(2, 2, QStringLiteral("Wg"));
    EXPECT_EQ(Painted(), Bounds(2, 2, extent.cx, extent.cy));
    EXPECT_GT(CountOf(clYellow, Bounds(2, 2, extent.cx, extent.cy)), 0);
    EXPECT_EQ(Canvas->PenPos(), Point(2 + extent.cx, 2));

    Image.fill(Qt::white);
    // Now only glyph pixels are painted. They may take up less than the cell, so the check below
    // asks for containment and not for an equal rectangle.
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->TextOut(2, 2, QStringLiteral("Wg"));
    const TRect painted = Painted();
    EXPECT_FALSE(painted.IsEmpty());
    EXPECT_EQ(CountOf(clYellow, Rect(0, 0, Side, Side)), 0);
    EXPECT_EQ(painted.Intersected(Bounds(2, 2, extent.cx, extent.cy)), painted);
}

TEST_F(CanvasTest, TextMeasuresGrowWithTheText)
{
    EXPECT_EQ(Canvas->TextWidth(QString()), 0);
    EXPECT_GT(Canvas->TextWidth(QStringLiteral("WW")), Canvas->TextWidth(QStringLiteral("W")));
    // The height belongs to the font and not to the letters, so a text without descenders measures
    // the same as one with them.
    EXPECT_EQ(Canvas->TextHeight(QStringLiteral("a")), Canvas->TextHeight(QStringLiteral("Wg")));
    Canvas->Font()->SetSize(20);
    EXPECT_GT(Canvas->TextHeight(QStringLiteral("a")), 20);
}

TEST_F(CanvasTest, RotatedTextRunsFromItsOriginInTheFontsDirection)
{
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Font()->SetSize(10);
    // Angles are tenths of a degree, counted counter-clockwise, so 900 is a quarter turn.
    Canvas->Font()->SetOrientation(900); // upwards
    Canvas->TextOut(10, 35, QStringLiteral("HHHH"));
    const TRect up = Painted();
    ASSERT_FALSE(up.IsEmpty());
    // The text starts at row 35 and climbs, so nothing may lie below the origin, while its top
    // must get well away from it.
    EXPECT_LE(up.Bottom, 36);
    EXPECT_LT(up.Top, 20);
    EXPECT_GE(up.Left, 10);
    // After the quarter turn the line height lies across the image, so it limits the painted
    // width.
    EXPECT_LE(up.Width(), Canvas->TextHeight(QStringLiteral("H")));

    Image.fill(Qt::white);
    Canvas->Font()->SetOrientation(-900); // downwards: the glyphs lie left of the origin
    Canvas->TextOut(30, 2, QStringLiteral("HHHH"));
    const TRect down = Painted();
    ASSERT_FALSE(down.IsEmpty());
    EXPECT_GE(down.Top, 2);
    EXPECT_GT(down.Bottom, 20);
    EXPECT_LE(down.Right, 31);
}

TEST_F(CanvasTest, DrawTextAlignsWithinTheRectangle)
{
    Canvas->Brush()->SetStyle(bsClear);
    const QString text = QStringLiteral("Hi");
    const TSize extent = Canvas->TextExtent(text);
    struct Case
    {
        unsigned Format;
        TPoint Origin;
    };
    // The free space beside and below the text. Right and bottom alignment move the origin by all
    // of it, centring by half.
    const int w = Side - extent.cx;
    const int h = Side - extent.cy;
    const Case cases[] = {
        {DT_LEFT | DT_TOP | DT_SINGLELINE, Point(0, 0)},
        {DT_RIGHT | DT_SINGLELINE, Point(w, 0)},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, Point(w / 2, h / 2)},
        {DT_BOTTOM | DT_SINGLELINE, Point(0, h)},
    };
    for (const Case &c : cases) {
        Image.fill(Qt::white);
        // Built anew for each case, since DrawText takes the rectangle by reference and can write
        // to it.
        TRect r = Rect(0, 0, Side, Side);
        Canvas->DrawText(text, r, c.Format);
        const TRect painted = Painted();
        // The cell has the size of the measured text, so a wrong alignment pushes glyph pixels out
        // of it as long as the shift is larger than the blank margin around them.
        const TRect cell = Bounds(c.Origin.X, c.Origin.Y, extent.cx, extent.cy);
        EXPECT_FALSE(painted.IsEmpty()) << c.Format;
        EXPECT_EQ(painted.Intersected(cell), painted) << std::hex << c.Format;
    }
}

TEST_F(CanvasTest, DrawTextCalcRectWrapsAndMeasuresWithoutDrawing)
{
    const QString words = QStringLiteral("one two three four");
    TRect single = Rect(0, 0, 30, 0);
    const int oneLine = Canvas->TextHeight(words);
    // On a single line the 30 pixels are no limit: the rectangle is widened to the full text and
    // the return value is the height of one line.
    EXPECT_EQ(Canvas->DrawText(words, single, DT_CALCRECT | DT_SINGLELINE), oneLine);
    EXPECT_EQ(single.Right, Canvas->TextWidth(words));

    TRect wrapped = Rect(0, 0, 30, 0);
    // With word breaking the width of 30 does limit the lines, so the height grows instead and is
    // both returned and stored in Bottom.
    const int height = Canvas->DrawText(words, wrapped, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(height, 2 * oneLine);
    EXPECT_EQ(wrapped.Bottom, height);
    EXPECT_EQ(Painted(), TRect());

    // Prefix characters: "&&" shows one ampersand, DT_NOPREFIX shows both.
    TRect a = Rect(0, 0, 100, 0), b = Rect(0, 0, 100, 0);
    // Both rectangles begin 100 wide and are set to the measured width, which tells the two
    // readings of the ampersands apart.
    Canvas->DrawText(QStringLiteral("a&&b"), a, DT_CALCRECT);
    Canvas->DrawText(QStringLiteral("a&&b"), b, DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(a.Right, Canvas->TextWidth(QStringLiteral("a&b")));
    EXPECT_EQ(b.Right, Canvas->TextWidth(QStringLiteral("a&&b")));
}

TEST_F(CanvasTest, DrawTextClipsUnlessNoClipAndEllipsisKeepsWithinWidth)
{
    Canvas->Brush()->SetStyle(bsClear);
    const QString text = QStringLiteral("WWWWWWWWWW");
    TRect r = Rect(0, 0, 10, Side);
    Canvas->DrawText(text, r, DT_SINGLELINE);
    // Ten wide letters don't fit into ten pixels, so the text must be cut at the rectangle's edge.
    EXPECT_LE(Painted().Right, 10);

    Image.fill(Qt::white);
    Canvas->DrawText(text, r, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(Painted().Right, 10);

    Image.fill(Qt::white);
    TRect wide = Rect(0, 0, 30, Side);
    // Clipping is switched off here on purpose: only the shortening with an ellipsis can then keep
    // the text within 30 pixels.
    Canvas->DrawText(text, wide, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    EXPECT_LE(Painted().Right, 30);
}

TEST_F(CanvasTest, ClipRegionsLimitDrawingAndAScopeRestoresThePreviousOne)
{
    Canvas->Pen()->SetStyle(psClear);
    Canvas->Brush()->SetColor(clRed);
    const TClipRegion outer(0, 0, 20, 20);
    Canvas->SelectClipRgn(&outer);
    {
        // The scope narrows the current clip instead of replacing it: columns and rows 0 to 20 met
        // by 10 to 30 leave 10 to 20. Its end brings the outer region back.
        TClipScope scope(Canvas.get(), Rect(10, 10, 30, 30));
        EXPECT_EQ(Canvas->ClipRect(), Rect(10, 10, 20, 20));
        Canvas->FillRect(Rect(0, 0, Side, Side));
        EXPECT_EQ(Painted(), Rect(10, 10, 20, 20));
    }
    EXPECT_EQ(Canvas->ClipRegionRect(), std::optional<TRect>(Rect(0, 0, 20, 20)));
    Canvas->FillRect(Rect(0, 0, Side, Side));
    EXPECT_EQ(Painted(), Rect(0, 0, 20, 20));

    // A null region takes the clip away, so the fill reaches the whole image again.
    Canvas->SelectClipRgn(nullptr);
    Canvas->FillRect(Rect(0, 0, Side, Side));
    EXPECT_EQ(Painted(), Rect(0, 0, Side, Side));
}

TEST_F(CanvasTest, ClipScopeRestoresAfterAnException)
{
    try {
        TClipScope scope(Canvas.get(), Rect(0, 0, 5, 5));
        // Leaving the block by an exception still runs the scope's destructor, which must put the
        // clip back before the handler is entered.
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error &) {
    }
    // There was no clip before the scope, so there must be none afterwards, which is not the same
    // as a region covering the whole image.
    EXPECT_FALSE(Canvas->ClipRegionRect().has_value());
    Canvas->Brush()->SetColor(clRed);
    Canvas->FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(Painted(), Rect(0, 0, 10, 10));
}

TEST_F(CanvasTest, FocusRectIsDottedAndDrawingItTwiceErasesIt)
{
    Canvas->DrawFocusRect(Rect(4, 4, 20, 14));
    EXPECT_EQ(Painted(), Rect(4, 4, 20, 14));
    // Dots and gaps alternate along the border: (4, 4) is a dot and (5, 4) a gap. The inside stays
    // untouched.
    EXPECT_NE(Px(4, 4), clWhite);
    EXPECT_EQ(Px(5, 4), clWhite);
    EXPECT_EQ(Px(10, 9), clWhite);
    // Works as an eraser only if the same pixels are inverted again, so the dot pattern must start
    // at the same place for the same rectangle.
    Canvas->DrawFocusRect(Rect(4, 4, 20, 14));
    EXPECT_EQ(Painted(), TRect());
}

TEST_F(CanvasTest, XorPenModeInvertsTwiceBackToTheOriginal)
{
    // White combined by exclusive or with white gives black, and black with white gives white
    // again. Pen and brush are both white, so outline and inside must behave alike.
    Canvas->Pen()->SetMode(pmXor);
    Canvas->Pen()->SetColor(clWhite);
    Canvas->Brush()->SetColor(clWhite);
    Canvas->Rectangle(0, 0, 10, 10);
    EXPECT_EQ(Px(0, 0), clBlack);
    EXPECT_EQ(Px(5, 5), clBlack);
    Canvas->Rectangle(0, 0, 10, 10);
    EXPECT_EQ(Painted(), TRect());
}

TEST_F(CanvasTest, PixelsReadAndWriteOnAnImage)
{
    Canvas->SetPixels(3, 4, clRed);
    EXPECT_EQ(Canvas->Pixels(3, 4), clRed);
    EXPECT_EQ(Canvas->Pixels(4, 4), clWhite);
    // Coordinates outside the image give clNone and not a colour; row Side is the first one past
    // the bottom edge.
    EXPECT_EQ(Canvas->Pixels(-1, 0), clNone);
    EXPECT_EQ(Canvas->Pixels(0, Side), clNone);
    // A canvas made without a device still answers with something other than clNone at the origin.
    TCanvas detached;
    EXPECT_NE(detached.Pixels(0, 0), clNone);
}

TEST_F(CanvasTest, CopyRectAndDrawPlacePicturesAtTheirBounds)
{
    TBitmap bitmap(6, 4);
    bitmap.Canvas()->Brush()->SetColor(clBlue);
    bitmap.Canvas()->FillRect(Rect(0, 0, 6, 4));
    // Draw keeps the picture's own size: 6 x 4 pixels placed at (10, 20) end at (16, 24).
    Canvas->Draw(10, 20, &bitmap);
    EXPECT_EQ(Painted(), Rect(10, 20, 16, 24));

    Image.fill(Qt::white);
    // Twice the size in both directions, so every one of the 12 * 8 = 96 pixels must be blue, with
    // no blended edge.
    Canvas->StretchDraw(Rect(0, 0, 12, 8), &bitmap);
    EXPECT_EQ(Painted(), Rect(0, 0, 12, 8));
    EXPECT_EQ(CountOf(clBlue, Rect(0, 0, 12, 8)), 96);

    // Source and target are the same canvas, so the copy has to see what was drawn just before.
    // The two areas don't overlap.
    Canvas->CopyRect(Rect(20, 20, 26, 24), Canvas.get(), Rect(0, 0, 6, 4));
    EXPECT_EQ(CountOf(clBlue, Rect(20, 20, 26, 24)), 24);
    EXPECT_EQ(Px(26, 20), clWhite);
}

TEST_F(CanvasTest, DegenerateAndExtremeInputDrawsNothingOrStaysBounded)
{
    Canvas->Brush()->SetColor(clRed);
    // Shapes without width or height must not leave an outline either, although the pen is still
    // visible.
    Canvas->Rectangle(5, 5, 5, 20);
    Canvas->Ellipse(5, 5, 20, 5);
    Canvas->FillRect(Rect(3, 3, 3, 3));
    Canvas->RoundRect(1, 1, 1, 1, -5, -5);
    Canvas->Polygon(std::span<const TPoint>());
    // A curve takes a start point and three more points, so two points make none.
    Canvas->PolyBezier(std::array<TPoint, 2> {Point(0, 0), Point(5, 5)});
    Canvas->StretchDraw(Rect(0, 0, 10, 10), nullptr);
    Canvas->Pie(0, 0, 0, 0, 1, 1, 1, 1);
    EXPECT_EQ(Painted(), TRect());

    // From here on the calls only have to return. The extent from INT_MIN to INT_MAX doesn't fit
    // in an int, so sizes and pen offsets computed in plain int would overflow. The resulting
    // pixels are not checked.
    Canvas->Pen()->SetWidth(INT_MAX);
    Canvas->Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    Canvas->Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    Canvas->DrawFocusRect(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
    Canvas->Font()->SetHeight(INT_MIN);
    Canvas->TextOut(INT_MAX, INT_MIN, QStringLiteral("x"));
    TRect r = Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    Canvas->DrawText(QStringLiteral("a b c"), r, DT_WORDBREAK | DT_END_ELLIPSIS);
    SUCCEED();
}

TEST(Canvas, DrawsNothingOnANullImageAndMeasuresWithoutADevice)
{
    QImage none;
    TCanvas canvas(&none);
    canvas.Rectangle(0, 0, 10, 10);
    canvas.TextOut(0, 0, QStringLiteral("x"));
    // A null image offers nothing to paint on, so the drawing calls must pass without a handle
    // being created.
    EXPECT_FALSE(canvas.HandleAllocated());
    TCanvas measuring;
    EXPECT_GT(measuring.TextWidth(QStringLiteral("abc")), 0);
}

TEST(Canvas, BorrowedPainterKeepsItsClipAndStateAfterwards)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The owner's clip and pen are set before the canvas borrows the painter; both must hold
    // during the borrowing and after it.
    painter.setClipRect(QRect(0, 0, 10, 10));
    painter.setPen(Qt::green);
    {
        // Lives in its own block so that it gives the painter back before the pen is checked.
        TCanvas canvas(&painter);
        canvas.Brush()->SetColor(clRed);
        canvas.Pen()->SetStyle(psClear);
        canvas.FillRect(Rect(0, 0, 20, 20));
        // Dropping the canvas's clip must lead back to the painter's own clip, not to none: the
        // second fill still stops at column and row 10.
        canvas.SelectClipRgn(nullptr);
        canvas.FillRect(Rect(0, 0, 20, 20));
    }
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    // The painter isn't the canvas's to end, so the test ends it before reading the image.
    painter.end();
    EXPECT_EQ(QColorToColor(image.pixelColor(9, 9)), clRed);
    EXPECT_EQ(QColorToColor(image.pixelColor(10, 10)), clWhite);
}

TEST(Canvas, DrawsOnVectorDevices)
{
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(100, 100));
    generator.setViewBox(QRect(0, 0, 100, 100));
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    for (QPaintDevice *device : std::initializer_list<QPaintDevice *> {&generator, &writer}) {
        // A new canvas for each device, destroyed at the end of its pass. This matters for the
        // SVG, whose document is written to the buffer when painting ends.
        TCanvas canvas(device);
        canvas.Brush()->SetColor(clRed);
        canvas.Rectangle(10, 10, 50, 50);
        // Combining with existing pixels and inverting them are raster operations; on these
        // devices the calls have to come through without stopping the drawing that follows.
        canvas.Pen()->SetMode(pmXor);
        canvas.DrawFocusRect(Rect(0, 0, 20, 20));
        canvas.Font()->SetOrientation(450);
        canvas.TextOut(20, 20, QStringLiteral("Chart"));
        // There are no pixels to read back from a vector device, hence the same answer as for a
        // point outside an image.
        EXPECT_EQ(canvas.Pixels(0, 0), clNone);
    }
    // The SVG keeps the label as text and the fill as a colour code, so both can be searched for.
    // Of the PDF only the header is checked.
    EXPECT_TRUE(svg.data().contains("Chart"));
    EXPECT_TRUE(svg.data().contains("#ff0000"));
    EXPECT_TRUE(pdf.data().startsWith("%PDF"));
}

TEST(Canvas, AntialiasingSmoothsOnlyWhenSwitchedOn)
{
    // Counts pixels that are neither black nor white. Pen and brush are both black on a white
    // image, so in-between shades can only come from smoothing.
    auto greys = [](bool smooth) {
        QImage image(30, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the canvas, and with it the painting, before the pixels are
            // counted.
            TCanvas canvas(&image);
            canvas.SetAntialiasing(smooth);
            canvas.Brush()->SetColor(clBlack);
            canvas.Pen()->SetColor(clBlack);
            canvas.Ellipse(2, 2, 27, 25);
        }
        int n = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                const QRgb p = image.pixel(x, y);
                n += p != qRgb(0, 0, 0) && p != qRgb(255, 255, 255);
            }
        return n;
    };
    EXPECT_EQ(greys(false), 0);
    EXPECT_GT(greys(true), 0);
}

TEST_F(CanvasTest, DisjointClipDrawsNothing)
{
    Canvas->Brush()->SetColor(clRed);
    const TClipRegion left(0, 0, 10, 10);
    Canvas->SelectClipRgn(&left);
    {
        // The two rectangles share no pixel. The resulting empty clip must mean "draw nothing" and
        // must not be taken for "no clip".
        TClipScope scope(Canvas.get(), Rect(20, 20, 30, 30));
        EXPECT_TRUE(Canvas->ClipRect().IsEmpty());
        Canvas->FillRect(Rect(0, 0, Side, Side));
        Canvas->TextOut(0, 0, QStringLiteral("x"));
        EXPECT_EQ(Painted(), TRect());
    }
    // After the scope the left region applies again and drawing comes back, limited to its ten
    // columns and rows.
    Canvas->FillRect(Rect(0, 0, Side, Side));
    EXPECT_EQ(Painted(), Rect(0, 0, 10, 10));
}

namespace {

// A widget that paints itself through a canvas made inside its paint event, the place where Qt
// allows painting on a widget.
class TPaintedWidget : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        TCanvas canvas(this);
        canvas.Brush()->SetColor(clBtnFace);
        canvas.FillRect(Rect(0, 0, width(), height()));
        canvas.Brush()->SetColor(clRed);
        canvas.Pen()->SetColor(clBlack);
        canvas.Rectangle(5, 5, 15, 15);
    }
};

} // namespace

TEST(Canvas, PaintsAWidgetInItsPaintEvent)
{
    TPaintedWidget widget;
    widget.resize(20, 20);
    // Grabbing renders the widget through its paint event without showing it on a screen.
    const QImage image = widget.grab().toImage();
    EXPECT_EQ(QColorToColor(image.pixelColor(10, 10)), clRed);
    EXPECT_EQ(QColorToColor(image.pixelColor(14, 14)), clBlack);
    // The button face is a system colour, so it is turned into its actual RGB value before it can
    // be compared with a pixel. (15, 15) is the first pixel outside the rectangle.
    EXPECT_EQ(QColorToColor(image.pixelColor(15, 15)), ColorToRGB(clBtnFace));
}

TEST(Canvas, PrintsThroughAPrinter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    {
        // The block destroys the canvas before the printer, in reverse order of declaration, so
        // the painting has ended and the file is written when it is opened below.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        TCanvas canvas(&printer);
        canvas.Brush()->SetColor(clNavy);
        canvas.Ellipse(100, 100, 2000, 1000);
        canvas.TextOut(100, 1200, QStringLiteral("Printed"));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

TEST_F(CanvasTest, OnlyOnePixelPensAreDashed)
{
    Canvas->Pen()->SetStyle(psDot);
    Canvas->MoveTo(0, 5);
    Canvas->LineTo(Side, 5);
    const int dotted = CountOf(clBlack, Rect(0, 5, Side, 6));
    EXPECT_GT(dotted, 0);
    // A dotted line must leave clear gaps: fewer than 30 of the 40 pixels in the row may be black.
    EXPECT_LT(dotted, Side * 3 / 4);

    // The style is still psDot, but with three pixels of width the line comes out solid. From
    // column 2 to 37 that is Side - 4 = 36 black pixels in the middle row.
    Canvas->Pen()->SetWidth(3);
    Canvas->MoveTo(2, 20);
    Canvas->LineTo(Side - 2, 20);
    EXPECT_EQ(CountOf(clBlack, Rect(2, 20, Side - 2, 21)), Side - 4);

    Canvas->Pen()->SetStyle(psClear);
    Canvas->Pen()->SetWidth(1);
    Canvas->MoveTo(0, 30);
    Canvas->LineTo(Side, 30);
    EXPECT_EQ(CountOf(clBlack, Rect(0, 30, Side, 31)), 0);
}

TEST_F(CanvasTest, CentredUnclippedTextOnAZeroSizeRectangleCentresOnItsPoint)
{
    Canvas->Brush()->SetStyle(bsClear);
    const QString text = QStringLiteral("Label");
    const TSize extent = Canvas->TextExtent(text);
    // The rectangle has no area, so the text shows only because DT_NOCLIP is set, and its centre
    // must fall on column 20.
    TRect point = Rect(20, 10, 20, 10);
    Canvas->DrawText(text, point, DT_CENTER | DT_NOCLIP);
    const TRect painted = Painted();
    ASSERT_FALSE(painted.IsEmpty());
    // One spare pixel allows for odd widths. A text 27 wide would get a cell from 20 - 13 - 1 = 6
    // to 34, which holds it whichever way the half pixel is rounded.
    const TRect cell = Bounds(20 - extent.cx / 2 - 1, 10, extent.cx + 1, extent.cy);
    EXPECT_EQ(painted.Intersected(cell), painted);
    EXPECT_LT(painted.Left, 20);
    EXPECT_GT(painted.Right, 20);
}

TEST_F(CanvasTest, WrappedTextThatRunsOutOfHeightEndsWithAnEllipsisOnItsLastLine)
{
    const QString text = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta");
    const int line = Canvas->TextHeight(text);
    TRect box = Rect(0, 0, 60, 2 * line);
    TRect measured = box;
    // With the ellipsis the text ends on the last line that fits, so the measured height is the
    // two lines of the box and not the height of the whole text.
    Canvas->DrawText(text, measured, DT_WORDBREAK | DT_END_ELLIPSIS | DT_CALCRECT);
    EXPECT_EQ(measured.Bottom, 2 * line);
    EXPECT_LE(measured.Right, 60);
    TRect unlimited = box;
    // The same text without an ellipsis needs more than two lines, which proves that the first
    // measurement did cut something off.
    Canvas->DrawText(text, unlimited, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_GT(unlimited.Bottom, 2 * line);
}

namespace {

// The two results that a test compares pixel by pixel.
struct TSegmentPictures
{
    QImage Pairs;    // a two-point polyline per pair
    QImage Together; // one call of Segments
};

// Ends drawn both ways on white Size x Size images, with the pen Setup gives each canvas.
TSegmentPictures DrawSegmentsBothWays(const std::vector<TPoint> &Ends, int Size,
                                      const std::function<void(TCanvas &)> &Setup)
{
    TSegmentPictures pictures{QImage(Size, Size, QImage::Format_RGB32),
                              QImage(Size, Size, QImage::Format_RGB32)};
    for (QImage *image : {&pictures.Pairs, &pictures.Together}) {
        image->fill(Qt::white);
        // Made inside the loop so that painting on an image has ended before the pictures are
        // returned.
        TCanvas canvas(image);
        canvas.Pen()->SetColor(clNavy);
        // Runs after the default colour is set, so a caller can override the colour as well as the
        // width and style.
        Setup(canvas);
        if (image == &pictures.Together) {
            canvas.Segments(Ends);
        } else {
            // Takes points k and k + 1 as one line. With five points the pairs start at 0 and 2,
            // and the fifth point is dropped because it has no partner.
            for (size_t k = 0; k + 1 < Ends.size(); k += 2)
                canvas.Polyline(std::span<const TPoint>(Ends).subspan(k, 2));
        }
    }
    return pictures;
}

} // namespace

// Segments draw what a two-point polyline per pair draws, with one-pixel pens (solid and
// dashed) and wider ones, whether the lines cross, touch, run apart or back against the one
// before; a pair of equal points draws what its polyline draws, and an odd last point is left
// out.
TEST(CanvasSegments, DrawWhatAPolylinePerPairDraws)
{
    // There are 37 points, so the last one, (15, 2), has no partner. Points repeated across pairs
    // make lines that join the one before.
    const std::vector<TPoint> ends = {
        {3, 4},   {30, 35}, {30, 35}, {37, 6},  {5, 30},  {36, 12}, {20, 20}, {20, 20},
        {8, 8},   {8, 33},  {8, 20},  {8, 3},   {33, 22}, {3, 22},  {4, 23},  {34, 23},
        // chains of lines along one column and one row, back and forth, one of no length
        {12, 5},  {12, 30}, {12, 30}, {12, 14}, {12, 14}, {12, 36}, {12, 36}, {12, 36},
        {12, 36}, {12, 2},  {12, 2},  {25, 9},  {6, 16},  {30, 16}, {30, 16}, {14, 16},
        {14, 16}, {39, 16}, {2, 38},  {38, 38}, {15, 2}};
    const struct
    {
        int Width;
        TPenStyle Style;
        bool Antialiasing;
    } pens[] = {{1, psSolid, false}, {0, psSolid, false}, {1, psSolid, true}, {1, psDash, false},
                {2, psSolid, false}, {3, psSolid, false}, {5, psSolid, false}};
    for (const auto &pen : pens) {
        SCOPED_TRACE(testing::Message() << pen.Width << " " << int(pen.Style) << " "
                                        << pen.Antialiasing);
        // The pen settings are applied to both canvases alike, so any difference between the
        // pictures comes from the way the lines are drawn.
        const auto [pairs, together] = DrawSegmentsBothWays(ends, 40, [&](TCanvas &Canvas) {
            Canvas.Pen()->SetWidth(pen.Width);
            Canvas.Pen()->SetStyle(pen.Style);
            Canvas.SetAntialiasing(pen.Antialiasing);
        });
        EXPECT_TRUE(pairs == together);
        int inked = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                inked += pairs.pixel(x, y) != QColor(Qt::white).rgb();
        // Two blank pictures would be equal as well, so a minimum of ink is required. It grows
        // with the width, and width 0 counts as 1: a pen of 5 needs more than 500 pixels.
        EXPECT_GT(inked, 100 * std::max(1, pen.Width));
        EXPECT_EQ(together.pixel(15, 0), QColor(Qt::white).rgb());
    }
}

// Random chains of lines along pixel columns and rows, short and long steps between them, for
// pens of one to six pixels: Segments draws what a polyline per pair draws.
TEST(CanvasSegments, RandomChainsDrawWhatAPolylinePerPairDraws)
{
    // The fixed seed gives the same chains on every run, so a failing trial can be repeated by its
    // number.
    std::mt19937 random(3);
    auto below = [&](int N) { return int(random() % unsigned(N)); };
    for (int trial = 0; trial < 300; ++trial) {
        // Cycles through the widths 1 to 6: trial 7 gets 1 + 7 % 6 = 2.
        const int width = 1 + trial % 6;
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", width " << width);
        std::vector<TPoint> ends;
        TPoint at(50, 50);
        // Makes 2 to 31 lines, each starting where the last one ended unless the chain is broken
        // below.
        for (int i = 2 + below(30); i > 0; --i) {
            const TPoint from = at;
            switch (below(4)) {
            case 0:
                // below(7) - 3 is a step from -3 to 3 along the column. The clamp keeps the point
                // on the 100 x 100 image, so near an edge the step may shrink to nothing.
                at.Y = std::clamp(at.Y + below(7) - 3, 0, 99);
                break;
            case 1:
                at.X = std::clamp(at.X + below(7) - 3, 0, 99);
                break;
            case 2:
                at = TPoint(below(100), below(100));
                break;
            default:
                break; // a pair of equal points
            }
            ends.push_back(from);
            ends.push_back(at);
            // In about one of ten cases the next line starts somewhere else, so chains of varying
            // length alternate with separate lines.
            if (below(10) == 0)
                at = TPoint(below(100), below(100));
        }
        const TSegmentPictures pictures =
            DrawSegmentsBothWays(ends, 100, [&](TCanvas &Canvas) { Canvas.Pen()->SetWidth(width); });
        // Stops at the first trial that differs; the trace above names its number and width.
        ASSERT_TRUE(pictures.Pairs == pictures.Together);
    }
}
