#include "TLx2DImageChartValue.h"

#include "TLx2DImageChartValues.h"

#include <algorithm>

namespace lx {

void TLx2DImageChartValue::SetImageIndex(int Value)
{
    Value = std::max(Value, -1);
    if (Value == FImageIndex)
        return;
    FImageIndex = Value;
    Changed(false);
}

void TLx2DImageChartValue::Assign(const TPersistent *Source)
{
    if (auto *image = dynamic_cast<const TLx2DImageChartValue *>(Source))
        FImageIndex = image->FImageIndex;
    TLx2DChartValue::Assign(Source);
}

TLx2DImageChartValues *TLx2DImageChartValue::Collection() const
{
    return dynamic_cast<TLx2DImageChartValues *>(TLxChartValue::Collection());
}

} // namespace lx
