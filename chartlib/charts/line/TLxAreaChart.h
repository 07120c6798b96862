#pragma once

#include "LxChartlibExport.h"

#include "TLxCustomLineChart.h"

namespace lx {

// The area chart as applications and the form designer use it: the area under the line,
// filled in the brush's colour and outlined with the pen.
class LX_CHARTLIB_EXPORT TLxAreaChart : public TLxCustomLineChart
{
    Q_OBJECT
    Q_PROPERTY(lx::LxChartConsts::TLineChartStyle LineStyle READ LineStyle WRITE SetLineStyle)

public:
    explicit TLxAreaChart(TComponent *AOwner = nullptr, const TConstruction &Construction = {})
        : TLxCustomLineChart(AOwner, Construction)
    {
    }

    void InitializeChart() override;
};

} // namespace lx
