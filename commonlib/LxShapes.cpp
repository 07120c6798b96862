#include "LxGraphics.h"
#include "TBitmap.h"
#include "TClipScope.h"
#include "TGraphic.h"
#include "TImageList.h"
#include "TLxCanvasState.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace lx {

namespace {

constexpr int FirstRaisedStyle = ssRaisedRectangle;
constexpr int MinEllipseSize = 3;

// Rounds to the nearest int, saturating at its ends.
int Round(double Value)
{
    constexpr double Low = std::numeric_limits<int>::min();
    constexpr double High = std::numeric_limits<int>::max();
    return static_cast<int>(std::nearbyint(std::clamp(Value, Low, High)));
}

// The outline of a flat shape in the pixels of a normalised rectangle: a polygon, or the
// ellipse, rounded or plain rectangle that the canvas draws itself.
struct TShapeOutline
{
    enum TKind { Rectangle, Ellipse, RoundRect, Polygon } Kind = Rectangle;
    std::vector<TPoint> Points;
    int Corner = 0;
};

// The corners of the pixels the shape covers: the first and last pixel of each axis.
struct TPixelBox
{
    int X0, Y0, X1, Y1;
    double CX, CY;
    explicit TPixelBox(const TRect &R)
        : X0(R.Left), Y0(R.Top), X1(R.Right - 1), Y1(R.Bottom - 1), CX((double(X0) + X1) / 2.0),
          CY((double(Y0) + Y1) / 2.0)
    {
    }
    int MidX() const { return Round(CX); }
    int MidY() const { return Round(CY); }
};

std::vector<TPoint> DiamondPoints(const TPixelBox &B)
{
    return {{B.MidX(), B.Y0}, {B.X1, B.MidY()}, {B.MidX(), B.Y1}, {B.X0, B.MidY()}};
}

std::vector<TPoint> TrianglePoints(const TPixelBox &B, TLxShapeStyle Style)
{
    switch (Style) {
    case ssLeftTriangle:
        return {{B.X0, B.MidY()}, {B.X1, B.Y0}, {B.X1, B.Y1}};
    case ssRightTriangle:
        return {{B.X1, B.MidY()}, {B.X0, B.Y1}, {B.X0, B.Y0}};
    case ssUpTriangle:
        return {{B.MidX(), B.Y0}, {B.X1, B.Y1}, {B.X0, B.Y1}};
    default:
        return {{B.MidX(), B.Y1}, {B.X0, B.Y0}, {B.X1, B.Y0}};
    }
}

std::vector<TPoint> HexagonPoints(const TPixelBox &B, int Width)
{
    const int q = Width / 4;
    return {{B.X0, B.MidY()}, {B.X0 + q, B.Y0}, {B.X1 - q, B.Y0},
            {B.X1, B.MidY()}, {B.X1 - q, B.Y1}, {B.X0 + q, B.Y1}};
}

int OctagonCut(const TRect &R)
{
    return Round(std::min(R.Width(), R.Height()) / (2.0 + std::numbers::sqrt2));
}

std::vector<TPoint> OctagonPoints(const TPixelBox &B, int Cut)
{
    return {{B.X0 + Cut, B.Y0}, {B.X1 - Cut, B.Y0}, {B.X1, B.Y0 + Cut}, {B.X1, B.Y1 - Cut},
            {B.X1 - Cut, B.Y1}, {B.X0 + Cut, B.Y1}, {B.X0, B.Y1 - Cut}, {B.X0, B.Y0 + Cut}};
}

// A five-pointed star with its top point at the top edge, its lower points on the bottom.
constexpr double StarInnerRatio = 0.382;
constexpr double StarLowerReach = 0.809; // sin 54 degrees: how far below the centre it reaches

double StarRadiusY(const TPixelBox &B)
{
    return (double(B.Y1) - B.Y0) / (1.0 + StarLowerReach);
}

std::vector<TPoint> StarPoints(const TPixelBox &B)
{
    const double rx = (double(B.X1) - B.X0) / 2.0;
    const double ry = StarRadiusY(B);
    const double cy = B.Y0 + ry;
    std::vector<TPoint> points;
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0) ? 1.0 : StarInnerRatio;
        const double angle = std::numbers::pi / 2 + i * std::numbers::pi / 5;
        points.emplace_back(Round(B.CX + std::cos(angle) * rx * radius),
                            Round(cy - std::sin(angle) * ry * radius));
    }
    return points;
}

int RoundRectCorner(const TRect &R)
{
    return std::max(2, std::min(R.Width(), R.Height()) / 3);
}

TShapeOutline OutlineOf(TLxShapeStyle Flat, const TRect &R)
{
    const TPixelBox box(R);
    TShapeOutline outline;
    switch (Flat) {
    case ssEllipse:
        // Below three pixels across, an ellipse covers its whole box, and the canvas's curve
        // would spill a pixel past it.
        if (std::min(R.Width(), R.Height()) >= MinEllipseSize)
            outline.Kind = TShapeOutline::Ellipse;
        return outline;
    case ssRoundRect:
        outline.Kind = TShapeOutline::RoundRect;
        outline.Corner = RoundRectCorner(R);
        return outline;
    case ssDiamond:
        outline.Points = DiamondPoints(box);
        break;
    case ssLeftTriangle:
    case ssRightTriangle:
    case ssUpTriangle:
    case ssDownTriangle:
        outline.Points = TrianglePoints(box, Flat);
        break;
    case ssHexagon:
        outline.Points = HexagonPoints(box, R.Width());
        break;
    case ssOctagon:
        outline.Points = OctagonPoints(box, OctagonCut(R));
        break;
    case ssStar:
        outline.Points = StarPoints(box);
        break;
    default:
        return outline;
    }
    outline.Kind = TShapeOutline::Polygon;
    return outline;
}

void DrawOutline(TCanvas *Canvas, const TRect &R, const TShapeOutline &Outline)
{
    switch (Outline.Kind) {
    case TShapeOutline::Rectangle:
        Canvas->Rectangle(R);
        break;
    case TShapeOutline::Ellipse:
        Canvas->Ellipse(R);
        break;
    case TShapeOutline::RoundRect:
        Canvas->RoundRect(R, Outline.Corner, Outline.Corner);
        break;
    case TShapeOutline::Polygon:
        Canvas->Polygon(Outline.Points);
        break;
    }
}

QPainterPath PathOf(const TRect &R, const TShapeOutline &Outline)
{
    QPainterPath path;
    const QRectF box(R.Left, R.Top, R.Width(), R.Height());
    switch (Outline.Kind) {
    case TShapeOutline::Rectangle:
        path.addRect(box);
        break;
    case TShapeOutline::Ellipse:
        path.addEllipse(box);
        break;
    case TShapeOutline::RoundRect:
        path.addRoundedRect(box, Outline.Corner / 2.0, Outline.Corner / 2.0);
        break;
    case TShapeOutline::Polygon: {
        QPolygonF polygon;
        for (const TPoint &p : Outline.Points)
            polygon << QPointF(p.X + 0.5, p.Y + 0.5);
        path.addPolygon(polygon);
        path.closeSubpath();
        break;
    }
    }
    return path;
}

// The area inside a flat shape's outline, before the pen and bevel are taken off.
TRect InnerArea(TLxShapeStyle Flat, const TRect &R)
{
    const int w = R.Width();
    const int h = R.Height();
    switch (Flat) {
    case ssEllipse:
        return R.Inflate(-Round(w * 0.1464), -Round(h * 0.1464));
    case ssRoundRect:
        return R.Inflate(RoundRectCorner(R) / -4, RoundRectCorner(R) / -4);
    case ssDiamond:
        return R.Inflate(-w / 4, -h / 4);
    case ssLeftTriangle:
        return TRect(R.Left + w / 2, R.Top + h / 4, R.Right, R.Bottom - h / 4);
    case ssRightTriangle:
        return TRect(R.Left, R.Top + h / 4, R.Right - w / 2, R.Bottom - h / 4);
    case ssUpTriangle:
        return TRect(R.Left + w / 4, R.Top + h / 2, R.Right - w / 4, R.Bottom);
    case ssDownTriangle:
        return TRect(R.Left + w / 4, R.Top, R.Right - w / 4, R.Bottom - h / 2);
    case ssHexagon:
        return R.Inflate(-w / 4, 0);
    case ssOctagon:
        return R.Inflate(-OctagonCut(R) / 2, -OctagonCut(R) / 2);
    case ssStar: {
        const TPixelBox box(R);
        const double cy = box.Y0 + StarRadiusY(box);
        const double halfW = w * 0.11;
        const double halfH = StarRadiusY(box) * 0.22;
        auto clamp = [](double V, int Low, int High) {
            return Round(std::clamp(V, double(Low), double(High)));
        };
        return TRect(clamp(box.CX - halfW, R.Left, R.Right), clamp(cy - halfH, R.Top, R.Bottom),
                     clamp(box.CX + halfW + 1, R.Left, R.Right),
                     clamp(cy + halfH + 1, R.Top, R.Bottom));
    }
    default:
        return R;
    }
}

// Shrinks R by Amount on each side; never past its own centre.
TRect Deflate(const TRect &R, int Amount)
{
    const int dx = std::min(Amount, R.Width() / 2);
    const int dy = std::min(Amount, R.Height() / 2);
    return R.Inflate(-dx, -dy);
}

int PenAllowance(const TCanvas *Canvas)
{
    if (Canvas->Pen()->Style() == psClear || Canvas->Pen()->Color() == clNone)
        return 0;
    return std::max(Canvas->Pen()->Width(), 1);
}

// Strokes the inside of the outline Width pixels deep: one colour above the rectangle's
// rising diagonal, the other below it.
void DrawBevel(TCanvas *Canvas, const TRect &R, const TShapeOutline &Outline, TColor UpperLeft,
               TColor LowerRight, int Width)
{
    QPainter *p = Canvas->Painter();
    if (!p || Width <= 0)
        return;
    const QPainterPath shape = PathOf(R, Outline);
    const QPolygonF upper({QPointF(R.Left, R.Top), QPointF(R.Right, R.Top), QPointF(R.Left, R.Bottom)});
    const QPolygonF lower({QPointF(R.Right, R.Top), QPointF(R.Right, R.Bottom), QPointF(R.Left, R.Bottom)});
    const std::pair<const QPolygonF *, TColor> halves[] = {{&upper, UpperLeft}, {&lower, LowerRight}};
    for (const auto &[half, color] : halves) {
        p->save();
        p->setRenderHint(QPainter::Antialiasing, Canvas->Antialiasing());
        p->setClipPath(shape, Qt::IntersectClip);
        QPainterPath halfPath;
        halfPath.addPolygon(*half);
        p->setClipPath(halfPath, Qt::IntersectClip);
        p->strokePath(shape, QPen(ColorToQColor(color), 2.0 * Width, Qt::SolidLine, Qt::FlatCap,
                                  Qt::MiterJoin));
        p->restore();
    }
    Canvas->Refresh();
}

void RedrawOutline(TCanvas *Canvas, const TRect &R, const TShapeOutline &Outline)
{
    TLxCanvasState state(Canvas);
    Canvas->Brush()->SetStyle(bsClear);
    DrawOutline(Canvas, R, Outline);
}

bool HasPicture(const TGraphic *Picture)
{
    return Picture && !Picture->Empty();
}

bool IsImageStyle(TLxShapeStyle Style)
{
    return Style == ssImage || Style == ssRaisedImage;
}

bool IsRaisedStyle(TLxShapeStyle Style)
{
    return Style >= FirstRaisedStyle && Style <= ssRaisedStar;
}

// The style drawn instead of an image style that has no image.
TLxShapeStyle FallbackStyle(TLxShapeStyle Style, TLxShapeStyle DefaultStyle)
{
    int flat = IsRaisedStyle(DefaultStyle) ? DefaultStyle - FirstRaisedStyle : DefaultStyle;
    if (flat < ssRectangle || flat > ssStar || flat == ssImage)
        flat = ssRectangle;
    const bool raised = IsRaisedStyle(Style) || IsRaisedStyle(DefaultStyle);
    return static_cast<TLxShapeStyle>(raised ? flat + FirstRaisedStyle : flat);
}

} // namespace

TRect DrawShape(TCanvas *Canvas, const TRect &Rect, const TImageList *Images, int ImageIndex,
                TLxShapeStyle Style, TLxShapeStyle DefaultStyle, bool Raised, TColor Highlight,
                TColor Shadow, int Width)
{
    if (!IsImageStyle(Style))
        return DrawShape(Canvas, Rect, nullptr, Style, Raised, Highlight, Shadow, Width);
    TBitmap image;
    if (!Images || !Images->GetBitmap(ImageIndex, &image))
        return DrawShape(Canvas, Rect, nullptr, FallbackStyle(Style, DefaultStyle), Raised,
                         Highlight, Shadow, Width);
    return DrawShape(Canvas, Rect, &image, Style, Raised, Highlight, Shadow, Width);
}

TRect DrawShape(TCanvas *Canvas, const TRect &Rect, TGraphic *Picture, TLxShapeStyle Style,
                bool Raised, TColor Highlight, TColor Shadow, int Width)
{
    const TRect r = Rect.Normalized();
    if (!Canvas || r.IsEmpty())
        return TRect(r.Left, r.Top, r.Left, r.Top);
    const int ordinal = static_cast<int>(Style);
    const bool bevelled = IsRaisedStyle(Style);
    TLxShapeStyle flat = static_cast<TLxShapeStyle>(bevelled ? ordinal - FirstRaisedStyle : ordinal);
    if (flat < ssRectangle || flat > ssStar)
        flat = ssRectangle;

    // The canvas's outlines of thin, sharp-pointed polygons can spill a pixel past their
    // points; the shape keeps to its rectangle.
    const TClipScope clip(Canvas, r);
    const bool image = flat == ssImage && HasPicture(Picture);
    if (flat == ssImage)
        flat = ssRectangle;
    const TShapeOutline outline = OutlineOf(flat, r);
    if (image)
        Picture->Draw(Canvas, r);
    else
        DrawOutline(Canvas, r, outline);

    int inset = image ? 0 : PenAllowance(Canvas);
    if (bevelled && Width > 0) {
        DrawBevel(Canvas, r, outline, Raised ? Highlight : Shadow, Raised ? Shadow : Highlight,
                  Width);
        if (!image)
            RedrawOutline(Canvas, r, outline);
        inset += Width;
    }
    return Deflate(image ? r : InnerArea(flat, r), inset);
}

} // namespace lx
