#include "TLxSubChartAxisOwner.h"

#include "TLxChartAxis.h"
#include "TLxChartValues.h"
#include "TLxCustomChart.h"

namespace lx {

std::vector<TLxAxisChartSummary> TLxSubChartAxisOwner::AxisCharts(const TLxChartAxis &Axis) const
{
    if (!FChart)
        return {};
    TLxAxisChartSummary summary;
    summary.Visible = FChart->Visible();
    summary.GroupDimension = FChart->GetGroupDimension();
    summary.Group = FChart->Group();
    summary.GroupStyle = FChart->GroupStyle();
    summary.IgnoreCaptions = FChart->AxesHints().Contains(ahIgnoreCaptions);
    summary.AxisMinimum = FChart->Values()->GetAxisMinimum(Axis.Dimension());
    summary.AxisMaximum = FChart->Values()->GetAxisMaximum(Axis.Dimension());
    summary.UseVerticalOffset = FChart->Options().Contains(coUseVerticalOffset);
    summary.OffsetVertical = FChart->OffsetVertical();
    return {summary};
}

void TLxSubChartAxisOwner::AxisChartsStacked(TLxChartAxis &, const std::vector<TLxAxisChartSummary> &Charts)
{
    if (FChart && !Charts.empty())
        FChart->SetStacking(Charts.front().UseVerticalOffset, Charts.front().OffsetVertical);
}

void TLxSubChartAxisOwner::UpdateChartAxisInfo(TLxChartAxis &Axis)
{
    if (FChart)
        FChart->UpdateAxisInfo(&Axis);
}

TLxAxisActiveChart TLxSubChartAxisOwner::AxisActiveChart(const TLxChartAxis &Axis) const
{
    TLxAxisActiveChart result;
    if (!FChart)
        return result;
    const TLxChartValues *values = FChart->Values();
    result.Exists = true;
    result.IgnoreCaptions = FChart->AxesHints().Contains(ahIgnoreCaptions);
    result.SortByDimension = FChart->ValuesInOrder() ? values->SortByDimension() : -1;
    result.Count = values->Count();
    result.DimensionCount = values->DimensionCount();
    result.HasCaptions = values->HasCaptions();
    const int dim = Axis.Dimension();
    result.DateTime = dim >= 0 && dim < 8 && (values->DateTimeAxes() & (1u << dim)) != 0;
    return result;
}

double TLxSubChartAxisOwner::AxisValueNumber(const TLxChartAxis &, int Index, int Dimension) const
{
    if (!FChart || Index < 0 || Index >= FChart->Values()->Count())
        return 0;
    const TLxChartValue *value = FChart->Values()->Items(Index);
    return Dimension >= 0 && Dimension < value->ValueCount() ? value->GetValue(Dimension) : double(Index);
}

QString TLxSubChartAxisOwner::AxisValueCaption(const TLxChartAxis &, int Index) const
{
    if (!FChart || Index < 0 || Index >= FChart->Values()->Count())
        return QString();
    return FChart->Values()->Items(Index)->Caption();
}

} // namespace lx
