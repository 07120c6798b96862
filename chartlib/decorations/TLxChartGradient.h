#pragma once

#include "LxChartlibExport.h"

#include "LxCommonConsts.h"
#include "TColor.h"
#include "TLxChartGraphic.h"

namespace lx {

// A rectangle filled with a colour gradient.
class LX_CHARTLIB_EXPORT TLxChartGradient : public TLxChartGraphic
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(lx::LxCommonConsts::TGradientDirection Direction READ Direction WRITE SetDirection)
    Q_PROPERTY(int Coarseness READ Coarseness WRITE SetCoarseness)
    Q_PROPERTY(lx::TColor StartColor READ StartColor WRITE SetStartColor)
    Q_PROPERTY(lx::TColor EndColor READ EndColor WRITE SetEndColor)

public:
    explicit TLxChartGradient(const TConstruction &Construction = {}) : TLxChartGraphic(Construction) { }

    void Assign(const TPersistent *Source) override;

    TGradientDirection Direction() const { return FDirection; }
    void SetDirection(TGradientDirection Value);
    // Never below 1.
    int Coarseness() const { return FCoarseness; }
    void SetCoarseness(int Value);
    TColor StartColor() const { return FStartColor; }
    void SetStartColor(TColor Value);
    TColor EndColor() const { return FEndColor; }
    void SetEndColor(TColor Value);

protected:
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;

private:
    TGradientDirection FDirection = gdBottomToTop;
    int FCoarseness = 1;
    TColor FStartColor = clYellow;
    TColor FEndColor = clWhite;
};

} // namespace lx
