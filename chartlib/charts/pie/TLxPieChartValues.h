/*
 * Gives the general value collection a pie-typed face: its accessors forward to TLxChartValues and
 * cast the result to TLxPieChartValue. The casts are unchecked, so they hold only while ItemClass
 * makes items of that type or one derived from it, as the constructor's default does.
 */
#pragma once

#include "LxChartlibExport.h"

#include "TLxChartValues.h"
#include "TLxPieChartValue.h"
#include "TLxTypedChartValuesEnumerator.h"

namespace lx {

using TLxPieChartValuesEnumerator = TLxTypedChartValuesEnumerator<TLxPieChartValue>;

// The slices of a pie chart, one number each.
class LX_CHARTLIB_EXPORT TLxPieChartValues : public TLxChartValues
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TLxPieChartValues(TPersistent *Owner = nullptr,
                               const TLxChartValueClass &ItemClass =
                                   TLxChartValueClass::Of<TLxPieChartValue>(),
                               const TConstruction &Construction = {});

    // Declaring Add here hides the base overloads of that name, so callers holding this type get
    // the typed pointer.
    TLxPieChartValue *Add() { return static_cast<TLxPieChartValue *>(TLxChartValues::Add()); }
    // Colour -1: no colour of its own (the value keeps its palette colour).
    TLxPieChartValue *Add(double Value, const QString &Caption, TColor Color = TColor(-1))
    {
        return static_cast<TLxPieChartValue *>(TLxChartValues::Add(Value, Caption, Color));
    }

    TLxPieChartValue *Items(int Index) const
    {
        return static_cast<TLxPieChartValue *>(TLxChartValues::Items(Index));
    }
    TLxPieChartValue *operator[](int Index) const { return Items(Index); }
    TLxPieChartValue *Insert(int Index)
    {
        return static_cast<TLxPieChartValue *>(TLxChartValues::Insert(Index));
    }
    TLxPieChartValue *FindItemID(int ID) const
    {
        // static_cast keeps a null pointer null, so a null result from the base reaches the caller
        // as null.
        return static_cast<TLxPieChartValue *>(TLxChartValues::FindItemID(ID));
    }
    TLxPieChartValuesEnumerator GetEnumerator() const { return TLxPieChartValuesEnumerator(this); }
    TLxPieChartValuesEnumerator begin() const { return TLxPieChartValuesEnumerator(this).begin(); }

    std::unique_ptr<TLxChartValues> Create(TPersistent *Owner,
                                           const TLxChartValueClass &ItemClass) const override;
};

} // namespace lx
