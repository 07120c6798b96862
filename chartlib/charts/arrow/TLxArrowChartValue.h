#pragma once

#include "LxChartlibExport.h"

#include "TLx2DChartValue.h"

namespace lx {

// An arrow from (X, Y), numbers 0 and 1, to (EndX, EndY), numbers 2 and 3, in axis units.
class LX_CHARTLIB_EXPORT TLxArrowChartValue : public TLx2DChartValue
{
    Q_GADGET
    LX_PERSISTENT
    // Streamed with the numbers.
    Q_PROPERTY(double EndX READ EndX WRITE SetEndX STORED false)
    Q_PROPERTY(double EndY READ EndY WRITE SetEndY STORED false)

public:
    static constexpr int NumberCount = 4;

    TLxArrowChartValue() = default;

    // A free-standing value gets room for its four numbers.
    static void *operator new(std::size_t Size)
    {
        return TLxChartValue::operator new(Size, TLxValueNumberRoom{NumberCount});
    }
    static void operator delete(void *Address) { TLxChartValue::operator delete(Address); }
    using TLxChartValue::operator new;
    using TLxChartValue::operator delete;

    double EndX() const { return GetValue(2); }
    void SetEndX(double Value) { SetValue(2, Value); }
    double EndY() const { return GetValue(3); }
    void SetEndY(double Value) { SetValue(3, Value); }

    // The arrow from (X, Y) to (EndX, EndY) meets Rect anywhere along its length.
    using TLx2DChartValue::Selectable;
    bool Selectable(const TLxRect &Rect, TLxChartSelectionAction Action) const override;
};

} // namespace lx
