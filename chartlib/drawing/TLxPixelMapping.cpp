#include "TLxPixelMapping.h"

#include "LxAxisMath.h"
#include "TLxChartAxis.h"

namespace lx {

static_assert(LxAxisPixelLimit == (std::int64_t(1) << 30),
              "the inline mapping clamps where the axis does");

TLxPixelMapping::TLxPixelMapping(const TLxChartAxis &Axis, const TRect &Rect) : FRect(Rect)
{
    const TLxAxisScale &scale = Axis.Scale();
    const double zmin = scale.ZoomMinimum();
    const double zmax = scale.ZoomMaximum();
    const TLxAxisMapping &mapping = Axis.Mapping();
    const TLxAxisSpan span = mapping.Span(mapping.ExtentOf(Rect));
    if (scale.IsLogarithmic() && zmin != zmax) {
        FAxis = &Axis;
        FIncreasing = AxisMap(zmax) >= AxisMap(zmin);
        FSamePixelSpan = std::numeric_limits<double>::infinity();
        return;
    }
    // The same arithmetic, in the same order, as the axis's linear mapping.
    FMin = zmin;
    FEmptyRange = zmin == zmax;
    FWidth = zmax - zmin;
    FWideRange = !FEmptyRange && !std::isfinite(FWidth) && std::isfinite(zmin) && std::isfinite(zmax);
    FHalfMin = zmin / 2;
    FHalfWidth = zmax / 2 - zmin / 2;
    FLo = span.Lo;
    FHi = span.Hi;
    FSize = span.Size();
    FLoAsDouble = double(span.Lo);
    FMirrored = scale.IsVertical() != scale.IsInverted();
    FIncreasing = FMirrored ? span.Hi <= span.Lo : span.Hi >= span.Lo;
    // one pixel is 1 / (pixels per unit) of value; half as much again covers the rounding
    const double perUnit = FEmptyRange ? FSize : FWideRange ? FSize / 2 / FHalfWidth : FSize / FWidth;
    FSamePixelSpan = 1.5 / std::abs(perUnit);
    if (!(FSamePixelSpan < std::numeric_limits<double>::infinity()))
        FSamePixelSpan = std::numeric_limits<double>::infinity();
}

int TLxPixelMapping::AxisMap(double Value) const
{
    return FAxis->AxisToPixel(Value, FRect);
}

} // namespace lx
