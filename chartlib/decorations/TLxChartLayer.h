#pragma once

#include "LxChartlibExport.h"

#include "LxChartConsts.h"
#include "TBrush.h"
#include "TLxChartGraphic.h"
#include "TPen.h"
#include "TPicture.h"

namespace lx {

// One of the panel's layers (background, chart background, foreground): a brush fill and a
// picture placed by ImageMode. Drawn with axes, a zoomable layer's picture follows their zoom.
class LX_CHARTLIB_EXPORT TLxChartLayer : public TLxChartGraphic
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(lx::TBrush *Brush READ Brush WRITE SetBrush)
    Q_PROPERTY(lx::TPen *Pen READ Pen WRITE SetPen)
    Q_PROPERTY(lx::TPicture *Image READ Image WRITE SetImage)
    Q_PROPERTY(lx::LxChartConsts::TImageMode ImageMode READ ImageMode WRITE SetImageMode)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool Zoomable READ Zoomable WRITE SetZoomable)

public:
    explicit TLxChartLayer(const TConstruction &Construction = {}) : TLxChartGraphic(Construction) { }
    ~TLxChartLayer() override;

    void Assign(const TPersistent *Source) override;
    using TLxChartGraphic::Draw;
    void Draw(TCanvas *Canvas, const TRect &Rect, TLxChartAxis *VertAxis,
              TLxChartAxis *HorzAxis) override;

    TBrush *Brush() { return &FBrush; }
    void SetBrush(const TBrush *Value) { FBrush.Assign(Value); }
    TPen *Pen() { return &FPen; }
    void SetPen(const TPen *Value) { FPen.Assign(Value); }
    TPicture *Image() { return &FImage; }
    const TPicture *Image() const { return &FImage; }
    void SetImage(const TPicture *Value) { FImage.Assign(Value); }
    TImageMode ImageMode() const { return FImageMode; }
    void SetImageMode(TImageMode Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool Zoomable() const { return FZoomable; }
    void SetZoomable(bool Value);

    // Where the picture goes in R at the axes' full range.
    TRect PlacementRect(const TRect &R) const;

protected:
    void Initialize() override;
    void InitializeEvents() override;
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;

private:
    // The fit rectangle of the stretching and proportional modes.
    TRect FitRect(const TRect &R) const;
    void DrawPicture(TCanvas *Canvas, const TRect &R, TGraphic *Graphic);
    // Drawn with axes of which one is zoomed, the picture follows the data.
    bool FollowsZoom() const;
    void DrawZoomedPicture(TCanvas *Canvas, const TRect &R, TGraphic *Graphic);
    void DrawZoomedTiles(TCanvas *Canvas, const TRect &R, TGraphic *Graphic, double ZoomedWidth,
                         double ZoomedHeight);
    void DrawZoomedPlacement(TCanvas *Canvas, const TRect &R, TGraphic *Graphic);

    TBrush FBrush;
    TPen FPen;
    TPicture FImage;
    TImageMode FImageMode = imCenter;
    bool FTransparent = false;
    bool FZoomable = true;
    TLxChartAxis *FVerticalAxis = nullptr;
    TLxChartAxis *FHorizontalAxis = nullptr;
};

} // namespace lx
