#include "TLxBarChartValues.h"

#include "TLxBarChart.h"

#include <algorithm>

namespace lx {

TLxBarChartValues::TLxBarChartValues(TPersistent *Owner, const TLxChartValueClass &ItemClass)
    : TLxChartValues(Owner, ItemClass)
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
