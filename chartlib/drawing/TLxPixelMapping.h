#pragma once

#include "LxChartlibExport.h"

// Value to pixel along one axis on one rectangle, the same pixels as the axis's AxisToPixel.
// A linear axis is reduced to a few numbers so that mapping a value is inline arithmetic; a
// logarithmic axis (or any other shape) is asked through AxisToPixel. Either way the mapping
// is monotonic: a larger value never maps to a pixel on the other side of a smaller one.

#include "TRect.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace lx {

class TLxChartAxis;

class LX_CHARTLIB_EXPORT TLxPixelMapping
{
public:
    // Everything maps to 0.
    TLxPixelMapping() = default;
    // The axis's mapping on Rect; the axis must outlive the mapping and keep its settings.
    TLxPixelMapping(const TLxChartAxis &Axis, const TRect &Rect);

    // The pixel of a finite value; callers keep NaN and infinities out (they are gaps).
    int Map(double Value) const
    {
        return FAxis ? AxisMap(Value) : LinearMap(Value);
    }
    bool IsLinear() const { return FAxis == nullptr; }
    // A value distance beyond which two values never share a pixel (infinity when the
    // mapping cannot say).
    double SamePixelSpan() const { return FSamePixelSpan; }
    // True when larger values map to larger pixels (or all values to one pixel).
    bool Increasing() const { return FIncreasing; }

private:
    int LinearMap(double Value) const
    {
        const double share = FWideRange ? (Value / 2 - FHalfMin) / FHalfWidth
                                        : FEmptyRange ? Value - FMin : (Value - FMin) / FWidth;
        const double x = share * FSize + FLoAsDouble;
        std::int64_t p;
        if (std::isnan(x))
            p = FLo;
        else if (x >= Limit)
            p = LimitPixel;
        else if (x <= -Limit)
            p = -LimitPixel;
        else
            p = std::int64_t((x + RoundingShift) - RoundingShift);
        if (FMirrored)
            p = FLo + FHi - p;
        return p > LimitPixel ? int(LimitPixel) : p < -LimitPixel ? int(-LimitPixel) : int(p);
    }
    int AxisMap(double Value) const;

    static constexpr std::int64_t LimitPixel = std::int64_t(1) << 30;
    static constexpr double Limit = double(LimitPixel);
    // Adding and taking away 1.5 * 2^52 rounds a number below 2^51 to an integer in the
    // current rounding mode (halves to even), as nearbyint does, without a library call.
    static constexpr double RoundingShift = 6755399441055744.0;

    const TLxChartAxis *FAxis = nullptr;
    TRect FRect;
    double FMin = 0;
    double FWidth = 1;
    double FHalfMin = 0;
    double FHalfWidth = 1;
    double FSize = 0;
    double FLoAsDouble = 0;
    std::int64_t FLo = 0;
    std::int64_t FHi = 0;
    bool FEmptyRange = false;
    bool FWideRange = false;
    bool FMirrored = false;
    bool FIncreasing = true;
    double FSamePixelSpan = 0;
};

} // namespace lx
