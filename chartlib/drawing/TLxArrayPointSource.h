#pragma once

#include "LxChartlibExport.h"

// Points read from two arrays of numbers (X and Y), without copying them; the arrays must
// outlive the source. A point source gives Count, X(Index) and Y(Index) for the line path.

#include <algorithm>
#include <span>

namespace lx {

class LX_CHARTLIB_EXPORT TLxArrayPointSource
{
public:
    // Count is the shorter of the two arrays. AllFinite tells that no number of either array
    // is NaN or infinite, so that readers need not look for gaps.
    TLxArrayPointSource(std::span<const double> X, std::span<const double> Y, bool AllFinite = false)
        : FX(X.data()), FY(Y.data()), FCount(int(std::min(X.size(), Y.size()))), FAllFinite(AllFinite)
    {
    }

    int Count() const { return FCount; }
    bool AllFinite() const { return FAllFinite; }
    double X(int Index) const { return FX[Index]; }
    double Y(int Index) const { return FY[Index]; }

private:
    const double *FX;
    const double *FY;
    int FCount;
    bool FAllFinite;
};

} // namespace lx
