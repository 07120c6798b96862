#pragma once

#include "LxChartlibExport.h"

// Conversion between values and pixels for an axis scale: linear, the four logarithmic shapes
// and log cycles. Nothing here draws or raises an error: unusable input maps to some pixel or
// value and never hangs.

#include "TLxAxisLogCycles.h"
#include "TLxAxisScale.h"
#include "TLxPixelExtent.h"

#include <memory>

namespace lx {

class LX_CHARTLIB_EXPORT TLxAxisMapping
{
public:
    // The mapping reads Scale live; Scale must outlive it.
    explicit TLxAxisMapping(const TLxAxisScale &Scale);
    ~TLxAxisMapping();
    TLxAxisMapping(const TLxAxisMapping &) = delete;
    TLxAxisMapping &operator=(const TLxAxisMapping &) = delete;

    const TLxAxisScale &Scale() const { return FScale; }

    // The extent of R along the axis (horizontal axes: Left..Right, vertical: Top..Bottom).
    TLxPixelExtent ExtentOf(const TRect &R) const;
    // The pixels the range maps onto: StartPosition and EndPosition percent of the extent.
    TLxAxisSpan Span(TLxPixelExtent Extent) const;

    // Value to pixel over the zoom range. Pixels outside [Lo, Hi] are not clamped (only kept
    // within +-LxAxisPixelLimit); NaN maps to the span's start.
    int AxisToPixel(double Value, TLxPixelExtent Extent) const;
    // Pixel to value over the zoom range, or over Minimum..Maximum with UseFullRange; pixels
    // outside the span give the range's ends.
    double PixelToAxis(int Pixel, TLxPixelExtent Extent, bool UseFullRange) const;
    // A pixel distance as a value distance: Pixels / span size * SizeZoomed, on every scale.
    double UnboundPixelToAxis(int Pixels, TLxPixelExtent Extent) const;

    // The one-sided logarithmic mapping of [Min, Max] onto Span with type LogType
    // (ltCompressRight or ltCompressLeft). Raw leaves out the mirroring of vertical and
    // inverted axes.
    int LogAxisToPixel(TLxLogarithmicType LogType, double Value, TLxAxisSpan Span, double Min,
                       double Max, bool Raw) const;
    double LogPixelToAxis(TLxLogarithmicType LogType, int Pixel, TLxAxisSpan Span, double Min,
                          double Max) const;

    // Half of Extent along the axis; the first half holds the smaller values of a
    // non-inverted axis (horizontal: the left half, vertical: the lower half).
    TLxPixelExtent GetHalfRect(TLxPixelExtent Extent, bool First) const;
    // The span of half of Area, as the fish-eye and hour-glass shapes use it: the positions
    // apply again inside the half of a rectangle's extent; a log cycle's span (Positioned) is
    // split in the middle.
    TLxAxisSpan HalfSpan(TLxPixelExtent Area, bool Positioned, bool First) const;

    // The cycles of [Min, Max] with the scale's LogBase; raises the general Exception
    // "Illegal Value entered for log cycles!" for a range that is not positive.
    TLogCycles CalcLogCycles(double Min, double Max) const;
    // True when log cycles are on and [Min, Max] has cycles; otherwise the logarithmic
    // mapping runs without cycles.
    bool UsesLogCycles(double Min, double Max) const;
    // The cycle of Value, or of Pixel, on Extent; Min and Max narrow to the cycle's range.
    // Without usable cycles: the whole span and Min and Max unchanged.
    TLxAxisSpan GetLogCycleZoomChart(TLxPixelExtent Extent, double Value, double &Min,
                                     double &Max) const;
    TLxAxisSpan GetLogCycleAxis(TLxPixelExtent Extent, double Pixel, double &Min,
                                double &Max) const;
    // All cycles of [Min, Max] on Extent, for the grid: one segment over the whole span
    // without usable cycles.
    // The pixel spans the zoom range is laid out on: the span, the two halves of a fish-eye
    // or hour-glass axis, those of each log cycle. Pixels between them show no value of their
    // own (they read as the nearest end).
    std::vector<TLxAxisSpan> ValueSpans(TLxPixelExtent Extent) const;
    std::vector<TLxLogCycleSegment> LogCycleSegments(TLxPixelExtent Extent, double Min,
                                                     double Max) const;

    // The logarithmic shape: t = ln(1 + 10 f) / ln 11, and its inverse f = (11^t - 1) / 10.
    static double LogShape(double F);
    static double InverseLogShape(double T);

private:
    bool IsReversed() const;
    std::int64_t Mirrored(std::int64_t P, TLxAxisSpan Span) const;
    int LinearAxisToPixel(double Value, TLxAxisSpan Span) const;
    double LinearPixelToAxis(int Pixel, TLxAxisSpan Span, double Min, double Max) const;
    // The shaped mapping laid out in Area: a rectangle's extent, or a log cycle's span whose
    // positions are applied already (Positioned).
    int ShapedAxisToPixel(double Value, TLxPixelExtent Area, double Min, double Max,
                          bool Positioned) const;
    double ShapedPixelToAxis(int Pixel, TLxPixelExtent Area, double Min, double Max,
                             bool Positioned) const;
    TLxAxisSpan WholeSpan(TLxPixelExtent Area, bool Positioned) const;
    static TLxPixelExtent CycleArea(TLxAxisSpan Span);
    const TLxAxisLogCycles &CyclesOf(double Min, double Max) const;
    // SegmentOfValue or SegmentOfPixel.
    using TCycleLookup = TLxLogCycleSegment (TLxAxisLogCycles::*)(TLxAxisSpan, bool, double) const;
    // The cycle that Lookup finds for Position; Min and Max narrow to its range.
    TLxAxisSpan NarrowToCycle(TLxPixelExtent Extent, TCycleLookup Lookup, double Position,
                              double &Min, double &Max) const;

    const TLxAxisScale &FScale;
    mutable std::unique_ptr<TLxAxisLogCycles> FCycleCache;
};

} // namespace lx
