#pragma once

#include "LxChartlibExport.h"

#include "TBrush.h"
#include "TLxChartGraphic.h"
#include "TPen.h"

namespace lx {

// A decoration with a brush (button face after creation) and a pen; changes of either are
// reported as changes of the area.
class LX_CHARTLIB_EXPORT TLxChartGraphicArea : public TLxChartGraphic
{
    Q_GADGET
    LX_PERSISTENT

public:
    explicit TLxChartGraphicArea(const TConstruction &Construction = {}) : TLxChartGraphic(Construction) { }
    ~TLxChartGraphicArea() override;

    void Assign(const TPersistent *Source) override;

    TBrush *Brush() { return &FBrush; }
    const TBrush *Brush() const { return &FBrush; }
    void SetBrush(const TBrush *Value) { FBrush.Assign(Value); }
    TPen *Pen() { return &FPen; }
    const TPen *Pen() const { return &FPen; }
    void SetPen(const TPen *Value) { FPen.Assign(Value); }

protected:
    void Initialize() override;
    void InitializeEvents() override;
    // Selects the brush and the pen into the canvas.
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;

private:
    TBrush FBrush;
    TPen FPen;
};

} // namespace lx
