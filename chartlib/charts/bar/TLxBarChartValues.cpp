#include "TLxBarChartValues.h"

#include "LxChartValueCompare.h"
#include "TLxBarChart.h"

#include <algorithm>
#include <cmath>

namespace lx {

namespace {

// As the default comparison, on the bars' one number: the sort dimension of a horizontal
// chart names the category axis, which the bars have no number for.
int CompareBarNumbers(TLxChartValues *Values, int Index1, int Index2)
{
    const double a = Values->Items(Index1)->GetDefValue();
    const double b = Values->Items(Index2)->GetDefValue();
    if (std::isnan(a) || std::isnan(b))
        return CompareChartNumbers(a, b);
    if (a < b - 0.0001)
        return -1;
    return a > b + 0.0001 ? 1 : 0;
}

} // namespace

TLxBarChartValues::TLxBarChartValues(TPersistent *Owner, const TLxChartValueClass &ItemClass,
                     const TConstruction &Construction)
    : TLxChartValues(Owner, ItemClass, Construction)
{
}

TLxBarChartValue *TLxBarChartValues::Add(double Value, const QString &Caption, TColor Color,
                                         int ImageIndex)
{
    BeginUpdate();
    try {
        auto *value = static_cast<TLxBarChartValue *>(TLxChartValues::Add(Value, Caption, Color));
        value->SetImageIndex(ImageIndex);
        EndUpdate();
        return value;
    } catch (...) {
        EndUpdate();
        throw;
    }
}

TLxBarChart *TLxBarChartValues::Chart() const
{
    return dynamic_cast<TLxBarChart *>(Owner());
}

int TLxBarChartValues::GetSortByDimension() const
{
    const int dim = TLxChartValues::GetSortByDimension();
    const TLxBarChart *chart = Chart();
    return chart && chart->Orientation() == boHorizontal ? (dim + 1) % 2 : dim;
}

void TLxBarChartValues::Sort()
{
    CustomSort(CompareBarNumbers);
}

double TLxBarChartValues::GetAxisMaximum(int Dim)
{
    return AxisEnd(Dim, TEnd::Maximum);
}

double TLxBarChartValues::GetAxisMinimum(int Dim)
{
    return AxisEnd(Dim, TEnd::Minimum);
}

// The category dimension is 0 for vertical bars and 1 for horizontal ones; the value
// dimension is the other one (the orientation's ordinal).
double TLxBarChartValues::AxisEnd(int Dim, TEnd End)
{
    auto base = [&](int D) {
        return End == TEnd::Maximum ? TLxChartValues::GetAxisMaximum(D)
                                    : TLxChartValues::GetAxisMinimum(D);
    };
    TLxBarChart *chart = Chart();
    if (!chart)
        return base(Dim);
    const int valueDim = chart->Orientation();
    const int categoryDim = 1 - valueDim;
    if (Dim == categoryDim)
        return End == TEnd::Maximum ? base(1) + 0.5 : base(1) - 0.5;
    if (Dim != valueDim)
        return base(Dim);
    const double end = base(0);
    if (chart->GroupStyle() == gsStacked100)
        return end;
    const double origin = chart->GetAdjOrigin();
    return End == TEnd::Maximum ? std::max(end, origin) : std::min(end, origin);
}

std::unique_ptr<TLxChartValues> TLxBarChartValues::Create(TPersistent *Owner,
                                                          const TLxChartValueClass &ItemClass) const
{
    return std::make_unique<TLxBarChartValues>(Owner, ItemClass);
}

} // namespace lx
