#pragma once

// Points read straight from a collection of chart values: X is number XDim of each value, Y
// is number YDim plus a vertical offset. The collection must outlive the source and keep its
// items while the source is read.

#include "TLxChartValue.h"
#include "TLxChartValues.h"

namespace lx {

class TLxChartValuesPointSource
{
public:
    // XDim and YDim must be below the collection's DimensionCount.
    explicit TLxChartValuesPointSource(const TLxChartValues &Values, double YOffset = 0,
                                       int XDim = 0, int YDim = 1)
        : FValues(Values), FYOffset(YOffset), FXDim(XDim), FYDim(YDim)
    {
    }

    int Count() const { return FValues.Count(); }
    double X(int Index) const { return FValues.Items(Index)->GetValue(FXDim); }
    double Y(int Index) const { return FValues.Items(Index)->GetValue(FYDim) + FYOffset; }

private:
    const TLxChartValues &FValues;
    double FYOffset;
    int FXDim;
    int FYDim;
};

} // namespace lx
