#pragma once

#include "LxChartlibExport.h"

#include "TLx2DChartValues.h"
#include "TLx3DChartValue.h"

namespace lx {

using TLx3DChartValuesEnumerator = TLxTypedChartValuesEnumerator<TLx3DChartValue>;

// Values of three numbers: X, Y and Z (dimension ZDim).
class LX_CHARTLIB_EXPORT TLx3DChartValues : public TLx2DChartValues
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(int SortByDimension READ SortByDimension WRITE SetSortByDimension)
    Q_PROPERTY(lx::TXYZSet DateTimeAxes READ DateTimeAxes WRITE SetDateTimeAxes)
public:
    explicit TLx3DChartValues(TPersistent *Owner = nullptr,
                              const TLxChartValueClass &ItemClass = TLxChartValueClass::Of<TLx3DChartValue>(),
        const TConstruction &Construction = {});

    int ZDim() const { return FZDim; }

    TXYZSet DateTimeAxes() const { return TXYZSet::FromInt(TLxChartValues::DateTimeAxes()); }
    void SetDateTimeAxes(TXYZSet Value) { TLxChartValues::SetDateTimeAxes(quint8(Value.ToInt())); }

    // The one- and two-number forms leave Z at 0.
    TLx3DChartValue *Add() { return static_cast<TLx3DChartValue *>(TLx2DChartValues::Add()); }
    TLx3DChartValue *Add(double Value, const QString &Caption = QString(), TColor Color = TColor(-1))
    {
        return static_cast<TLx3DChartValue *>(TLx2DChartValues::Add(Value, Caption, Color));
    }
    TLx3DChartValue *Add(double X, double Y, const QString &Caption = QString(),
                         TColor Color = TColor(-1))
    {
        return static_cast<TLx3DChartValue *>(TLx2DChartValues::Add(X, Y, Caption, Color));
    }
    TLx3DChartValue *Add(double X, double Y, double Z, const QString &Caption = QString(),
                         TColor Color = TColor(-1));
    using TLxChartValues::Add;

    TLx3DChartValue *Items(int Index) const { return static_cast<TLx3DChartValue *>(TLxChartValues::Items(Index)); }
    TLx3DChartValue *operator[](int Index) const { return Items(Index); }
    TLx3DChartValue *Insert(int Index) { return static_cast<TLx3DChartValue *>(TLxChartValues::Insert(Index)); }
    TLx3DChartValue *FindItemID(int ID) const
    {
        return static_cast<TLx3DChartValue *>(TLxChartValues::FindItemID(ID));
    }
    TLx3DChartValuesEnumerator GetEnumerator() const { return TLx3DChartValuesEnumerator(this); }
    TLx3DChartValuesEnumerator begin() const { return TLx3DChartValuesEnumerator(this).begin(); }

    std::unique_ptr<TLxChartValues> Create(TPersistent *Owner,
                                           const TLxChartValueClass &ItemClass) const override;

private:
    int FZDim = 2;
};

} // namespace lx
