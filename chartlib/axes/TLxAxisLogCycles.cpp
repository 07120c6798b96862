#include "TLxAxisLogCycles.h"

#include "Exception.h"
#include "LxAxisMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lx {

namespace {

constexpr double LargestDouble = std::numeric_limits<double>::max();

// LogBase to the power E; whole powers are rounded as integers, and a power too large for a
// double is held as the largest double.
double CyclePower(int LogBase, long E)
{
    const double power = std::pow(double(LogBase), double(E));
    if (E < 0)
        return power;
    return std::min(std::nearbyint(power), LargestDouble);
}

double LogOf(int LogBase, double V)
{
    return std::log(V) / std::log(double(LogBase));
}

// The exponent of the largest power at or below V; the logarithm's rounding (ln 1000 / ln 10
// is just below 3) is corrected against the powers themselves.
long LowerExponent(int LogBase, double V)
{
    long e = long(std::floor(LogOf(LogBase, V)));
    const double above = CyclePower(LogBase, e + 1);
    if (above < LargestDouble && above <= V)
        ++e;
    else if (CyclePower(LogBase, e) > V)
        --e;
    return e;
}

// The exponent of the smallest power at or above V.
long UpperExponent(int LogBase, double V)
{
    long e = long(std::ceil(LogOf(LogBase, V)));
    if (CyclePower(LogBase, e - 1) >= V)
        --e;
    else if (CyclePower(LogBase, e) < V && CyclePower(LogBase, e) < LargestDouble)
        ++e;
    return e;
}

} // namespace

bool TLxAxisLogCycles::IsUsable(int LogBase, double Min, double Max)
{
    return LogBase > 1 && std::isfinite(Min) && std::isfinite(Max) && Min > 0 && Max > 0
           && Min <= Max;
}

TLogCycles TLxAxisLogCycles::Calc(int LogBase, double Min, double Max)
{
    if (!IsUsable(LogBase, Min, Max))
        throw Exception(QStringLiteral("Illegal Value entered for log cycles!"));
    const long low = LowerExponent(LogBase, Min);
    const long high = std::max(UpperExponent(LogBase, Max), low);
    const int n = int(high - low);
    TLogCycles cycles(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i)
        cycles[i] = {1, CyclePower(LogBase, low + i)};
    const auto share = [&](int i, double From, double To) {
        cycles[i].Percent = (To - From) / (cycles[i].Cycle - cycles[i - 1].Cycle);
    };
    if (n == 1) {
        share(1, Min, Max);
    } else if (n >= 2) {
        if (Max != cycles[n].Cycle)
            share(n, cycles[n - 1].Cycle, Max);
        if (Min != cycles[0].Cycle)
            share(1, Min, cycles[1].Cycle);
    }
    cycles[0].Percent = 0;
    return cycles;
}

TLxAxisLogCycles::TLxAxisLogCycles(int LogBase, double Min, double Max)
    : FLogBase(LogBase), FMin(Min), FMax(Max)
{
    if (!IsUsable(LogBase, Min, Max))
        return;
    FCycles = Calc(LogBase, Min, Max);
    for (int i = 1; i <= CycleCount(); ++i)
        FTotal += FCycles[i].Percent;
}

bool TLxAxisLogCycles::Matches(int LogBase, double Min, double Max) const
{
    return LogBase == FLogBase && Min == FMin && Max == FMax;
}

bool TLxAxisLogCycles::IsSingleSegment() const
{
    return CycleCount() <= 1 || !(FTotal > 0) || !std::isfinite(FTotal);
}

double TLxAxisLogCycles::CycleWidth(TLxAxisSpan Span, int Index) const
{
    return FCycles[Index].Percent / FTotal * Span.Size();
}

TLxLogCycleSegment TLxAxisLogCycles::WholeSpan(TLxAxisSpan Span) const
{
    return {Span, FMin, FMax};
}

TLxLogCycleSegment TLxAxisLogCycles::MakeSegment(TLxAxisSpan Span, bool Reversed, double From,
                                                 double To, int Index) const
{
    TLxAxisSpan span{AxisRound(From, Span.Lo), AxisRound(To, Span.Lo)};
    if (Reversed)
        span = {AxisMirror(span.Hi, Span.Lo, Span.Hi), AxisMirror(span.Lo, Span.Lo, Span.Hi)};
    const double minimum = Index == 1 ? FMin : FCycles[Index - 1].Cycle;
    const double maximum = Index == CycleCount() ? FMax : FCycles[Index].Cycle;
    return {span, minimum, maximum};
}

TLxLogCycleSegment TLxAxisLogCycles::SegmentOfValue(TLxAxisSpan Span, bool Reversed,
                                                    double Value) const
{
    if (IsSingleSegment())
        return WholeSpan(Span);
    const int n = CycleCount();
    double pos = double(Span.Lo);
    for (int i = 1; i < n; ++i) {
        const double width = CycleWidth(Span, i);
        if (!(Value > FCycles[i].Cycle))
            return MakeSegment(Span, Reversed, pos, pos + width, i);
        pos += width;
    }
    return MakeSegment(Span, Reversed, pos, pos + CycleWidth(Span, n), n);
}

TLxLogCycleSegment TLxAxisLogCycles::SegmentOfPixel(TLxAxisSpan Span, bool Reversed,
                                                    double Pixel) const
{
    if (IsSingleSegment())
        return WholeSpan(Span);
    if (Reversed)
        Pixel = double(Span.Lo + Span.Hi) - Pixel;
    const int n = CycleCount();
    double pos = double(Span.Lo);
    for (int i = 1; i < n; ++i) {
        const double width = CycleWidth(Span, i);
        if (pos + width >= Pixel)
            return MakeSegment(Span, Reversed, pos, pos + width, i);
        pos += width;
    }
    return MakeSegment(Span, Reversed, pos, pos + CycleWidth(Span, n), n);
}

std::vector<TLxLogCycleSegment> TLxAxisLogCycles::Segments(TLxAxisSpan Span, bool Reversed) const
{
    if (IsSingleSegment())
        return {WholeSpan(Span)};
    std::vector<TLxLogCycleSegment> segments;
    double pos = double(Span.Lo);
    for (int i = 1; i <= CycleCount(); ++i) {
        const double width = CycleWidth(Span, i);
        segments.push_back(MakeSegment(Span, Reversed, pos, pos + width, i));
        pos += width;
    }
    return segments;
}

} // namespace lx
