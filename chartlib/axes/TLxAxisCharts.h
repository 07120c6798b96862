#pragma once

#include "LxChartlibExport.h"

#include <memory>
#include <unordered_map>

namespace lx {

class TLxChartAxis;
class TLxChartList;
class TLxCustomChart;

// The chart list of every axis that charts use: the charts of one axis in the order they
// joined it, for the axis's automatic range, its visibility and its value labels. A chart
// joins when it takes the axis and leaves when it lets it go; an axis without charts has no
// entry. The axis is told of every change of its list (ChartListNotify).
class LX_CHARTLIB_EXPORT TLxAxisCharts
{
public:
    // The axis's list, or nullptr when no chart uses the axis.
    static TLxChartList *Find(const TLxChartAxis *Axis);
    static void Join(TLxChartAxis *Axis, TLxCustomChart *Chart);
    static void Leave(TLxChartAxis *Axis, TLxCustomChart *Chart);
    // Whether some chart other than Chart uses the axis.
    static bool UsedByOthers(const TLxChartAxis *Axis, const TLxCustomChart *Chart);

private:
    static std::unordered_map<const TLxChartAxis *, std::unique_ptr<TLxChartList>> &Lists();
};

} // namespace lx
