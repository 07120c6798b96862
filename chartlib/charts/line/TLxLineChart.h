#pragma once

#include "LxChartlibExport.h"

#include "TLxCustomLineChart.h"

namespace lx {

// The line chart as applications and the form designer use it: the line alone, in the pen's
// colour (Color reads and writes Pen.Color).
class LX_CHARTLIB_EXPORT TLxLineChart : public TLxCustomLineChart
{
    Q_OBJECT
    Q_PROPERTY(lx::LxChartConsts::TLineChartStyle LineStyle READ LineStyle WRITE SetLineStyle)

public:
    explicit TLxLineChart(TComponent *AOwner = nullptr, const TConstruction &Construction = {})
        : TLxCustomLineChart(AOwner, Construction)
    {
    }

    void InitializeChart() override;
    TColor GetColor() const override;
    void SetColor(TColor Value) override;
};

} // namespace lx
