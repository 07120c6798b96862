#pragma once

#include "LxChartlibExport.h"

#include "ILxChartLegendOwner.h"

namespace lx {

class TLxChartList;
class TLxCustomChart;

// The chart questions of a legend's owner answered from a chart list: chart names, options,
// colours, value counts, the active chart, and the values' texts by the chart's own
// FormatValue. A panel derives from it, gives it its chart list and answers the rest (its
// font, its design state, its own canvas and its own lines).
class LX_CHARTLIB_EXPORT TLxChartLegendCharts : public ILxChartLegendOwner
{
public:
    int LegendChartCount() const override;
    int LegendVisibleChartCount() const override;
    TLxLegendChart LegendChart(int Index) const override;
    int LegendActiveChart() const override;
    TLxLegendValue LegendValue(int Chart, int Index) const override;
    QString LegendFormatValue(int Chart, int Index, TLxLegendTextStyle Style) const override;

protected:
    // The charts the legend lists, in drawing order; nullptr for none.
    virtual const TLxChartList *LegendChartList() const = 0;

private:
    TLxCustomChart *ChartAt(int Index) const;
};

} // namespace lx
