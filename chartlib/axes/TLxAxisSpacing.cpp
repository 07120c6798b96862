#include "TLxAxisSpacing.h"

#include "LxAxisMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lx {

namespace {

// Rounds of step doubling in GetMajorGridSpacing: 2^64 times the first step is far beyond
// any range the step was chosen for.
constexpr int MaxDoublingRounds = 64;
// Labels measured per round of GetMajorGridSpacing.
constexpr std::int64_t MaxMeasuredLabels = 65536;
// The share of a step by which a label value may miss the zoom range or the lattice and
// still count as on it.
constexpr double LatticeSlack = 1e-9;
// Multiples of the step up to this size are whole numbers held exactly in a double.
constexpr double LatticeLimit = 9007199254740992.0; // 2^53

// The value at Single precision when a Single can hold it; the double otherwise.
double AsSingle(double X)
{
    const double magnitude = std::fabs(X);
    if (magnitude > std::numeric_limits<float>::max()
        || magnitude < std::numeric_limits<float>::min())
        return X;
    return double(float(X));
}

// A step below 1 rounded up to the nice sequence 1, 2, 2.5, 5 times a power of ten, as the
// double nearest to that number (the double's tenth, not a Single's). The step may carry a
// Single's rounding error, which does not push it to the next number.
double NiceFraction(double Step)
{
    if (!(Step > 0) || !std::isfinite(Step))
        return Step;
    const double wanted = Step * (1 - 1e-6);
    const int exponent = int(std::floor(std::log10(Step)));
    for (int e = exponent; e <= exponent + 1; ++e) {
        const double power = std::pow(10.0, std::abs(e));
        for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
            const double nice = e < 0 && std::isfinite(power) ? mantissa / power
                                                              : mantissa * std::pow(10.0, e);
            if (nice >= wanted)
                return nice;
        }
    }
    return Step;
}

// A fractional step made a whole multiple of the least step, so that a least step of an hour
// keeps date-time labels on the hours; a step that is such a multiple already stays as it is.
double MultipleOfLeast(double Step, double Least)
{
    if (!(Least > 0) || !std::isfinite(Least) || Step <= Least)
        return std::max(Step, Least);
    const double times = Step / Least;
    const double whole = std::nearbyint(times);
    if (std::fabs(times - whole) <= 1e-9 * whole)
        return Step;
    return std::ceil(times) * Least;
}

bool IsFiniteRange(double Min, double Max)
{
    return std::isfinite(Min) && std::isfinite(Max) && std::isfinite(Max - Min);
}

} // namespace

TLxAxisSpacing::TLxAxisSpacing(const TLxAxisMapping &Mapping, TLxFormatValueMethod FormatValue)
    : FMapping(Mapping), FFormatValue(std::move(FormatValue))
{
}

// The same multiplications as stepping X up or down by tens and scaling the nice step back.
double TLxAxisSpacing::NewSpacing(double X)
{
    if (!(X > 0) || !std::isfinite(X))
        return 0;
    int tenthsUp = 0;
    int tensDown = 0;
    while (X < 1) {
        X *= 10;
        ++tenthsUp;
    }
    while (X >= 25) {
        X *= 0.1;
        ++tensDown;
    }
    double step = X < 2 ? 2 : X < 5 ? 5 : X < 10 ? 10 : 25;
    for (int i = 0; i < tenthsUp; ++i)
        step *= 0.1;
    for (int i = 0; i < tensDown; ++i)
        step *= 10;
    return step;
}

std::int64_t TLxAxisSpacing::LabelLimit(TLxPixelExtent Extent)
{
    return std::min<std::int64_t>(4 * std::abs(std::int64_t(Extent.Length)) + 2, MaxLabelsPerPass);
}

int TLxAxisSpacing::LabelWidth(const TGetTextDimMethod &TextDim, double Value) const
{
    if (!TextDim || !FFormatValue)
        return 0;
    return TextDim(FFormatValue(Value));
}

double TLxAxisSpacing::GetMajorGridSpacing(double Step, double PixelStep, int HighPixel,
                                           int LowPixel, double MinSeparation,
                                           const TGetTextDimMethod &TextDim) const
{
    const TLxAxisScale &scale = FMapping.Scale();
    if (scale.LabelIncrement() != 0)
        return scale.LabelIncrement();
    const std::int64_t measured =
        std::min<std::int64_t>(std::abs(std::int64_t(HighPixel) - LowPixel), MaxMeasuredLabels)
        + 2;
    for (int round = 0; round < MaxDoublingRounds; ++round) {
        const double gap = PixelStep + MinSeparation;
        const double advance = gap >= 1 ? gap : 1;
        double pos = HighPixel - PixelStep;
        double v = scale.Maximum() - Step;
        bool widened = false;
        for (std::int64_t i = 0; i < measured; ++i) {
            const int w = LabelWidth(TextDim, v);
            if (w > gap) {
                Step *= 2;
                PixelStep = w;
                widened = true;
                break;
            }
            v -= Step;
            pos -= advance;
            if (LowPixel >= pos)
                break;
        }
        if (!widened)
            break;
    }
    return Step;
}

double TLxAxisSpacing::GetLabelSpacing(const TGetTextDimMethod &TextDim, TLxPixelExtent Extent,
                                       double Max, double Min) const
{
    if (Max == Min)
        return 1;
    if (!IsFiniteRange(Min, Max))
        return 0;
    const TLxAxisScale &scale = FMapping.Scale();
    const int lowPixel = Extent.Start;
    const int highPixel = int(std::int64_t(Extent.Start) + Extent.Length);
    const double minSeparation =
        double(std::int64_t(Extent.Length) * scale.MinSeparationPct()) / 100;
    const double raw = std::pow(10.0, std::log10(std::fabs(Max - Min)) - 1);
    double step = NewSpacing(raw);
    const double pixelStep = AsSingle(std::fabs(
        double(FMapping.AxisToPixel(Max, Extent)) - FMapping.AxisToPixel(Max - step, Extent)));
    step = AsSingle(
        GetMajorGridSpacing(step, pixelStep, highPixel, lowPixel, minSeparation, TextDim));
    // A step of 1 and above is whole; below 1 it goes on down the nice sequence into
    // fractions, so that small ranges keep their labels. The least step is a floor and keeps
    // its own precision, because a Single-rounded fraction such as a twelfth of a day,
    // multiplied up to a date-time value, lands minutes away from the hour it stands for.
    const double least = scale.MinStepIncrement();
    const double spacing = step >= 1 ? std::max(std::trunc(step), least)
                                     : MultipleOfLeast(NiceFraction(step), least);
    return BoundedSpacing(spacing, Min, Max, Extent);
}

double TLxAxisSpacing::BoundedSpacing(double Spacing, double Min, double Max,
                                      TLxPixelExtent Extent)
{
    if (!(Spacing > 0) || !std::isfinite(Spacing))
        return 0;
    const double intervals = double(LabelLimit(Extent) - 1);
    const double count = std::fabs(Max - Min) / Spacing;
    if (!(count > intervals))
        return Spacing;
    const double factor = std::ceil(count / intervals);
    const double coarse = Spacing * factor;
    if (std::fabs(Max - Min) / coarse > intervals)
        return coarse * 2;
    return coarse;
}

double TLxAxisSpacing::SnappedTop(double ZoomMaximum, double Spacing)
{
    double multiple = std::trunc(ZoomMaximum / Spacing);
    if (std::fabs(multiple) >= LatticeLimit)
        return multiple * Spacing;
    // A quotient just below a whole number (1 / 0.2 giving 4.999...) still labels the top.
    if ((multiple + 1) * Spacing <= ZoomMaximum + Spacing * LatticeSlack)
        multiple += 1;
    return multiple * Spacing;
}

TLxLabelRun TLxAxisSpacing::LabelValues(double Spacing, TLxPixelExtent Extent) const
{
    const TLxAxisScale &scale = FMapping.Scale();
    const double zmin = scale.ZoomMinimum();
    const double zmax = scale.ZoomMaximum();
    TLxLabelRun run;
    if (!IsUsableAxisRange(zmin, zmax))
        return run;
    const double s = BoundedSpacing(Spacing, zmin, zmax, Extent);
    if (s == 0)
        return run;
    // Values a rounding error outside the zoom range still label its ends.
    const double slack = s * LatticeSlack;
    if (scale.SnapGrid()) {
        run.First = SnappedTop(zmax, s);
        run.MajorGridStart = run.First;
    } else {
        run.First = scale.Maximum();
        run.MajorGridStart = zmax;
    }
    if (run.First > zmax + slack)
        run.First -= std::ceil((run.First - zmax) / s) * s;
    for (int i = 0; i < 2 && run.First > zmax + slack; ++i)
        run.First -= s;
    if (!std::isfinite(run.First))
        return run;
    // On the snapped lattice each value is its own multiple of the step, so that errors do not
    // add up along the run and the zero label is exactly 0.
    const double top = std::nearbyint(run.First / s);
    const bool onLattice = scale.SnapGrid() && std::fabs(top) < LatticeLimit;
    const std::int64_t limit = LabelLimit(Extent);
    for (std::int64_t j = 0; j < limit; ++j) {
        const double v = onLattice ? (top - double(j)) * s : run.First - double(j) * s;
        if (v < zmin - slack)
            break;
        if (v <= zmax + slack && (run.Values.empty() || v != run.Values.back()))
            run.Values.push_back(v);
    }
    return run;
}

double TLxAxisSpacing::GridStart(double Interval, double MajorGridStart) const
{
    const TLxAxisScale &scale = FMapping.Scale();
    const double zmax = scale.ZoomMaximum();
    double start = MajorGridStart + Interval;
    if (!scale.SnapGrid()) {
        start = scale.Maximum();
        if (start > zmax)
            start -= std::ceil((start - zmax) / Interval) * Interval;
        for (int i = 0; i < 2 && start > zmax; ++i)
            start -= Interval;
    }
    if (zmax < scale.Maximum())
        start = std::min(start + Interval, scale.Maximum());
    return start;
}

std::vector<TLxGridLine> TLxAxisSpacing::GridValues(double Interval, double MajorGridStart,
                                                    int MinorTickCount, double RangeMin,
                                                    double RangeMax, TLxPixelExtent Extent) const
{
    std::vector<TLxGridLine> lines;
    if (!IsUsableAxisRange(RangeMin, RangeMax) || !std::isfinite(MajorGridStart))
        return lines;
    const double s = BoundedSpacing(Interval, RangeMin, RangeMax, Extent);
    if (s == 0)
        return lines;
    double start = GridStart(s, MajorGridStart);
    // A start far above the range (a log cycle below the labels' top) moves down on its own
    // lattice to within one step above the range.
    if (start > RangeMax + s)
        start -= std::floor((start - RangeMax) / s) * s;
    if (!std::isfinite(start))
        return lines;
    const std::int64_t limit = LabelLimit(Extent);
    std::vector<double> majors;
    for (std::int64_t j = 0; j < limit + 2; ++j) {
        const double v = start - double(j) * s;
        if (!(v >= RangeMin))
            break;
        majors.push_back(v);
    }
    const std::int64_t perMajor = limit / std::max<std::int64_t>(std::int64_t(majors.size()), 1);
    const std::int64_t minors =
        std::clamp<std::int64_t>(MinorTickCount, 0, std::max<std::int64_t>(perMajor - 1, 0));
    const double minorStep = s / double(minors + 1);
    for (const double v : majors) {
        if (v <= RangeMax)
            lines.push_back({v, true});
        for (std::int64_t k = 1; k <= minors; ++k)
            lines.push_back({v - double(k) * minorStep, false});
    }
    return lines;
}

} // namespace lx
