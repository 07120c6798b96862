#pragma once

#include "LxChartlibExport.h"

#include "LxChartConsts.h"
#include "TLxChartGraphicArea.h"
#include "TPicture.h"

namespace lx {

// A box with a brush, a pen and a picture placed by ImageOptions.
class LX_CHARTLIB_EXPORT TLxChartImageArea : public TLxChartGraphicArea
{
    Q_GADGET
    LX_PERSISTENT

public:
    explicit TLxChartImageArea(const TConstruction &Construction = {}) : TLxChartGraphicArea(Construction) { }
    ~TLxChartImageArea() override;

    void Assign(const TPersistent *Source) override;

    TPicture *Image() { return &FImage; }
    const TPicture *Image() const { return &FImage; }
    void SetImage(const TPicture *Value) { FImage.Assign(Value); }
    TImageOptions ImageOptions() const { return FImageOptions; }
    // Options that contradict one just added are dropped: centring against stretching and
    // tiling, tiling against centring and stretching, stretching against centring, keeping
    // the proportions and tiling, and keeping the proportions against stretching.
    void SetImageOptions(TImageOptions Value);

    // The rectangle in R that the picture is drawn into.
    TRect DestRect(const TRect &R) const;

protected:
    void Initialize() override;
    void InitializeEvents() override;
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;
    void SenderChanged(TObject *Sender) override;

private:
    TPicture FImage;
    TImageOptions FImageOptions;
};

} // namespace lx
