#pragma once

#include "LxChartlibExport.h"

// The automatic range of an axis: the ends taken from the value summaries of its visible
// charts, with the charts of stacked groups placed on top of each other on the way.

#include "TLxAxisScale.h"

#include <vector>

namespace lx {

// What the automatic range needs of one chart of the axis, in the axis's chart list order.
// The stacking pass writes UseVerticalOffset and OffsetVertical back; the axis copies them
// to the chart (coUseVerticalOffset in its Options, its OffsetVertical).
struct LX_CHARTLIB_EXPORT TLxAxisChartSummary
{
    bool Visible = true;
    int GroupDimension = 1;
    int Group = 0;
    TLxGroupStyle GroupStyle = gsNone;
    bool IgnoreCaptions = false; // ahIgnoreCaptions in the chart's axes hints
    double AxisMinimum = 0;      // the values' GetAxisMinimum(Dimension)
    double AxisMaximum = 0;      // the values' GetAxisMaximum(Dimension)
    bool UseVerticalOffset = false;
    double OffsetVertical = 0;
};

class LX_CHARTLIB_EXPORT TLxAxisAutoRange
{
public:
    // The two ends that Compute finds.
    struct TRange
    {
        double Minimum = 0;
        double Maximum = 0;
    };

    // Places the stacked groups of Charts and returns the range their values span: for each
    // automatic end of Scale its computed value, for the other end Scale's own. NaN
    // summaries contribute nothing.
    static TRange Compute(const TLxAxisScale &Scale, std::vector<TLxAxisChartSummary> &Charts);

    // Compute, then Scale.ApplyAutomaticRange (zoom range, Zooming, NeedAxisUpdate cleared).
    // No change notification; the axis then runs its UpdateChartAxisInfo.
    static void UpdateAxisValues(TLxAxisScale &Scale, std::vector<TLxAxisChartSummary> &Charts);

private:
    struct TGroupEntry
    {
        int Group = 0;
        TLxGroupStyle Style = gsNone;
        std::size_t LastChart = 0;
    };
    static void PlaceInGroup(std::vector<TGroupEntry> &Groups,
                             std::vector<TLxAxisChartSummary> &Charts, std::size_t Index);
    static double OffsetOf(const TLxAxisChartSummary &Chart, int Dimension);
};

} // namespace lx
