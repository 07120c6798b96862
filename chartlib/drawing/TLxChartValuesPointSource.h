#pragma once

#include "LxChartlibExport.h"

// Points read straight from a collection of chart values: X is number XDim of each value, Y
// is number YDim plus a vertical offset. The collection must outlive the source and keep its
// items while the source is read (make a new source after the values changed).

#include "TLxChartValue.h"
#include "TLxChartValues.h"

namespace lx {

class LX_CHARTLIB_EXPORT TLxChartValuesPointSource
{
public:
    // XDim and YDim must be below the collection's DimensionCount.
    explicit TLxChartValuesPointSource(const TLxChartValues &Values, double YOffset = 0,
                                       int XDim = 0, int YDim = 1)
        : FValues(Values), FYOffset(YOffset), FXDim(XDim), FYDim(YDim)
    {
    }

    int Count() const { return FValues.Count(); }
    // A number the value lacks is a gap (NaN).
    double X(int Index) const { return Item(Index)->NumberOrGap(FXDim); }
    double Y(int Index) const { return Item(Index)->NumberOrGap(FYDim) + FYOffset; }

private:
    // X and Y of one point are mostly read one after the other: the item is looked up once.
    const TLxChartValue *Item(int Index) const
    {
        if (Index != FCachedIndex) {
            FCachedItem = FValues.Items(Index);
            FCachedIndex = Index;
        }
        return FCachedItem;
    }

    mutable const TLxChartValue *FCachedItem = nullptr;
    mutable int FCachedIndex = -1;
    const TLxChartValues &FValues;
    double FYOffset;
    int FXDim;
    int FYDim;
};

} // namespace lx
