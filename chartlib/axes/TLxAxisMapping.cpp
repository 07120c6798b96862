/*
 * Converts values to pixels and back for the axis scale it refers to, which it reads anew in every
 * conversion. Span first turns an extent into the pixels the range occupies. A linear scale, or a
 * range without width, is then interpolated straight across that span, while a logarithmic one
 * goes through the Shaped methods, after narrowing to a single cycle where log cycles apply. Those
 * methods choose the whole area or one half of it and leave the curve to LogAxisToPixel and
 * LogPixelToAxis. Value-to-pixel and pixel-to-value methods take the same branches, so a change to
 * one direction needs its counterpart in the other.
 */
#include "TLxAxisMapping.h"

#include "LxAxisMath.h"

#include <cmath>

namespace lx {

namespace {

const double Ln11 = std::log(11.0);

} // namespace

TLxAxisMapping::TLxAxisMapping(const TLxAxisScale &Scale) : FScale(Scale) {}

TLxAxisMapping::~TLxAxisMapping() = default;

TLxPixelExtent TLxAxisMapping::ExtentOf(const TRect &R) const
{
    return FScale.IsHorizontal() ? TLxPixelExtent::Horizontal(R) : TLxPixelExtent::Vertical(R);
}

// Length * Position is an exact integer, so the one division rounds like the exact share: a
// share of an exact half pixel goes to even, where Length * (Position / 100) could land just
// beside the half.
TLxAxisSpan TLxAxisMapping::Span(TLxPixelExtent Extent) const
{
    const double size = Extent.Length;
    // With Start 10, Length 200 and positions 10 and 90, lo is 20 and hi is 180, so the span is 30
    // to 190.
    const std::int64_t lo = AxisRound(size * FScale.StartPosition() / 100.0);
    const std::int64_t hi = AxisRound(size * FScale.EndPosition() / 100.0);
    return {Extent.Start + lo, Extent.Start + hi};
}

// Bends a fraction of the range so that 0 stays 0 and 1 stays 1, while small fractions get more
// room: 0.5 gives ln 6 / ln 11, about 0.747. The logarithm needs F above -0.1, which
// LogAxisToPixel ensures by raising low values to Min.
double TLxAxisMapping::LogShape(double F)
{
    return std::log(1 + 10 * F) / Ln11;
}

// Undoes LogShape: 0.5 gives (sqrt(11) - 1) / 10, about 0.232, so the middle pixel of a span shows
// a value less than a quarter of the way up the range.
double TLxAxisMapping::InverseLogShape(double T)
{
    return (std::pow(11.0, T) - 1) / 10;
}

// Vertical axes show larger values higher on the screen; axInverted turns the direction.
bool TLxAxisMapping::IsReversed() const
{
    // The two turns cancel: a vertical inverted axis grows in the direction of rising pixels, just
    // as a plain horizontal one does.
    return FScale.IsVertical() != FScale.IsInverted();
}

// Applies the same two turns as IsReversed, but to a finished position. It works in 64 bits, and
// callers narrow the result with AxisPixel only afterwards.
std::int64_t TLxAxisMapping::Mirrored(std::int64_t P, TLxAxisSpan Span) const
{
    if (FScale.IsVertical())
        P = AxisMirror(P, Span.Lo, Span.Hi);
    if (FScale.IsInverted())
        P = AxisMirror(P, Span.Lo, Span.Hi);
    return P;
}

int TLxAxisMapping::AxisToPixel(double Value, TLxPixelExtent Extent) const
{
    const TLxAxisSpan span = Span(Extent);
    double zmin = FScale.ZoomMinimum();
    double zmax = FScale.ZoomMaximum();
    // Equal zoom ends take the linear path even on a logarithmic axis, because that path can place
    // a value without dividing by the width of the range.
    if (zmin == zmax || !FScale.IsLogarithmic())
        return LinearAxisToPixel(Value, span);
    if (!UsesLogCycles(zmin, zmax))
        return ShapedAxisToPixel(Value, Extent, zmin, zmax, false);
    const TLxLogCycleSegment cycle = CyclesOf(zmin, zmax).SegmentOfValue(span, IsReversed(), Value);
    // The cycle is treated as a small axis of its own, with its own range. Passing true keeps
    // StartPosition and EndPosition from being applied a second time, since the cycle was cut from
    // a span that already has them.
    return ShapedAxisToPixel(Value, CycleArea(cycle.Span), cycle.Minimum, cycle.Maximum, true);
}

double TLxAxisMapping::PixelToAxis(int Pixel, TLxPixelExtent Extent, bool UseFullRange) const
{
    const TLxAxisSpan span = Span(Extent);
    // UseFullRange changes the values only; the pixels stay those of the same span.
    const double min = UseFullRange ? FScale.Minimum() : FScale.ZoomMinimum();
    const double max = UseFullRange ? FScale.Maximum() : FScale.ZoomMaximum();
    if (min == max || !FScale.IsLogarithmic())
        return LinearPixelToAxis(Pixel, span, min, max);
    if (!UsesLogCycles(min, max))
        return ShapedPixelToAxis(Pixel, Extent, min, max, false);
    const TLxLogCycleSegment cycle = CyclesOf(min, max).SegmentOfPixel(span, IsReversed(), Pixel);
    return ShapedPixelToAxis(Pixel, CycleArea(cycle.Span), cycle.Minimum, cycle.Maximum, true);
}

// Only the distance counts, so neither the place of the span nor the direction of the axis
// matters: 50 pixels on a span of 200 with a zoom range of 0 to 80 give 20.
double TLxAxisMapping::UnboundPixelToAxis(int Pixels, TLxPixelExtent Extent) const
{
    const double size = Span(Extent).Size();
    if (size == 0)
        return 0;
    const double share = Pixels / size;
    const double delta = share * (FScale.ZoomMaximum() - FScale.ZoomMinimum());
    if (std::isfinite(delta))
        return delta;
    // The difference of two huge ends of opposite sign overflows to infinity although the share of
    // it may be finite. Scaling each end first avoids that: for ends of -1.7e308 and 1.7e308 and a
    // share of 0.25, the result is 8.5e307.
    return share * FScale.ZoomMaximum() - share * FScale.ZoomMinimum();
}

// An empty zoom range leaves the division out: the offset alone places the value.
int TLxAxisMapping::LinearAxisToPixel(double Value, TLxAxisSpan Span) const
{
    const double zmin = FScale.ZoomMinimum();
    const double zmax = FScale.ZoomMaximum();
    // With both ends at 5, the value 5 gives share 0 and the value 6 gives share 1, a full span
    // further on.
    const double share = zmin == zmax ? Value - zmin : AxisFraction(Value, zmin, zmax);
    const std::int64_t p = AxisRound(share * Span.Size() + double(Span.Lo), Span.Lo);
    return AxisPixel(Mirrored(p, Span));
}

// Undoes inversion by reflecting the pixel and the vertical direction by reflecting the value. On
// a plain vertical axis with span 0 to 200 and range 0 to 100, pixel 50 interpolates to 25 and is
// reflected to 75.
double TLxAxisMapping::LinearPixelToAxis(int Pixel, TLxAxisSpan Span, double Min, double Max) const
{
    double p = Pixel;
    if (FScale.IsInverted())
        p = double(Span.Lo + Span.Hi) - p;
    // The ends are given as they are: reflected, Min + Max - Min need not be Max.
    const bool reflected = FScale.IsVertical();
    // These two tests also catch a span without width, so the division by its size below is not
    // reached with zero.
    if (p <= double(Span.Lo))
        return reflected ? Max : Min;
    if (p >= double(Span.Hi))
        return reflected ? Min : Max;
    const double r = AxisLerp(Min, Max, (p - double(Span.Lo)) / Span.Size());
    return reflected ? AxisReflect(r, Min, Max) : r;
}

// A log cycle's span is the area its shape is laid out in, with the positions already applied.
TLxPixelExtent TLxAxisMapping::CycleArea(TLxAxisSpan Span)
{
    return {int(Span.Lo), int(Span.Hi - Span.Lo)};
}

int TLxAxisMapping::ShapedAxisToPixel(double Value, TLxPixelExtent Area, double Min, double Max,
                                      bool Positioned) const
{
    const TLxLogarithmicType type = FScale.LogarithmicType();
    if (type == ltCompressRight || type == ltCompressLeft)
        return LogAxisToPixel(type, Value, WholeSpan(Area, Positioned), Min, Max, false);
    const double mid = AxisMidpoint(Min, Max);
    // The upper part of the range belongs in the second half of a plain axis and in the first half
    // of an inverted one. On a plain horizontal axis from 0 to 100, the value 75 is laid out over
    // 50 to 100 in the right half. A value equal to the middle goes to the lower part, and
    // ShapedPixelToAxis relies on that.
    const bool inverted = FScale.IsInverted();
    if (Value > mid)
        return LogAxisToPixel(LogTypeParts[type].Right, Value, HalfSpan(Area, Positioned, inverted),
                              mid, Max, false);
    return LogAxisToPixel(LogTypeParts[type].Left, Value, HalfSpan(Area, Positioned, !inverted),
                          Min, mid, false);
}

// The half is the one on the pixel's side of the middle of the gap between the halves' spans;
// which range it shows follows from the half's place in the value direction, as
// ShapedAxisToPixel chose it.
double TLxAxisMapping::ShapedPixelToAxis(int Pixel, TLxPixelExtent Area, double Min, double Max,
                                         bool Positioned) const
{
    const TLxLogarithmicType type = FScale.LogarithmicType();
    if (type == ltCompressRight || type == ltCompressLeft)
        return LogPixelToAxis(type, Pixel, WholeSpan(Area, Positioned), Min, Max);
    const bool horizontal = FScale.IsHorizontal();
    const TLxAxisSpan lowerPixels = HalfSpan(Area, Positioned, horizontal);
    const TLxAxisSpan upperPixels = HalfSpan(Area, Positioned, !horizontal);
    // Comparing doubled values avoids halving an odd sum. For halves at 10 to 90 and 110 to 190
    // the limit is 200, so pixel 100 still belongs to the lower pixels and pixel 101 to the upper
    // ones.
    const bool secondPixels = 2.0 * Pixel > double(lowerPixels.Hi) + double(upperPixels.Lo);
    const bool first = horizontal ? !secondPixels : secondPixels;
    const TLxAxisSpan half = HalfSpan(Area, Positioned, first);
    const double mid = AxisMidpoint(Min, Max);
    // The first half shows the lower values unless the axis is inverted, in which case the second
    // half does.
    if (first != FScale.IsInverted())
        return LogPixelToAxis(LogTypeParts[type].Left, Pixel, half, Min, mid);
    // The middle itself is drawn in the lower half; the upper half's end at the middle shows
    // the values just above it.
    const double v = LogPixelToAxis(LogTypeParts[type].Right, Pixel, half, mid, Max);
    // Returning the middle itself would send the value back to the other half in
    // ShapedAxisToPixel, so the next larger double is used.
    return v == mid && mid < Max ? std::nextafter(mid, Max) : v;
}

// Compressing to the left is the right-hand curve with both value and pixel reflected. On a
// horizontal axis with range and span both 0 to 100, the value 50 lands on pixel 75 for
// ltCompressRight and on 25 for ltCompressLeft.
int TLxAxisMapping::LogAxisToPixel(TLxLogarithmicType LogType, double Value, TLxAxisSpan Span,
                                   double Min, double Max, bool Raw) const
{
    if (Min == Max)
        return AxisPixel(Span.Hi);
    const bool left = LogType == ltCompressLeft;
    if (left)
        Value = AxisReflect(Value, Min, Max);
    // Keeps the argument of the logarithm at 1 or more. Only this side is limited: values past the
    // other end continue beyond the span. After the reflection for ltCompressLeft the limited side
    // is the one above Max.
    if (Value < Min)
        Value = Min;
    const double t = LogShape(AxisFraction(Value, Min, Max));
    std::int64_t p = AxisRound(double(Span.Lo) + t * Span.Size(), Span.Lo);
    if (left)
        p = AxisMirror(p, Span.Lo, Span.Hi);
    if (!Raw)
        p = Mirrored(p, Span);
    return AxisPixel(p);
}

double TLxAxisMapping::LogPixelToAxis(TLxLogarithmicType LogType, int Pixel, TLxAxisSpan Span,
                                      double Min, double Max) const
{
    const bool left = LogType == ltCompressLeft;
    // a span without width (a narrow log cycle) has its start before it and its end after it
    const double offset = Pixel - double(Span.Lo);
    double s = Span.Size() != 0 ? offset / Span.Size() : offset > 0 ? 1 : 0;
    // Each turn replaces s by 1 - s, so two of them cancel and only an odd count matters.
    // ltCompressLeft on a plain vertical axis has two and leaves s alone.
    const int flips = int(left) + int(FScale.IsVertical()) + int(FScale.IsInverted());
    if (flips % 2 == 1)
        s = 1 - s;
    // The ends are given as they are: reflected, Min + Max - Min need not be Max.
    if (s <= 0)
        return left ? Max : Min;
    if (s >= 1)
        return left ? Min : Max;
    const double v = AxisLerp(Min, Max, InverseLogShape(s));
    return left ? AxisReflect(v, Min, Max) : v;
}

TLxPixelExtent TLxAxisMapping::GetHalfRect(TLxPixelExtent Extent, bool First) const
{
    // An odd length gives its extra pixel to the half with the higher pixels: 7 splits into 3 and
    // 4.
    const int half = Extent.Length / 2;
    const TLxPixelExtent lowerPixels{Extent.Start, half};
    const TLxPixelExtent upperPixels{Extent.Start + half, Extent.Length - half};
    if (FScale.IsHorizontal())
        return First ? lowerPixels : upperPixels;
    return First ? upperPixels : lowerPixels;
}

// The halves of a rectangle each apply StartPosition and EndPosition again; those of a log
// cycle, whose span has them applied already, split it in the middle.
TLxAxisSpan TLxAxisMapping::HalfSpan(TLxPixelExtent Area, bool Positioned, bool First) const
{
    // For an area of 0 to 200 with positions 10 and 90, this gives halves of 10 to 90 and 110 to
    // 190, with a gap between them. The split below gives 0 to 100 and 100 to 200.
    if (!Positioned)
        return Span(GetHalfRect(Area, First));
    const std::int64_t lo = Area.Start;
    const std::int64_t hi = lo + Area.Length;
    const std::int64_t middle = lo + (hi - lo) / 2;
    const bool lowerPixels = FScale.IsHorizontal() == First;
    return lowerPixels ? TLxAxisSpan{lo, middle} : TLxAxisSpan{middle, hi};
}

TLxAxisSpan TLxAxisMapping::WholeSpan(TLxPixelExtent Area, bool Positioned) const
{
    return Positioned ? TLxAxisSpan{Area.Start, std::int64_t(Area.Start) + Area.Length} : Span(Area);
}

TLogCycles TLxAxisMapping::CalcLogCycles(double Min, double Max) const
{
    return TLxAxisLogCycles::Calc(FScale.LogBase(), Min, Max);
}

bool TLxAxisMapping::UsesLogCycles(double Min, double Max) const
{
    return FScale.LogCycles() && TLxAxisLogCycles::IsUsable(FScale.LogBase(), Min, Max);
}

// Keeps the cycles of the last base and range, and compares them on each call, so a changed scale
// needs no notification. The returned reference holds until a call with another base or range
// replaces the object.
const TLxAxisLogCycles &TLxAxisMapping::CyclesOf(double Min, double Max) const
{
    if (!FCycleCache || !FCycleCache->Matches(FScale.LogBase(), Min, Max))
        FCycleCache = std::make_unique<TLxAxisLogCycles>(FScale.LogBase(), Min, Max);
    return *FCycleCache;
}

TLxAxisSpan TLxAxisMapping::GetLogCycleZoomChart(TLxPixelExtent Extent, double Value,
                                                 double &Min, double &Max) const
{
    return NarrowToCycle(Extent, &TLxAxisLogCycles::SegmentOfValue, Value, Min, Max);
}

TLxAxisSpan TLxAxisMapping::GetLogCycleAxis(TLxPixelExtent Extent, double Pixel, double &Min,
                                            double &Max) const
{
    return NarrowToCycle(Extent, &TLxAxisLogCycles::SegmentOfPixel, Pixel, Min, Max);
}

TLxAxisSpan TLxAxisMapping::NarrowToCycle(TLxPixelExtent Extent, TCycleLookup Lookup,
                                          double Position, double &Min, double &Max) const
{
    const TLxAxisSpan span = Span(Extent);
    // The LogCycles switch is not consulted here, unlike in UsesLogCycles, so a caller gets a
    // cycle whenever the range allows one.
    if (!TLxAxisLogCycles::IsUsable(FScale.LogBase(), Min, Max))
        return span;
    // Min and Max are read as the range to divide and then overwritten with the cycle found, so a
    // caller must restore them before looking up another position in the full range.
    const TLxLogCycleSegment cycle = (CyclesOf(Min, Max).*Lookup)(span, IsReversed(), Position);
    Min = cycle.Minimum;
    Max = cycle.Maximum;
    return cycle.Span;
}

std::vector<TLxAxisSpan> TLxAxisMapping::ValueSpans(TLxPixelExtent Extent) const
{
    const double zmin = FScale.ZoomMinimum();
    const double zmax = FScale.ZoomMaximum();
    const TLxAxisSpan span = Span(Extent);
    if (zmin == zmax || !FScale.IsLogarithmic())
        return {span};
    // Collects the areas the way AxisToPixel would choose them, each with the flag telling whether
    // the positions are already applied. Three cycles with a two-sided type end up as six spans.
    std::vector<std::pair<TLxPixelExtent, bool>> areas;
    if (UsesLogCycles(zmin, zmax)) {
        for (const TLxLogCycleSegment &cycle : CyclesOf(zmin, zmax).Segments(span, IsReversed()))
            areas.push_back({CycleArea(cycle.Span), true});
    } else {
        areas.push_back({Extent, false});
    }
    const TLxLogarithmicType type = FScale.LogarithmicType();
    std::vector<TLxAxisSpan> spans;
    for (const auto &[area, positioned] : areas) {
        if (type == ltCompressRight || type == ltCompressLeft) {
            spans.push_back(WholeSpan(area, positioned));
            continue;
        }
        // First means first in the value direction of a plain axis, so on a vertical axis the half
        // with the higher pixels comes before the other. Callers cannot expect rising pixels.
        spans.push_back(HalfSpan(area, positioned, true));
        spans.push_back(HalfSpan(area, positioned, false));
    }
    return spans;
}

std::vector<TLxLogCycleSegment> TLxAxisMapping::LogCycleSegments(TLxPixelExtent Extent,
                                                                 double Min, double Max) const
{
    const TLxAxisSpan span = Span(Extent);
    if (!TLxAxisLogCycles::IsUsable(FScale.LogBase(), Min, Max))
        return {{span, Min, Max}};
    return CyclesOf(Min, Max).Segments(span, IsReversed());
}

} // namespace lx
