#pragma once

#include "LxChartlibExport.h"

#include "LxChartConsts.h"
#include "TColor.h"

namespace lx {

class TLxChartValue;

// What a value collection needs of the chart that owns it. The chart implements it; a
// collection whose owner does not implement it has no chart and notifies nobody.
class LX_CHARTLIB_EXPORT ILxChartValuesOwner
{
public:
    // A value changed, or with nullptr the whole collection (the chart's Changed(Value)).
    virtual void ChartValuesChanged(TLxChartValue *Value) = 0;
    virtual void ChartValueSelectionChanged(TLxChartValue *Value) = 0;
    virtual void ChartValueVisibleChanged(TLxChartValue *Value) = 0;
    // The colour a new value receives: the next colour of the chart palette.
    virtual TColor NextValueColor() = 0;
    virtual TChartOptions ChartOptions() const = 0;
    virtual TLxGroupStyle ChartGroupStyle() const = 0;

protected:
    ~ILxChartValuesOwner() = default;
};

} // namespace lx
