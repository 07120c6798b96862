#pragma once

#include "LxChartlibExport.h"

#include "TLx2DChartValues.h"
#include "TLxGuideChartValue.h"

namespace lx {

using TLxGuideChartValuesEnumerator = TLxTypedChartValuesEnumerator<TLxGuideChartValue>;

// The guides of a guide chart.
class LX_CHARTLIB_EXPORT TLxGuideChartValues : public TLx2DChartValues
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TLxGuideChartValues(TPersistent *Owner = nullptr,
                                 const TLxChartValueClass &ItemClass =
                                     TLxChartValueClass::Of<TLxGuideChartValue>(),
                                 const TConstruction &Construction = {});

    TLxGuideChartValue *Add() { return static_cast<TLxGuideChartValue *>(TLx2DChartValues::Add()); }
    // Inside one update bracket: the point, then its orientation.
    TLxGuideChartValue *Add(double Value, const QString &Caption, TColor Color,
                            TLineOrientations Orientation);
    TLxGuideChartValue *Add(double X, double Y, const QString &Caption, TColor Color,
                            TLineOrientations Orientation);
    using TLx2DChartValues::Add;

    TLxGuideChartValue *Items(int Index) const
    {
        return static_cast<TLxGuideChartValue *>(TLxChartValues::Items(Index));
    }
    TLxGuideChartValue *operator[](int Index) const { return Items(Index); }
    TLxGuideChartValue *Insert(int Index)
    {
        return static_cast<TLxGuideChartValue *>(TLxChartValues::Insert(Index));
    }
    TLxGuideChartValue *FindItemID(int ID) const
    {
        return static_cast<TLxGuideChartValue *>(TLxChartValues::FindItemID(ID));
    }
    TLxGuideChartValuesEnumerator GetEnumerator() const { return TLxGuideChartValuesEnumerator(this); }
    TLxGuideChartValuesEnumerator begin() const { return TLxGuideChartValuesEnumerator(this).begin(); }

    std::unique_ptr<TLxChartValues> Create(TPersistent *Owner,
                                           const TLxChartValueClass &ItemClass) const override;

private:
    template<class TAdd>
    TLxGuideChartValue *AddWithOrientation(TLineOrientations Orientation, TAdd &&AddPoint);
};

} // namespace lx
