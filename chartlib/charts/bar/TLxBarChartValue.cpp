#include "TLxBarChartValue.h"

#include "TLxBarChartValues.h"

#include <algorithm>

namespace lx {

void TLxBarChartValue::SetImageIndex(int Value)
{
    Value = std::max(Value, -1);
    if (Value == FImageIndex)
        return;
    FImageIndex = Value;
    Changed(false);
}

void TLxBarChartValue::Assign(const TPersistent *Source)
{
    if (auto *bar = dynamic_cast<const TLxBarChartValue *>(Source))
        FImageIndex = bar->FImageIndex;
    TLxChartValue::Assign(Source);
}

TLxBarChartValues *TLxBarChartValue::Collection() const
{
    return dynamic_cast<TLxBarChartValues *>(TLxChartValue::Collection());
}

} // namespace lx
