#include "TLxEQChartValue.h"

#include "TLxEQChartValues.h"

namespace lx {

// The other number follows silently: the change of Index is the one reported.
void TLxEQChartValue::ValueChanged(int Index)
{
    const double value = Value();
    const double high = High();
    if (high < value) {
        if (Index == 0)
            StoreNumber(1, value);
        else if (Index == 1)
            StoreNumber(0, high);
    }
    TLxChartValue::ValueChanged(Index);
}

TLxEQChartValues *TLxEQChartValue::Collection() const
{
    return dynamic_cast<TLxEQChartValues *>(TLxChartValue::Collection());
}

} // namespace lx
