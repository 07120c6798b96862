#include "DrawTextFlags.h"
#include "LxGraphics.h"
#include "PixelImage.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

using namespace lx;

namespace {

// Rectangles at and beyond the device, up to the ends of int.
const TRect ExtremeRects[] = {
    TRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX),
    TRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN),
    TRect(-1000000, 50, 1000000, 60),
    TRect(INT_MIN, 0, INT_MAX, 90),
    TRect(0, INT_MIN, 90, INT_MAX),
    TRect(INT_MAX - 1, 0, INT_MAX, 1),
    TRect(-100, -100, -50, -50),
};

class ExtremeRectTest : public ::testing::TestWithParam<TRect>
{
};

} // namespace

TEST_P(ExtremeRectTest, ShapesStayWithinTheirRectangle)
{
    const TRect r = GetParam();
    for (int style = 0; style < 24; ++style) {
        TPixelImage image;
        image.Canvas()->Brush()->SetColor(clRed);
        const TRect inner = DrawShape(image.Canvas(), r, nullptr, TLxShapeStyle(style), true,
                                      clLime, clBlue, 3);
        const TRect n = r.Normalized();
        EXPECT_TRUE(inner.Left >= n.Left && inner.Top >= n.Top && inner.Right <= n.Right
                    && inner.Bottom <= n.Bottom)
            << style;
    }
}

TEST_P(ExtremeRectTest, OtherRoutinesDoNotFail)
{
    const TRect r = GetParam();
    TPixelImage image;
    TCanvas *c = image.Canvas();
    DrawPieSlice(c, r, 10, 100, 0);
    DirectionGradient(c, r, clRed, clBlue, gdCenterOut, 1);
    DirectionGradient(c, r, clRed, clBlue, gdDiagonalUp, INT_MAX);
    LineGradient(c, r, clRed, clBlue, 1, goVerticalGradient);
    LineGradient(c, r, clRed, clBlue, INT_MIN, goHorizontalGradient);
    // Without a background: the canvas's filled text cell overflows at the ends of int.
    c->Brush()->SetStyle(bsClear);
    DrawTextLabel(c, QStringLiteral("Some text to wrap"), DT_WORDBREAK | DT_END_ELLIPSIS, r);
    DrawTextLabel(c, QStringLiteral("Centred"), DT_CENTER | DT_NOCLIP, r);
    const std::array<TPoint, 3> points = {r.TopLeft(), r.BottomRight(), TPoint(r.Left, r.Bottom)};
    DrawArrow(c, points, 10, QStringLiteral("a"), {aoStartHead, aoEndHead, aoFillHead, aoShowLabel}, 2, -1);
    DrawBezierPolygon(c, points, false, true, 1);
    DrawBezierPolygon(c, points, true, false, INT_MAX);
    // The canvas is still usable afterwards.
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clLime);
    c->FillRect(TRect(0, 0, 5, 5));
    EXPECT_EQ(image.Pixel(2, 2), clLime);
}

INSTANTIATE_TEST_SUITE_P(Extremes, ExtremeRectTest, ::testing::ValuesIn(ExtremeRects));
