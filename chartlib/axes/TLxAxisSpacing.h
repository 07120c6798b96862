#pragma once

#include "LxChartlibExport.h"

// Label spacing of an axis: the nice step between labels and major grid lines, the values of
// the labels of a pass and the values of the grid's major and minor lines. Every pass yields
// a bounded number of values (LabelLimit), also for steps that are tiny against the range.

#include "LxChartEvents.h"
#include "TLxAxisMapping.h"

#include <functional>
#include <vector>

namespace lx {

using TLxFormatValueMethod = std::function<QString(double Value)>;

// The labels of one pass, from the top of the zoom range downwards.
struct LX_CHARTLIB_EXPORT TLxLabelRun
{
    double First = 0;          // the first label value (also when it is not shown)
    double MajorGridStart = 0; // what the grid keeps as its FMajorGridStart
    std::vector<double> Values;
};

// One line of an axis grid: its value, and whether it is a major line (one at a label).
struct LX_CHARTLIB_EXPORT TLxGridLine
{
    double Value = 0;
    bool Major = false;
};

class LX_CHARTLIB_EXPORT TLxAxisSpacing
{
public:
    // FormatValue gives the label text of a value (the axis's FormatValue).
    TLxAxisSpacing(const TLxAxisMapping &Mapping, TLxFormatValueMethod FormatValue);

    // The next nice step strictly above X: ..., 0.2, 0.5, 1, 2, 5, 10, 25, 50, 100, 250, ...
    // 0 for X <= 0, NaN or infinity.
    static double NewSpacing(double X);
    // However long an axis, a pass yields no more labels than this.
    static constexpr std::int64_t MaxLabelsPerPass = 16384;
    // The most labels a pass over Extent yields: 4 per pixel plus 2, at most MaxLabelsPerPass.
    static std::int64_t LabelLimit(TLxPixelExtent Extent);

    // The step, doubled until the label texts measured with TextDim keep MinSeparation pixels
    // apart; LabelIncrement when it is set.
    double GetMajorGridSpacing(double Step, double PixelStep, int HighPixel, int LowPixel,
                               double MinSeparation, const TGetTextDimMethod &TextDim) const;
    // The label spacing of the range Min..Max on Extent (the label pass's rectangle along the
    // axis). 1 when Max = Min; 0 (no labels) for a range that is not finite. The computed
    // step is held at Single precision where a Single can hold it and made whole from 1 up;
    // below 1 it is the next of 0.5, 0.25, 0.2, 0.1, 0.05, ... at or above it, and a whole
    // multiple of MinStepIncrement when one is set. MinStepIncrement is a floor and keeps its
    // own precision. At least as coarse as LabelLimit allows.
    double GetLabelSpacing(const TGetTextDimMethod &TextDim, TLxPixelExtent Extent, double Max,
                           double Min) const;

    // The label values of a pass with Spacing over the zoom range; none for an empty or
    // unusable zoom range or a spacing that is not positive.
    TLxLabelRun LabelValues(double Spacing, TLxPixelExtent Extent) const;
    // The grid's lines with Interval between RangeMin and RangeMax (the zoom range, or a
    // cycle's range): major lines inside the range and MinorTickCount minor lines after each
    // (fewer when more would exceed LabelLimit). The grid pass draws a minor line only where
    // its pixel lies inside its rectangle.
    std::vector<TLxGridLine> GridValues(double Interval, double MajorGridStart,
                                        int MinorTickCount, double RangeMin, double RangeMax,
                                        TLxPixelExtent Extent) const;

    // Spacing made coarse enough (a whole multiple) that Min..Max holds at most
    // LabelLimit(Extent) labels; 0 for a spacing that is not positive and finite.
    static double BoundedSpacing(double Spacing, double Min, double Max, TLxPixelExtent Extent);

private:
    // The highest multiple of Spacing at or (by a rounding error) just above ZoomMaximum.
    static double SnappedTop(double ZoomMaximum, double Spacing);
    int LabelWidth(const TGetTextDimMethod &TextDim, double Value) const;
    double GridStart(double Interval, double MajorGridStart) const;

    const TLxAxisMapping &FMapping;
    TLxFormatValueMethod FFormatValue;
};

} // namespace lx
