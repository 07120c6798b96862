#pragma once

#include "LxChartlibExport.h"

#include "ILxChartAxisOwner.h"

namespace lx {

class TLxCustomChart;

// The owner of a chart-in-chart's two shared axes: it answers for the one sub chart being
// drawn, in the area it is drawn into, so that the axes take their automatic range from that
// chart's values.
class LX_CHARTLIB_EXPORT TLxSubChartAxisOwner : public ILxChartAxisOwner
{
public:
    // The chart the axes serve now (nullptr: none) and the rectangle it is drawn into.
    void Serve(TLxCustomChart *Chart, const TRect &Rect)
    {
        FChart = Chart;
        FRect = Rect;
    }

    TRect AxisChartRect(const TLxChartAxis &) const override { return FRect; }
    const TFont *AxisFont(const TLxChartAxis &) const override { return nullptr; }
    void AxisChanged(TLxChartAxis &) override { }
    std::vector<TLxAxisChartSummary> AxisCharts(const TLxChartAxis &Axis) const override;
    void AxisChartsStacked(TLxChartAxis &Axis, const std::vector<TLxAxisChartSummary> &Charts) override;
    void UpdateChartAxisInfo(TLxChartAxis &Axis) override;
    TLxAxisActiveChart AxisActiveChart(const TLxChartAxis &Axis) const override;
    double AxisValueNumber(const TLxChartAxis &Axis, int Index, int Dimension) const override;
    QString AxisValueCaption(const TLxChartAxis &Axis, int Index) const override;

private:
    TLxCustomChart *FChart = nullptr;
    TRect FRect;
};

} // namespace lx
