/*
 * Stores one slice's stand-out percentage, clamped on setting and copied by assignment.
 */
#include "TLxPieChartValue.h"

#include "TLxPieChartValues.h"

#include <algorithm>

namespace lx {

void TLxPieChartValue::SetExplode(int Value)
{
    // Clamping comes before the comparison, so setting 150 on a slice already at 100 reports no
    // change.
    Value = std::clamp(Value, 0, MaxExplode);
    if (Value == FExplode)
        return;
    FExplode = Value;
    Changed(false);
}

void TLxPieChartValue::Assign(const TPersistent *Source)
{
    if (auto *slice = dynamic_cast<const TLxPieChartValue *>(Source))
        FExplode = slice->FExplode;
    TLxChartValue::Assign(Source);
}

TLxPieChartValues *TLxPieChartValue::Collection() const
{
    return dynamic_cast<TLxPieChartValues *>(TLxChartValue::Collection());
}

} // namespace lx
