#pragma once

#include "LxChartlibExport.h"

#include "TLxChartValue.h"

namespace lx {

class TLxEQChartValues;

// One level meter: the level (Value, number 0) and its peak (High, number 1). The peak follows
// the level up and stays where it was when the level falls, until ResetHigh; lowering the peak
// below the level lowers the level with it. Made outside a collection it still holds both
// numbers.
class LX_CHARTLIB_EXPORT TLxEQChartValue : public TLxChartValue
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(double High READ High WRITE SetHigh STORED false)
public:
    TLxEQChartValue() = default;

    // A free-standing value gets room for its two numbers.
    static void *operator new(std::size_t Size) { return TLxChartValue::operator new(Size, TLxValueNumberRoom{2}); }
    static void operator delete(void *Address) { TLxChartValue::operator delete(Address); }
    using TLxChartValue::operator new;
    using TLxChartValue::operator delete;

    double Value() const { return GetValue(0); }
    void SetValue(double V) { TLxChartValue::SetValue(0, V); }
    using TLxChartValue::SetValue;
    double High() const { return GetValue(1); }
    void SetHigh(double V) { TLxChartValue::SetValue(1, V); }
    // The peak drops to the current level.
    void ResetHigh() { SetHigh(Value()); }

    TLxEQChartValues *Collection() const;

protected:
    void ValueChanged(int Index) override;
};

} // namespace lx
