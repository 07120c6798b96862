#include "LxChartValueCompare.h"

#include "TLxChartValue.h"
#include "TLxChartValues.h"

#include <cmath>

namespace lx {

int CompareChartNumbers(double A, double B)
{
    const bool aNaN = std::isnan(A);
    const bool bNaN = std::isnan(B);
    if (aNaN || bNaN)
        return aNaN == bNaN ? 0 : (aNaN ? 1 : -1);
    return A < B ? -1 : (A > B ? 1 : 0);
}

int CompareChartValues(TLxChartValues *Values, int Index1, int Index2)
{
    const int dim = Values->SortByDimension();
    const double a = Values->Items(Index1)->GetValue(dim);
    const double b = Values->Items(Index2)->GetValue(dim);
    if (std::isnan(a) || std::isnan(b))
        return CompareChartNumbers(a, b);
    if (a < b - 0.0001)
        return -1;
    if (a > b + 0.0001)
        return 1;
    return 0;
}

} // namespace lx
