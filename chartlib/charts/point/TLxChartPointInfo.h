#pragma once

#include "LxChartlibExport.h"

#include "LxCommonConsts.h"
#include "TLxChartGraphicArea.h"

namespace lx {

class TImageList;
class TLxCustomPointChart;

// The look of the symbol a point chart draws at every value: a shape of Width x Height pixels
// filled with the brush and outlined with the pen, or an image of the chart's image list.
// DefaultStyle is drawn where an image is asked for and there is none.
class LX_CHARTLIB_EXPORT TLxChartPointInfo : public TLxChartGraphicArea
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(lx::TBrush *Brush READ Brush WRITE SetBrush)
    Q_PROPERTY(lx::TPen *Pen READ Pen WRITE SetPen)
    Q_PROPERTY(lx::LxCommonConsts::TLxShapeStyle DefaultStyle READ DefaultStyle WRITE SetDefaultStyle)
    Q_PROPERTY(lx::LxCommonConsts::TLxShapeStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)

public:
    static constexpr int DefaultSize = 10;

    explicit TLxChartPointInfo(TLxCustomPointChart *Owner = nullptr,
                               const TConstruction &Construction = {})
        : TLxChartGraphicArea(Construction), FOwner(Owner)
    {
    }

    void Assign(const TPersistent *Source) override;

    // The point chart that made this object, whose image list it draws from; not owned.
    TLxCustomPointChart *Owner() const { return FOwner; }

    int Height() const { return FHeight; }
    // Negative sizes are kept as 0.
    void SetHeight(int Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    TLxShapeStyle Style() const { return FStyle; }
    void SetStyle(TLxShapeStyle Value);
    TLxShapeStyle DefaultStyle() const { return FDefaultStyle; }
    // The image style is refused (ignored), since it is what stands in for a missing image.
    void SetDefaultStyle(TLxShapeStyle Value);
    // The sizes declare no default: they are always streamed.
    Q_INVOKABLE bool HeightIsStored() const { return true; }
    Q_INVOKABLE bool WidthIsStored() const { return true; }

    using TLxChartGraphicArea::Draw;
    // One symbol in Rect with the canvas's brush and pen; ImageIndex of Images for the image
    // style.
    virtual void DrawPoint(TCanvas *Canvas, const TRect &Rect, const TImageList *Images,
                           int ImageIndex) const;

protected:
    void Initialize() override;
    // A sample symbol in Rect with this object's brush and pen.
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;

private:
    TLxCustomPointChart *FOwner = nullptr;
    int FHeight = DefaultSize;
    int FWidth = DefaultSize;
    TLxShapeStyle FStyle = ssRectangle;
    TLxShapeStyle FDefaultStyle = ssRectangle;
};

} // namespace lx
