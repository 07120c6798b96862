#include "TLx2DChartValues.h"

namespace lx {

TLx2DChartValues::TLx2DChartValues(TPersistent *Owner, const TLxChartValueClass &ItemClass,
    const TConstruction &Construction)
    : TLxChartValues(Owner, ItemClass, Construction)
{
    SetDimensionCount(2);
}

double TLx2DChartValues::NextX()
{
    return Count() == 0 ? 0.0 : MaxValue(FXDim);
}

TLx2DChartValue *TLx2DChartValues::Add()
{
    return Add(0.0, 0.0);
}

TLx2DChartValue *TLx2DChartValues::Add(double Value, const QString &Caption, TColor Color)
{
    return Add(NextX(), Value, Caption, Color);
}

TLx2DChartValue *TLx2DChartValues::Add(double X, double Y, const QString &Caption, TColor Color)
{
    return static_cast<TLx2DChartValue *>(TLxChartValues::Add({X, Y}, Caption, Color));
}

std::unique_ptr<TLxChartValues> TLx2DChartValues::Create(TPersistent *Owner,
                                                         const TLxChartValueClass &ItemClass) const
{
    return std::make_unique<TLx2DChartValues>(Owner, ItemClass);
}

} // namespace lx
