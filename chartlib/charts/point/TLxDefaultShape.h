#pragma once

#include "LxChartlibExport.h"

#include "LxChartConsts.h"
#include "TFont.h"
#include "TLxChartPointInfo.h"

namespace lx {

// The look a shape chart gives its new values: the symbol settings of a point chart (25 x 25
// after creation) with the label's font and its alignment inside the shape.
class LX_CHARTLIB_EXPORT TLxDefaultShape : public TLxChartPointInfo
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(lx::LxChartConsts::T2DTextAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(lx::TFont *Font READ Font WRITE SetFont)

public:
    static constexpr int DefaultShapeSize = 25;

    explicit TLxDefaultShape(const TConstruction &Construction = {})
        : TLxChartPointInfo(nullptr, Construction)
    {
    }
    ~TLxDefaultShape() override;

    // From another default shape: its alignment and font, then the symbol settings. From a
    // shape value: its size (rounded), style, brush, pen, alignment and font.
    void Assign(const TPersistent *Source) override;

    T2DTextAlignment Alignment() const { return FAlignment; }
    void SetAlignment(T2DTextAlignment Value);
    TFont *Font() { return &FFont; }
    const TFont *Font() const { return &FFont; }
    void SetFont(const TFont *Value) { FFont.Assign(Value); }

protected:
    // To a shape value, through its setters; any other destination is refused.
    void AssignTo(TPersistent *Dest) const override;
    void Initialize() override;
    void InitializeEvents() override;

private:
    T2DTextAlignment FAlignment = taCentered;
    TFont FFont;
};

} // namespace lx
