#pragma once

#include "LxChartlibExport.h"

#include "TLxChartValues.h"
#include "TLxEQChartValue.h"
#include "TLxTypedChartValuesEnumerator.h"

namespace lx {

class TLxEQChart;
using TLxEQChartValuesEnumerator = TLxTypedChartValuesEnumerator<TLxEQChartValue>;

// The meters of an EQ chart: a level (ValueDim) and a peak (HighDim) each. On an EQ chart
// the axes span the categories (-0.5 to Count - 0.5) and the chart's Min to Max.
class LX_CHARTLIB_EXPORT TLxEQChartValues : public TLxChartValues
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TLxEQChartValues(TPersistent *Owner = nullptr,
                              const TLxChartValueClass &ItemClass = TLxChartValueClass::Of<TLxEQChartValue>(),
                              const TConstruction &Construction = {});

    static constexpr int ValueDim = 0;
    static constexpr int HighDim = 1;

    // The owning EQ chart, or nullptr.
    TLxEQChart *Chart() const;

    // Numbers (0, 0).
    TLxEQChartValue *Add();
    // Level and peak both Value.
    TLxEQChartValue *Add(double Value, const QString &Caption = QString(), TColor Color = TColor(-1));
    // Level and peak as given, not brought into step.
    TLxEQChartValue *Add(double Value, double High, const QString &Caption = QString(),
                         TColor Color = TColor(-1));

    TLxEQChartValue *Items(int Index) const { return static_cast<TLxEQChartValue *>(TLxChartValues::Items(Index)); }
    TLxEQChartValue *operator[](int Index) const { return Items(Index); }
    TLxEQChartValue *Insert(int Index) { return static_cast<TLxEQChartValue *>(TLxChartValues::Insert(Index)); }
    TLxEQChartValue *FindItemID(int ID) const
    {
        return static_cast<TLxEQChartValue *>(TLxChartValues::FindItemID(ID));
    }
    TLxEQChartValuesEnumerator GetEnumerator() const { return TLxEQChartValuesEnumerator(this); }
    TLxEQChartValuesEnumerator begin() const { return TLxEQChartValuesEnumerator(this).begin(); }
    std::nullptr_t end() const { return nullptr; }

    // Every peak drops to its level, in index order.
    void ResetHigh();

    double GetAxisMaximum(int Dim) override;
    double GetAxisMinimum(int Dim) override;
    std::unique_ptr<TLxChartValues> Create(TPersistent *Owner,
                                           const TLxChartValueClass &ItemClass) const override;
};

} // namespace lx
