#pragma once

#include "LxChartlibExport.h"

#include "TLx2DChartValues.h"
#include "TLx2DImageChartValue.h"

namespace lx {

using TLx2DImageChartValuesEnumerator = TLxTypedChartValuesEnumerator<TLx2DImageChartValue>;

// Points with a picture index each.
class LX_CHARTLIB_EXPORT TLx2DImageChartValues : public TLx2DChartValues
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TLx2DImageChartValues(TPersistent *Owner = nullptr,
                                   const TLxChartValueClass &ItemClass =
                                       TLxChartValueClass::Of<TLx2DImageChartValue>(),
        const TConstruction &Construction = {});

    TLx2DImageChartValue *Add() { return static_cast<TLx2DImageChartValue *>(TLx2DChartValues::Add()); }
    // Inside one update bracket: the point, then its picture index.
    TLx2DImageChartValue *Add(double Value, const QString &Caption, TColor Color, int ImageIndex);
    TLx2DImageChartValue *Add(double X, double Y, const QString &Caption, TColor Color,
                              int ImageIndex);
    using TLx2DChartValues::Add;

    TLx2DImageChartValue *Items(int Index) const
    {
        return static_cast<TLx2DImageChartValue *>(TLxChartValues::Items(Index));
    }
    TLx2DImageChartValue *operator[](int Index) const { return Items(Index); }
    TLx2DImageChartValue *Insert(int Index)
    {
        return static_cast<TLx2DImageChartValue *>(TLxChartValues::Insert(Index));
    }
    TLx2DImageChartValue *FindItemID(int ID) const
    {
        return static_cast<TLx2DImageChartValue *>(TLxChartValues::FindItemID(ID));
    }
    TLx2DImageChartValuesEnumerator GetEnumerator() const { return TLx2DImageChartValuesEnumerator(this); }
    TLx2DImageChartValuesEnumerator begin() const { return TLx2DImageChartValuesEnumerator(this).begin(); }

    std::unique_ptr<TLxChartValues> Create(TPersistent *Owner,
                                           const TLxChartValueClass &ItemClass) const override;

private:
    template<class TAdd>
    TLx2DImageChartValue *AddWithImage(int ImageIndex, TAdd &&AddPoint);
};

} // namespace lx
