#pragma once

#include "LxChartlibExport.h"

#include "TLxChartInChartValue.h"
#include "TLxChartValues.h"
#include "TLxTypedChartValuesEnumerator.h"

namespace lx {

class TLxChart;

using TLxChartInChartValuesEnumerator = TLxTypedChartValuesEnumerator<TLxChartInChartValue>;

// The frames of a chart-in-chart, each with its sub chart.
class LX_CHARTLIB_EXPORT TLxChartInChartValues : public TLxChartValues
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TLxChartInChartValues(TPersistent *Owner = nullptr,
                                   const TLxChartValueClass &ItemClass =
                                       TLxChartValueClass::Of<TLxChartInChartValue>(),
                                   const TConstruction &Construction = {});

    // A frame of the default size at (0, 0), without sub chart.
    TLxChartInChartValue *Add();
    // A frame covering Rect that shows Chart (not owned when Chart has an owner component).
    TLxChartInChartValue *Add(TLxCustomChart *Chart, const TLxRect &Rect, const QString &Caption,
                              TColor Color = TColor(-1));
    // A frame covering Rect that shows a new chart of ChartType, owned by the frame.
    TLxChartInChartValue *Add(TLxChartType ChartType, const TLxRect &Rect, const QString &Caption,
                              TColor Color = TColor(-1));

    TLxChartInChartValue *Items(int Index) const
    {
        return static_cast<TLxChartInChartValue *>(TLxChartValues::Items(Index));
    }
    TLxChartInChartValue *operator[](int Index) const { return Items(Index); }
    TLxChartInChartValue *Insert(int Index)
    {
        return static_cast<TLxChartInChartValue *>(TLxChartValues::Insert(Index));
    }
    TLxChartInChartValue *FindItemID(int ID) const
    {
        return static_cast<TLxChartInChartValue *>(TLxChartValues::FindItemID(ID));
    }
    TLxChartInChartValuesEnumerator GetEnumerator() const { return TLxChartInChartValuesEnumerator(this); }
    TLxChartInChartValuesEnumerator begin() const { return TLxChartInChartValuesEnumerator(this).begin(); }

    std::unique_ptr<TLxChartValues> Create(TPersistent *Owner,
                                           const TLxChartValueClass &ItemClass) const override;
    // For dimensions 0 and 1 the far side of the frames (finite ones only).
    double GetAxisMaximum(int Dim) override;

private:
    TLxChartInChartValue *AddFrame(const TLxRect &Rect, const QString &Caption, TColor Color);
};

} // namespace lx
