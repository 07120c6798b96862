#include "TLxChartLayer.h"

#include "TCanvas.h"
#include "TClipScope.h"
#include "TColor.h"
#include "MathUtils.h"
#include "TLxChartAxis.h"
#include "TLxChartImageFit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace lx {

namespace {

// Clears the stored axes when the drawing ends, also by an exception.
class TAxesScope
{
public:
    TAxesScope(TLxChartAxis *&Vertical, TLxChartAxis *&Horizontal)
        : FVertical(Vertical), FHorizontal(Horizontal)
    {
    }
    ~TAxesScope()
    {
        FVertical = nullptr;
        FHorizontal = nullptr;
    }

private:
    TLxChartAxis *&FVertical;
    TLxChartAxis *&FHorizontal;
};

// A pixel coordinate from a computed position: rounded, and kept well inside int so that
// later arithmetic on it cannot overflow. NaN gives nullopt.
std::optional<int> PixelOf(double Value)
{
    if (std::isnan(Value))
        return std::nullopt;
    constexpr double limit = 1 << 30;
    return int(Round(std::clamp(Value, -limit, limit)));
}

} // namespace

TLxChartLayer::~TLxChartLayer()
{
    FBrush.SetOnChange(nullptr);
    FPen.SetOnChange(nullptr);
    FImage.SetOnChange(nullptr);
}

void TLxChartLayer::Initialize()
{
    TLxChartGraphic::Initialize();
    FBrush.SetColor(clWhite);
    FBrush.SetStyle(bsSolid);
}

void TLxChartLayer::InitializeEvents()
{
    TLxChartGraphic::InitializeEvents();
    FBrush.SetOnChange(SenderChangedEvent());
    FPen.SetOnChange(SenderChangedEvent());
    FImage.SetOnChange(SenderChangedEvent());
}

void TLxChartLayer::Assign(const TPersistent *Source)
{
    if (auto *layer = dynamic_cast<const TLxChartLayer *>(Source)) {
        FBrush.Assign(&layer->FBrush);
        FImageMode = layer->FImageMode;
        FPen.Assign(&layer->FPen);
        FImage.Assign(&layer->FImage);
        FTransparent = layer->FTransparent;
        FZoomable = layer->FZoomable;
    }
    TLxChartGraphic::Assign(Source);
}

void TLxChartLayer::Draw(TCanvas *Canvas, const TRect &Rect, TLxChartAxis *VertAxis,
                         TLxChartAxis *HorzAxis)
{
    FVerticalAxis = VertAxis;
    FHorizontalAxis = HorzAxis;
    TAxesScope scope(FVerticalAxis, FHorizontalAxis);
    Draw(Canvas, Rect);
}

void TLxChartLayer::SetImageMode(TImageMode Value)
{
    if (Value == FImageMode)
        return;
    FImageMode = Value;
    Changed();
}

void TLxChartLayer::SetTransparent(bool Value)
{
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    Changed();
}

void TLxChartLayer::SetZoomable(bool Value)
{
    if (Value == FZoomable)
        return;
    FZoomable = Value;
    Changed();
}

TRect TLxChartLayer::FitRect(const TRect &R) const
{
    const int w = FImage.Width(), h = FImage.Height();
    const int d = R.Width(), e = R.Height();
    const bool proportional = FImageMode == imProportional || FImageMode == imProportionalCenter;
    const TSize size = proportional && w > 0 && h > 0 ? ProportionalFitSize(w, h, d, e)
                                                      : TSize{d, e};
    TRect result = Bounds(R.Left, R.Top, size.cx, size.cy);
    if (FImageMode == imProportionalCenter)
        result = result.Offset((d - size.cx) / 2, (e - size.cy) / 2);
    return result;
}

TRect TLxChartLayer::PlacementRect(const TRect &R) const
{
    const int w = FImage.Width(), h = FImage.Height();
    const TPoint c = R.CenterPoint();
    const int cx = c.X - w / 2, cy = c.Y - h / 2;
    auto at = [w, h](int X, int Y) { return Bounds(X, Y, w, h); };
    switch (FImageMode) {
    case imCenter:
        return at(cx, cy);
    case imLeft:
        return at(R.Left, cy);
    case imRight:
        return at(SaturatedAdd(R.Right, -qint64(w)), cy);
    case imTop:
        return at(cx, R.Top);
    case imBottom:
        return at(cx, SaturatedAdd(R.Bottom, -qint64(h)));
    case imTile:
        return at(R.Left, R.Top);
    default:
        return FitRect(R);
    }
}

void TLxChartLayer::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    if (Rect.IsEmpty())
        return;
    Canvas->SetBrush(&FBrush);
    if (!FTransparent)
        Canvas->FillRect(Rect);
    TGraphic *graphic = FImage.Graphic();
    if (!graphic)
        return;
    graphic->SetTransparent(FTransparent);
    // The picture is drawn as what it is: a vector picture stays one and is drawn at the size
    // it takes on the canvas, never rasterised at the size it declares.
    if (graphic->Empty())
        return;
    TClipScope clip(Canvas, Rect);
    DrawPicture(Canvas, Rect, graphic);
}

bool TLxChartLayer::FollowsZoom() const
{
    return FZoomable && FVerticalAxis && FHorizontalAxis
        && (FVerticalAxis->Zooming() || FHorizontalAxis->Zooming());
}

void TLxChartLayer::DrawPicture(TCanvas *Canvas, const TRect &R, TGraphic *Graphic)
{
    if (FollowsZoom()) {
        DrawZoomedPicture(Canvas, R, Graphic);
        return;
    }
    switch (FImageMode) {
    case imCenter:
    case imLeft:
    case imRight:
    case imTop:
    case imBottom: {
        const TRect at = PlacementRect(R);
        Canvas->Draw(at.Left, at.Top, Graphic);
        break;
    }
    case imTile:
        TiledDraw(Canvas, R, Graphic, R.TopLeft());
        break;
    default:
        Canvas->StretchDraw(FitRect(R), Graphic);
        break;
    }
}

void TLxChartLayer::DrawZoomedPicture(TCanvas *Canvas, const TRect &R, TGraphic *Graphic)
{
    const TLxChartAxis &h = *FHorizontalAxis;
    const TLxChartAxis &v = *FVerticalAxis;
    const double zoomedWidth = h.ZoomMaximum() - h.ZoomMinimum();
    const double zoomedHeight = v.ZoomMaximum() - v.ZoomMinimum();
    if (zoomedWidth == 0 || zoomedHeight == 0 || !std::isfinite(zoomedWidth)
        || !std::isfinite(zoomedHeight))
        return;
    if (FImageMode == imTile)
        DrawZoomedTiles(Canvas, R, Graphic, zoomedWidth, zoomedHeight);
    else
        DrawZoomedPlacement(Canvas, R, Graphic);
}

void TLxChartLayer::DrawZoomedTiles(TCanvas *Canvas, const TRect &R, TGraphic *Graphic,
                                    double ZoomedWidth, double ZoomedHeight)
{
    const TLxChartAxis &h = *FHorizontalAxis;
    const TLxChartAxis &v = *FVerticalAxis;
    const int w = Graphic->Width(), ht = Graphic->Height();
    const double tileWidth = w * ((h.Maximum() - h.Minimum()) / ZoomedWidth);
    const double tileHeight = ht * ((v.Maximum() - v.Minimum()) / ZoomedHeight);
    const double a = h.PixelToAxis(R.Left + w, R, true);
    const double b = v.PixelToAxis(R.Top + ht, R, true);
    const double x0 = R.Left - (h.ZoomMinimum() - h.Minimum()) * tileWidth / (a - h.Minimum());
    const double y0 = R.Top - (v.Maximum() - v.ZoomMaximum()) * tileHeight / (v.Maximum() - b);
    const auto left = PixelOf(x0), top = PixelOf(y0);
    const auto width = PixelOf(tileWidth), height = PixelOf(tileHeight);
    if (!left || !top || !width || !height)
        return;
    TiledDraw(Canvas, R, Graphic, TPoint(*left, *top), TSize{*width, *height});
}

void TLxChartLayer::DrawZoomedPlacement(TCanvas *Canvas, const TRect &R, TGraphic *Graphic)
{
    const TLxChartAxis &h = *FHorizontalAxis;
    const TLxChartAxis &v = *FVerticalAxis;
    // The unzoomed placement in values, then back to pixels with the zoomed mapping.
    const TRect placed = PlacementRect(R);
    double left = h.PixelToAxis(placed.Left, R, true);
    double right = h.PixelToAxis(placed.Right, R, true);
    double top = v.PixelToAxis(placed.Top, R, true);
    double bottom = v.PixelToAxis(placed.Bottom, R, true);
    switch (FImageMode) {
    case imLeft:
        left = h.Minimum();
        break;
    case imRight:
        right = h.Maximum();
        break;
    case imTop:
        top = v.Maximum();
        break;
    case imBottom:
        bottom = v.Minimum();
        break;
    default:
        break;
    }
    const TRect dest(h.AxisToPixel(left, R), v.AxisToPixel(top, R), h.AxisToPixel(right, R),
                     v.AxisToPixel(bottom, R));
    Canvas->StretchDraw(dest, Graphic);
}

} // namespace lx
