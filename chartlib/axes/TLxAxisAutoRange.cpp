#include "TLxAxisAutoRange.h"

#include <algorithm>
#include <cmath>

namespace lx {

// The style of a group is that of its first visible chart; a stacked group's later charts
// sit on the one before.
void TLxAxisAutoRange::PlaceInGroup(std::vector<TGroupEntry> &Groups,
                                    std::vector<TLxAxisChartSummary> &Charts, std::size_t Index)
{
    TLxAxisChartSummary &chart = Charts[Index];
    const auto entry = std::find_if(Groups.begin(), Groups.end(),
                                    [&](const TGroupEntry &e) { return e.Group == chart.Group; });
    if (entry == Groups.end()) {
        Groups.push_back({chart.Group, chart.GroupStyle, Index});
        return;
    }
    if (entry->Style != gsStacked && entry->Style != gsStacked100)
        return;
    const TLxAxisChartSummary &previous = Charts[entry->LastChart];
    chart.UseVerticalOffset = true;
    chart.OffsetVertical = previous.OffsetVertical + previous.AxisMaximum;
    entry->LastChart = Index;
}

double TLxAxisAutoRange::OffsetOf(const TLxAxisChartSummary &Chart, int Dimension)
{
    if (Chart.GroupDimension == Dimension && Chart.UseVerticalOffset
        && Chart.GroupStyle != gsStacked100)
        return Chart.OffsetVertical;
    return 0;
}

TLxAxisAutoRange::TRange TLxAxisAutoRange::Compute(const TLxAxisScale &Scale,
                                                   std::vector<TLxAxisChartSummary> &Charts)
{
    const bool autoMin = Scale.Options().Contains(axAutomaticMinimum);
    const bool autoMax = Scale.Options().Contains(axAutomaticMaximum);
    TRange range{autoMin ? 0 : Scale.Minimum(), autoMax ? 0 : Scale.Maximum()};
    std::vector<TGroupEntry> groups;
    bool first = true;
    for (std::size_t i = 0; i < Charts.size(); ++i) {
        if (!Charts[i].Visible)
            continue;
        if (Charts[i].GroupDimension == Scale.Dimension())
            PlaceInGroup(groups, Charts, i);
        const TLxAxisChartSummary &chart = Charts[i];
        const double offset = OffsetOf(chart, Scale.Dimension());
        const bool wasFirst = first;
        first = false;
        if (chart.IgnoreCaptions)
            continue;
        const double low = chart.AxisMinimum + offset;
        const double high = chart.AxisMaximum + offset;
        if (autoMin && !std::isnan(low))
            range.Minimum = wasFirst ? low : std::min(range.Minimum, low);
        if (autoMax && !std::isnan(high))
            range.Maximum = wasFirst ? high : std::max(range.Maximum, high);
    }
    return range;
}

void TLxAxisAutoRange::UpdateAxisValues(TLxAxisScale &Scale,
                                        std::vector<TLxAxisChartSummary> &Charts)
{
    const TRange range = Compute(Scale, Charts);
    Scale.ApplyAutomaticRange(range.Minimum, range.Maximum);
}

} // namespace lx
