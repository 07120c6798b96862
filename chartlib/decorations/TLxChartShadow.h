#pragma once

#include "LxChartlibExport.h"

#include "LxChartConsts.h"
#include "LxCommonConsts.h"
#include "TLxChartGraphicArea.h"

namespace lx {

// The shadow cast by the chart area or the legend: the shape the caster draws, offset by Size
// pixels towards Direction and filled with the brush (solid black after creation).
class LX_CHARTLIB_EXPORT TLxChartShadow : public TLxChartGraphicArea
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(lx::TBrush *Brush READ Brush WRITE SetBrush)
    Q_PROPERTY(lx::LxChartConsts::TLxShadowDirection Direction READ Direction WRITE SetDirection)
    Q_PROPERTY(int Size READ Size WRITE SetSize)

public:
    explicit TLxChartShadow(const TConstruction &Construction = {}) : TLxChartGraphicArea(Construction) { }

    void Assign(const TPersistent *Source) override;
    using TLxChartGraphicArea::Draw;
    // Draws the shadow of the shape Style in R.
    void Draw(TCanvas *Canvas, const TRect &R, TLxShapeStyle Style);

    // Where the shadow falls for an object drawn in R.
    TRect ShadowRect(const TRect &R) const;
    // The part of R left for the object that casts the shadow.
    TRect NonShadowRect(const TRect &R) const;

    TLxShadowDirection Direction() const { return FDirection; }
    void SetDirection(TLxShadowDirection Value);
    int Size() const { return FSize; }
    void SetSize(int Value);
    TLxShapeStyle Style() const { return FStyle; }
    // The image style is kept as a rectangle.
    void SetStyle(TLxShapeStyle Value);

protected:
    void Initialize() override;
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;

private:
    TLxShadowDirection FDirection = sdBottomRight;
    int FSize = 3;
    TLxShapeStyle FStyle = ssRectangle;
};

} // namespace lx
