#include "TLxEQChartValues.h"

#include "TLxEQChart.h"

namespace lx {

TLxEQChartValues::TLxEQChartValues(TPersistent *Owner, const TLxChartValueClass &ItemClass,
                                   const TConstruction &Construction)
    : TLxChartValues(Owner, ItemClass, Construction)
{
    SetDimensionCount(2);
}

TLxEQChart *TLxEQChartValues::Chart() const
{
    return dynamic_cast<TLxEQChart *>(Owner());
}

TLxEQChartValue *TLxEQChartValues::Add()
{
    return Add(0.0, 0.0);
}

TLxEQChartValue *TLxEQChartValues::Add(double Value, const QString &Caption, TColor Color)
{
    return Add(Value, Value, Caption, Color);
}

TLxEQChartValue *TLxEQChartValues::Add(double Value, double High, const QString &Caption,
                                       TColor Color)
{
    return static_cast<TLxEQChartValue *>(TLxChartValues::Add({Value, High}, Caption, Color));
}

void TLxEQChartValues::ResetHigh()
{
    for (int i = 0; i < Count(); ++i)
        Items(i)->ResetHigh();
}

// The category dimension is 0 for vertical bars and 1 for horizontal bars; the other one
// carries the levels.
double TLxEQChartValues::GetAxisMaximum(int Dim)
{
    const TLxEQChart *chart = Chart();
    if (!chart || Dim < 0 || Dim > 1)
        return TLxChartValues::GetAxisMaximum(Dim);
    if (Dim == chart->CategoryDimension())
        return Count() - 0.5;
    return chart->Max();
}

double TLxEQChartValues::GetAxisMinimum(int Dim)
{
    const TLxEQChart *chart = Chart();
    if (!chart || Dim < 0 || Dim > 1)
        return TLxChartValues::GetAxisMinimum(Dim);
    if (Dim == chart->CategoryDimension())
        return -0.5;
    return chart->Min();
}

std::unique_ptr<TLxChartValues> TLxEQChartValues::Create(TPersistent *Owner,
                                                         const TLxChartValueClass &ItemClass) const
{
    return std::make_unique<TLxEQChartValues>(Owner, ItemClass);
}

} // namespace lx
