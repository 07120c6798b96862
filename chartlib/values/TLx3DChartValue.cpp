#include "TLx3DChartValue.h"

#include "TLx3DChartValues.h"

namespace lx {

TLx3DChartValues *TLx3DChartValue::Collection() const
{
    return dynamic_cast<TLx3DChartValues *>(TLxChartValue::Collection());
}

} // namespace lx
