#include "TLxVisibleIndexRange.h"

#include "TLxChartValue.h"
#include "TLxChartValues.h"

namespace lx {

namespace {

// Number Dim of each value; a dimension a value does not have reads as its index.
struct TDimensionOf
{
    const TLxChartValues &Values;
    int Dim;

    double operator()(int Index) const
    {
        const TLxChartValue *value = Values.Items(Index);
        return Dim >= 0 && Dim < value->ValueCount() ? value->GetValue(Dim) : double(Index);
    }
};

} // namespace

TLxVisibleIndexRange TLxVisibleIndexFinder::Find(const TLxChartValues &Values, int Dim,
                                                 double Minimum, double Maximum)
{
    const TDimensionOf x{Values, Dim};
    if (Ascending(Values, Dim))
        return TLxVisibleIndexRange::Search(Values.Count(), x, Minimum, Maximum);
    return TLxVisibleIndexRange::Scan(Values.Count(), x, Minimum, Maximum);
}

bool TLxVisibleIndexFinder::Ascending(const TLxChartValues &Values, int Dim)
{
    if (FValues != &Values || FStamp != Values.ChangeStamp() || FCount != Values.Count()
        || FDim != Dim) {
        FAscending = TLxVisibleIndexRange::Ascending(Values.Count(), TDimensionOf{Values, Dim});
        FValues = &Values;
        FStamp = Values.ChangeStamp();
        FCount = Values.Count();
        FDim = Dim;
    }
    return FAscending;
}

} // namespace lx
