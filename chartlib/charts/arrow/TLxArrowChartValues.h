/*
 * Gives the general value list an interface typed for arrows. The adding, indexing and searching
 * methods pass their work to the base classes and cast the result, while the two extent overrides
 * make a value count with both its ends. The casts are unchecked, so they hold only while the
 * items are arrow values.
 */
#pragma once

#include "LxChartlibExport.h"

#include "TLx2DChartValues.h"
#include "TLxArrowChartValue.h"

namespace lx {

using TLxArrowChartValuesEnumerator = TLxTypedChartValuesEnumerator<TLxArrowChartValue>;

// The values of an arrow chart: start (X, Y) and end (EndX, EndY). A value's extent along X
// and Y covers both ends, so automatic axis ranges enclose whole arrows.
class LX_CHARTLIB_EXPORT TLxArrowChartValues : public TLx2DChartValues
{
    Q_GADGET
    LX_PERSISTENT
public:
    // An ItemClass other than the default has to derive from TLxArrowChartValue, or the casts
    // below are undefined behaviour.
    explicit TLxArrowChartValues(TPersistent *Owner = nullptr,
                                 const TLxChartValueClass &ItemClass =
                                     TLxChartValueClass::Of<TLxArrowChartValue>(),
                                 const TConstruction &Construction = {});

    // Also used as the distance from a start dimension to its end dimension in the extent methods,
    // so the end numbers must keep the order of X and Y.
    int EndXDim() const { return 2; }
    int EndYDim() const { return 3; }

    TLxArrowChartValue *Add() { return static_cast<TLxArrowChartValue *>(TLx2DChartValues::Add()); }
    TLxArrowChartValue *Add(double Value, const QString &Caption, TColor Color = TColor(-1))
    {
        return static_cast<TLxArrowChartValue *>(TLx2DChartValues::Add(Value, Caption, Color));
    }
    // From (X, Y) to (0, 0).
    TLxArrowChartValue *Add(double X, double Y, const QString &Caption = QString(),
                            TColor Color = TColor(-1))
    {
        return static_cast<TLxArrowChartValue *>(TLx2DChartValues::Add(X, Y, Caption, Color));
    }
    // The list follows the dimension order 0 to 3; swapping entries would swap the ends or axes of
    // the arrow.
    TLxArrowChartValue *Add(double X, double Y, double EndX, double EndY,
                            const QString &Caption = QString(), TColor Color = TColor(-1))
    {
        return static_cast<TLxArrowChartValue *>(
            TLxChartValues::Add({X, Y, EndX, EndY}, Caption, Color));
    }

    TLxArrowChartValue *Items(int Index) const
    {
        return static_cast<TLxArrowChartValue *>(TLxChartValues::Items(Index));
    }
    TLxArrowChartValue *operator[](int Index) const { return Items(Index); }
    TLxArrowChartValue *Insert(int Index)
    {
        return static_cast<TLxArrowChartValue *>(TLxChartValues::Insert(Index));
    }
    // A null result from the base stays null through the cast.
    TLxArrowChartValue *FindItemID(int ID) const
    {
        return static_cast<TLxArrowChartValue *>(TLxChartValues::FindItemID(ID));
    }
    TLxArrowChartValuesEnumerator GetEnumerator() const { return TLxArrowChartValuesEnumerator(this); }
    TLxArrowChartValuesEnumerator begin() const { return TLxArrowChartValuesEnumerator(this).begin(); }

    double GetValueDimMaximum(const TLxChartValue *Item, int Dim) const override;
    double GetValueDimMinimum(const TLxChartValue *Item, int Dim) const override;
    // Takes only the owner and item class it is given; no values are copied from this list.
    std::unique_ptr<TLxChartValues> Create(TPersistent *Owner,
                                           const TLxChartValueClass &ItemClass) const override;
};

} // namespace lx
