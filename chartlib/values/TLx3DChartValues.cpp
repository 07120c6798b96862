#include "TLx3DChartValues.h"

namespace lx {

TLx3DChartValues::TLx3DChartValues(TPersistent *Owner, const TLxChartValueClass &ItemClass,
    const TConstruction &Construction)
    : TLx2DChartValues(Owner, ItemClass, Construction)
{
    SetDimensionCount(3);
}

TLx3DChartValue *TLx3DChartValues::Add(double X, double Y, double Z, const QString &Caption,
                                       TColor Color)
{
    return static_cast<TLx3DChartValue *>(TLxChartValues::Add({X, Y, Z}, Caption, Color));
}

std::unique_ptr<TLxChartValues> TLx3DChartValues::Create(TPersistent *Owner,
                                                         const TLxChartValueClass &ItemClass) const
{
    return std::make_unique<TLx3DChartValues>(Owner, ItemClass);
}

} // namespace lx
