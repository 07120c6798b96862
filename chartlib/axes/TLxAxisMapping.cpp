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
    const std::int64_t lo = AxisRound(size * FScale.StartPosition() / 100.0);
    const std::int64_t hi = AxisRound(size * FScale.EndPosition() / 100.0);
    return {Extent.Start + lo, Extent.Start + hi};
}

double TLxAxisMapping::LogShape(double F)
{
    return std::log(1 + 10 * F) / Ln11;
}

double TLxAxisMapping::InverseLogShape(double T)
{
    return (std::pow(11.0, T) - 1) / 10;
}

// Vertical axes show larger values higher on the screen; axInverted turns the direction.
bool TLxAxisMapping::IsReversed() const
{
    return FScale.IsVertical() != FScale.IsInverted();
}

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
    if (zmin == zmax || !FScale.IsLogarithmic())
        return LinearAxisToPixel(Value, span);
    if (!UsesLogCycles(zmin, zmax))
        return ShapedAxisToPixel(Value, span, zmin, zmax);
    const TLxLogCycleSegment cycle = CyclesOf(zmin, zmax).SegmentOfValue(span, IsReversed(), Value);
    return ShapedAxisToPixel(Value, cycle.Span, cycle.Minimum, cycle.Maximum);
}

double TLxAxisMapping::PixelToAxis(int Pixel, TLxPixelExtent Extent, bool UseFullRange) const
{
    const TLxAxisSpan span = Span(Extent);
    const double min = UseFullRange ? FScale.Minimum() : FScale.ZoomMinimum();
    const double max = UseFullRange ? FScale.Maximum() : FScale.ZoomMaximum();
    if (min == max || !FScale.IsLogarithmic())
        return LinearPixelToAxis(Pixel, span, min, max);
    if (!UsesLogCycles(min, max))
        return ShapedPixelToAxis(Pixel, span, min, max);
    const TLxLogCycleSegment cycle = CyclesOf(min, max).SegmentOfPixel(span, IsReversed(), Pixel);
    return ShapedPixelToAxis(Pixel, cycle.Span, cycle.Minimum, cycle.Maximum);
}

double TLxAxisMapping::UnboundPixelToAxis(int Pixels, TLxPixelExtent Extent) const
{
    const double size = Span(Extent).Size();
    if (size == 0)
        return 0;
    const double share = Pixels / size;
    const double delta = share * (FScale.ZoomMaximum() - FScale.ZoomMinimum());
    if (std::isfinite(delta))
        return delta;
    return share * FScale.ZoomMaximum() - share * FScale.ZoomMinimum();
}

// An empty zoom range leaves the division out: the offset alone places the value.
int TLxAxisMapping::LinearAxisToPixel(double Value, TLxAxisSpan Span) const
{
    const double zmin = FScale.ZoomMinimum();
    const double zmax = FScale.ZoomMaximum();
    const double share = zmin == zmax ? Value - zmin : AxisFraction(Value, zmin, zmax);
    const std::int64_t p = AxisRound(share * Span.Size() + double(Span.Lo), Span.Lo);
    return AxisPixel(Mirrored(p, Span));
}

double TLxAxisMapping::LinearPixelToAxis(int Pixel, TLxAxisSpan Span, double Min, double Max) const
{
    double p = Pixel;
    if (FScale.IsInverted())
        p = double(Span.Lo + Span.Hi) - p;
    // The ends are given as they are: reflected, Min + Max - Min need not be Max.
    const bool reflected = FScale.IsVertical();
    if (p <= double(Span.Lo))
        return reflected ? Max : Min;
    if (p >= double(Span.Hi))
        return reflected ? Min : Max;
    const double r = AxisLerp(Min, Max, (p - double(Span.Lo)) / Span.Size());
    return reflected ? AxisReflect(r, Min, Max) : r;
}

int TLxAxisMapping::ShapedAxisToPixel(double Value, TLxAxisSpan Span, double Min, double Max) const
{
    const TLxLogarithmicType type = FScale.LogarithmicType();
    if (type == ltCompressRight || type == ltCompressLeft)
        return LogAxisToPixel(type, Value, Span, Min, Max, false);
    const double mid = AxisMidpoint(Min, Max);
    const bool inverted = FScale.IsInverted();
    if (Value > mid)
        return LogAxisToPixel(LogTypeParts[type].Right, Value, HalfSpan(Span, inverted), mid, Max,
                              false);
    return LogAxisToPixel(LogTypeParts[type].Left, Value, HalfSpan(Span, !inverted), Min, mid,
                          false);
}

// The half is found by the pixel's place in the span; which range it shows follows from the
// half's place in the value direction, as ShapedAxisToPixel chose it.
double TLxAxisMapping::ShapedPixelToAxis(int Pixel, TLxAxisSpan Span, double Min, double Max) const
{
    const TLxLogarithmicType type = FScale.LogarithmicType();
    if (type == ltCompressRight || type == ltCompressLeft)
        return LogPixelToAxis(type, Pixel, Span, Min, Max);
    const bool secondPixels = Pixel > double(Span.Lo) + Span.Size() / 2;
    const bool first = FScale.IsHorizontal() ? !secondPixels : secondPixels;
    const TLxAxisSpan half = HalfSpan(Span, first);
    const double mid = AxisMidpoint(Min, Max);
    if (first == FScale.IsInverted())
        return LogPixelToAxis(LogTypeParts[type].Right, Pixel, half, mid, Max);
    return LogPixelToAxis(LogTypeParts[type].Left, Pixel, half, Min, mid);
}

int TLxAxisMapping::LogAxisToPixel(TLxLogarithmicType LogType, double Value, TLxAxisSpan Span,
                                   double Min, double Max, bool Raw) const
{
    if (Min == Max)
        return AxisPixel(Span.Hi);
    const bool left = LogType == ltCompressLeft;
    if (left)
        Value = AxisReflect(Value, Min, Max);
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
    const int half = Extent.Length / 2;
    const TLxPixelExtent lowerPixels{Extent.Start, half};
    const TLxPixelExtent upperPixels{Extent.Start + half, Extent.Length - half};
    if (FScale.IsHorizontal())
        return First ? lowerPixels : upperPixels;
    return First ? upperPixels : lowerPixels;
}

TLxAxisSpan TLxAxisMapping::HalfSpan(TLxAxisSpan Span, bool First) const
{
    const std::int64_t middle = Span.Lo + (Span.Hi - Span.Lo) / 2;
    const TLxAxisSpan lowerPixels{Span.Lo, middle};
    const TLxAxisSpan upperPixels{middle, Span.Hi};
    if (FScale.IsHorizontal())
        return First ? lowerPixels : upperPixels;
    return First ? upperPixels : lowerPixels;
}

TLogCycles TLxAxisMapping::CalcLogCycles(double Min, double Max) const
{
    return TLxAxisLogCycles::Calc(FScale.LogBase(), Min, Max);
}

bool TLxAxisMapping::UsesLogCycles(double Min, double Max) const
{
    return FScale.LogCycles() && TLxAxisLogCycles::IsUsable(FScale.LogBase(), Min, Max);
}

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
    if (!TLxAxisLogCycles::IsUsable(FScale.LogBase(), Min, Max))
        return span;
    const TLxLogCycleSegment cycle = (CyclesOf(Min, Max).*Lookup)(span, IsReversed(), Position);
    Min = cycle.Minimum;
    Max = cycle.Maximum;
    return cycle.Span;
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
