#pragma once

#include "LxChartlibExport.h"

#include "TLxBarChartValue.h"
#include "TLxChartValues.h"
#include "TLxTypedChartValuesEnumerator.h"

namespace lx {

class TLxBarChart;

using TLxBarChartValuesEnumerator = TLxTypedChartValuesEnumerator<TLxBarChartValue>;

// The bars of a bar chart, one number each. The axis ranges follow the chart's orientation:
// the category axis spans -0.5 .. Count - 0.5, the value axis the numbers and the bars' base.
class LX_CHARTLIB_EXPORT TLxBarChartValues : public TLxChartValues
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TLxBarChartValues(TPersistent *Owner = nullptr,
                               const TLxChartValueClass &ItemClass =
                                   TLxChartValueClass::Of<TLxBarChartValue>(),
                               const TConstruction &Construction = {});

    TLxBarChartValue *Add() { return static_cast<TLxBarChartValue *>(TLxChartValues::Add()); }
    // Inside one update bracket: the number with its caption and colour (-1: none of its
    // own), then its picture index.
    TLxBarChartValue *Add(double Value, const QString &Caption = QString(), TColor Color = TColor(-1),
                          int ImageIndex = -1);

    TLxBarChartValue *Items(int Index) const
    {
        return static_cast<TLxBarChartValue *>(TLxChartValues::Items(Index));
    }
    TLxBarChartValue *operator[](int Index) const { return Items(Index); }
    TLxBarChartValue *Insert(int Index)
    {
        return static_cast<TLxBarChartValue *>(TLxChartValues::Insert(Index));
    }
    TLxBarChartValue *FindItemID(int ID) const
    {
        return static_cast<TLxBarChartValue *>(TLxChartValues::FindItemID(ID));
    }
    TLxBarChartValuesEnumerator GetEnumerator() const { return TLxBarChartValuesEnumerator(this); }
    TLxBarChartValuesEnumerator begin() const { return TLxBarChartValuesEnumerator(this).begin(); }
    // The owning bar chart, or nullptr.
    TLxBarChart *Chart() const;

    // Swapped between 0 and 1 on a horizontal chart, so that the axis showing the categories
    // sees itself as the sort dimension.
    int GetSortByDimension() const override;
    // Orders the bars by their numbers, whichever way the chart lies.
    void Sort() override;
    double GetAxisMaximum(int Dim) override;
    double GetAxisMinimum(int Dim) override;
    std::unique_ptr<TLxChartValues> Create(TPersistent *Owner,
                                           const TLxChartValueClass &ItemClass) const override;

private:
    enum class TEnd { Minimum, Maximum };
    double AxisEnd(int Dim, TEnd End);
};

} // namespace lx
