#pragma once

#include "LxChartlibExport.h"

#include "TLx2DChartValue.h"

namespace lx {

class TLx3DChartValues;

// A point of three numbers: X, Y and Z (number 2). Its default number is Y.
class LX_CHARTLIB_EXPORT TLx3DChartValue : public TLx2DChartValue
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(double Z READ Z WRITE SetZ STORED false)
public:
    TLx3DChartValue() = default;

    static void *operator new(std::size_t Size) { return TLxChartValue::operator new(Size, TLxValueNumberRoom{3}); }
    // The delete of the same class as that operator new, for the new-expression whose
    // constructor throws and for delete: compilers that check allocation pairs by class
    // accept no other.
    static void operator delete(void *Address) { TLxChartValue::operator delete(Address); }
    using TLxChartValue::operator new;
    using TLxChartValue::operator delete;

    double Z() const { return NumberOrGap(2); }
    void SetZ(double Value) { SetValue(2, Value); }

    TLx3DChartValues *Collection() const;
};

} // namespace lx
