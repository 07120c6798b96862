#include "TLx2DImageChartValues.h"

namespace lx {

TLx2DImageChartValues::TLx2DImageChartValues(TPersistent *Owner, const TLxChartValueClass &ItemClass,
    const TConstruction &Construction)
    : TLx2DChartValues(Owner, ItemClass, Construction)
{
}

template<class TAdd>
TLx2DImageChartValue *TLx2DImageChartValues::AddWithImage(int ImageIndex, TAdd &&AddPoint)
{
    BeginUpdate();
    try {
        auto *value = static_cast<TLx2DImageChartValue *>(AddPoint());
        value->SetImageIndex(ImageIndex);
        EndUpdate();
        return value;
    } catch (...) {
        EndUpdate();
        throw;
    }
}

TLx2DImageChartValue *TLx2DImageChartValues::Add(double Value, const QString &Caption, TColor Color,
                                                 int ImageIndex)
{
    return AddWithImage(ImageIndex, [&] { return TLx2DChartValues::Add(Value, Caption, Color); });
}

TLx2DImageChartValue *TLx2DImageChartValues::Add(double X, double Y, const QString &Caption,
                                                 TColor Color, int ImageIndex)
{
    return AddWithImage(ImageIndex, [&] { return TLx2DChartValues::Add(X, Y, Caption, Color); });
}

std::unique_ptr<TLxChartValues> TLx2DImageChartValues::Create(TPersistent *Owner,
                                                              const TLxChartValueClass &ItemClass) const
{
    return std::make_unique<TLx2DImageChartValues>(Owner, ItemClass);
}

} // namespace lx
