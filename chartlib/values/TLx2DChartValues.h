#pragma once

#include "LxChartlibExport.h"

#include "TLx2DChartValue.h"
#include "TLxChartValues.h"
#include "TLxTypedChartValuesEnumerator.h"

namespace lx {

class TLx2DChartValues;
using TLx2DChartValuesEnumerator = TLxTypedChartValuesEnumerator<TLx2DChartValue>;

// The values of charts of points: two numbers each, X in dimension XDim and Y in YDim.
class LX_CHARTLIB_EXPORT TLx2DChartValues : public TLxChartValues
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(int SortByDimension READ SortByDimension WRITE SetSortByDimension)
    Q_PROPERTY(lx::TXYSet DateTimeAxes READ DateTimeAxes WRITE SetDateTimeAxes)
public:
    explicit TLx2DChartValues(TPersistent *Owner = nullptr,
                              const TLxChartValueClass &ItemClass = TLxChartValueClass::Of<TLx2DChartValue>(),
        const TConstruction &Construction = {});

    int XDim() const { return FXDim; }
    int YDim() const { return FYDim; }

    TXYSet DateTimeAxes() const { return TXYSet::FromInt(TLxChartValues::DateTimeAxes()); }
    void SetDateTimeAxes(TXYSet Value) { TLxChartValues::SetDateTimeAxes(quint8(Value.ToInt())); }

    // A value with every number 0.
    TLx2DChartValue *Add();
    // Y is Value; X is the greatest X so far (0 while the collection is empty).
    TLx2DChartValue *Add(double Value, const QString &Caption = QString(), TColor Color = TColor(-1));
    TLx2DChartValue *Add(double X, double Y, const QString &Caption = QString(),
                         TColor Color = TColor(-1));
    using TLxChartValues::Add;
    // One value per pair of X[i] and Y[i], appended with one change notification (a NaN or an
    // infinity is a gap, as with Add); a sorted collection stays sorted. Raises EListError,
    // with nothing appended, when X and Y differ in length.
    void AppendXY(std::span<const double> X, std::span<const double> Y);
    // The values become the pairs of X and Y, as AppendXY, with one change notification; on
    // bad input they stay as they were.
    void SetXY(std::span<const double> X, std::span<const double> Y);

    TLx2DChartValue *Items(int Index) const { return static_cast<TLx2DChartValue *>(TLxChartValues::Items(Index)); }
    TLx2DChartValue *operator[](int Index) const { return Items(Index); }
    TLx2DChartValue *Insert(int Index) { return static_cast<TLx2DChartValue *>(TLxChartValues::Insert(Index)); }
    TLx2DChartValue *FindItemID(int ID) const
    {
        return static_cast<TLx2DChartValue *>(TLxChartValues::FindItemID(ID));
    }
    TLx2DChartValuesEnumerator GetEnumerator() const { return TLx2DChartValuesEnumerator(this); }
    TLx2DChartValuesEnumerator begin() const { return TLx2DChartValuesEnumerator(this).begin(); }
    std::nullptr_t end() const { return nullptr; }

    std::unique_ptr<TLxChartValues> Create(TPersistent *Owner,
                                           const TLxChartValueClass &ItemClass) const override;

protected:
    // X of the next value added by its Y alone.
    double NextX();

private:
    int FXDim = 0;
    int FYDim = 1;
};

} // namespace lx
