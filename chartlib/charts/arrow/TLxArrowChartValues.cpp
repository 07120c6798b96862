/*
 * Stores four numbers per value and reports the extent of an arrow from both of its ends.
 */
#include "TLxArrowChartValues.h"

#include <algorithm>

namespace lx {

TLxArrowChartValues::TLxArrowChartValues(TPersistent *Owner, const TLxChartValueClass &ItemClass,
                                         const TConstruction &Construction)
    : TLx2DChartValues(Owner, ItemClass, Construction)
{
    SetDimensionCount(TLxArrowChartValue::NumberCount);
}

double TLxArrowChartValues::GetValueDimMaximum(const TLxChartValue *Item, int Dim) const
{
    // Adding EndXDim(), 2, leads from a start number to its end: 0 to 2 for X, 1 to 3 for Y. An
    // arrow from X 55 to -20 has the maximum 55 and the minimum -20.
    if (Dim == XDim() || Dim == YDim())
        return std::max(Item->GetValue(Dim), Item->GetValue(Dim + EndXDim()));
    return TLx2DChartValues::GetValueDimMaximum(Item, Dim);
}

double TLxArrowChartValues::GetValueDimMinimum(const TLxChartValue *Item, int Dim) const
{
    if (Dim == XDim() || Dim == YDim())
        return std::min(Item->GetValue(Dim), Item->GetValue(Dim + EndXDim()));
    return TLx2DChartValues::GetValueDimMinimum(Item, Dim);
}

std::unique_ptr<TLxChartValues> TLxArrowChartValues::Create(TPersistent *Owner,
                                                            const TLxChartValueClass &ItemClass) const
{
    return std::make_unique<TLxArrowChartValues>(Owner, ItemClass);
}

} // namespace lx
