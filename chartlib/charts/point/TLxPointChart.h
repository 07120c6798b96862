#pragma once

#include "LxChartlibExport.h"

#include "TImageList.h"
#include "TLxCustomPointChart.h"

namespace lx {

// The point chart as applications and the form designer use it: a symbol at every value,
// with the line or area that Enabled adds (neither after creation).
class LX_CHARTLIB_EXPORT TLxPointChart : public TLxCustomPointChart
{
    Q_OBJECT
    Q_PROPERTY(lx::TBasicCharts Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(lx::TImageList *ImageList READ ImageList WRITE SetImageList)
    Q_PROPERTY(lx::TLxChartPointInfo *PointsInfo READ PointsInfo WRITE SetPointsInfo)
    Q_PROPERTY(lx::LxChartConsts::TLineChartStyle LineStyle READ LineStyle WRITE SetLineStyle)

public:
    explicit TLxPointChart(TComponent *AOwner = nullptr, const TConstruction &Construction = {})
        : TLxCustomPointChart(AOwner, Construction)
    {
    }

    // Enabled declares no default: it is always streamed.
    Q_INVOKABLE bool EnabledIsStored() const { return true; }
};

} // namespace lx
