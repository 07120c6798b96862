#include "TLxGuideChartValues.h"

namespace lx {

TLxGuideChartValues::TLxGuideChartValues(TPersistent *Owner, const TLxChartValueClass &ItemClass,
                                         const TConstruction &Construction)
    : TLx2DChartValues(Owner, ItemClass, Construction)
{
}

template<class TAdd>
TLxGuideChartValue *TLxGuideChartValues::AddWithOrientation(TLineOrientations Orientation,
                                                            TAdd &&AddPoint)
{
    BeginUpdate();
    try {
        auto *value = static_cast<TLxGuideChartValue *>(AddPoint());
        value->SetOrientation(Orientation);
        EndUpdate();
        return value;
    } catch (...) {
        EndUpdate();
        throw;
    }
}

TLxGuideChartValue *TLxGuideChartValues::Add(double Value, const QString &Caption, TColor Color,
                                             TLineOrientations Orientation)
{
    return AddWithOrientation(Orientation,
                              [&] { return TLx2DChartValues::Add(Value, Caption, Color); });
}

TLxGuideChartValue *TLxGuideChartValues::Add(double X, double Y, const QString &Caption,
                                             TColor Color, TLineOrientations Orientation)
{
    return AddWithOrientation(Orientation,
                              [&] { return TLx2DChartValues::Add(X, Y, Caption, Color); });
}

std::unique_ptr<TLxChartValues> TLxGuideChartValues::Create(TPersistent *Owner,
                                                            const TLxChartValueClass &ItemClass) const
{
    return std::make_unique<TLxGuideChartValues>(Owner, ItemClass);
}

} // namespace lx
