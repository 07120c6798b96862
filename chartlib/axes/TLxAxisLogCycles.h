#pragma once

#include "LxChartlibExport.h"

// Log cycles: a logarithmic axis divided into one cycle per power of its base, each cycle
// taking a share of the axis proportional to the part of its power step that lies inside the
// range. This class computes the cycles of a range and lays them out on an axis span.

#include "LxChartConsts.h"
#include "TLxPixelExtent.h"

#include <vector>

namespace lx {

// One cycle laid out on an axis: its pixels and the value range mapped onto them.
struct LX_CHARTLIB_EXPORT TLxLogCycleSegment
{
    TLxAxisSpan Span;
    double Minimum = 0;
    double Maximum = 0;
};

class LX_CHARTLIB_EXPORT TLxAxisLogCycles
{
public:
    // The cycles of [Min, Max] with base LogBase: entry 0 holds the power of LogBase at or
    // below Min (Percent 0); entry i >= 1 stands for the values from entry i-1's Cycle to its
    // own Cycle, and its Percent is the share of that step inside [Min, Max]. Ranges below 1
    // get fractional powers. Raises the general Exception "Illegal Value entered for log cycles!"
    // unless 0 < Min <= Max, both finite, and LogBase > 1.
    static TLogCycles Calc(int LogBase, double Min, double Max);
    // True when Calc accepts the arguments.
    static bool IsUsable(int LogBase, double Min, double Max);

    // The cycles of [Min, Max]; none when the arguments are not usable.
    TLxAxisLogCycles(int LogBase, double Min, double Max);

    bool Matches(int LogBase, double Min, double Max) const;
    bool IsEmpty() const { return FCycles.empty(); }
    const TLogCycles &Cycles() const { return FCycles; }

    // Layout on Span: the cycles follow each other from Span.Lo towards Span.Hi, each as wide
    // as its share; when Reversed (a vertical axis that is not inverted, or an inverted
    // horizontal one) the layout is mirrored so that the cycles still follow the direction in
    // which the values grow. A range of a single cycle keeps the whole span; so does a layout
    // without cycles.
    TLxLogCycleSegment SegmentOfValue(TLxAxisSpan Span, bool Reversed, double Value) const;
    TLxLogCycleSegment SegmentOfPixel(TLxAxisSpan Span, bool Reversed, double Pixel) const;
    std::vector<TLxLogCycleSegment> Segments(TLxAxisSpan Span, bool Reversed) const;

private:
    int CycleCount() const { return int(FCycles.size()) - 1; }
    bool IsSingleSegment() const;
    double CycleWidth(TLxAxisSpan Span, int Index) const;
    TLxLogCycleSegment WholeSpan(TLxAxisSpan Span) const;
    TLxLogCycleSegment MakeSegment(TLxAxisSpan Span, bool Reversed, double From, double To,
                                   int Index) const;

    int FLogBase = 10;
    double FMin = 0;
    double FMax = 0;
    double FTotal = 0;
    TLogCycles FCycles;
};

} // namespace lx
