#include "TLxChartLegendCharts.h"

#include "TLxChartList.h"
#include "TLxChartValue.h"
#include "TLxChartValues.h"
#include "TLxCustomChart.h"

namespace lx {

TLxCustomChart *TLxChartLegendCharts::ChartAt(int Index) const
{
    const TLxChartList *charts = LegendChartList();
    return charts ? charts->Items(Index) : nullptr;
}

int TLxChartLegendCharts::LegendChartCount() const
{
    const TLxChartList *charts = LegendChartList();
    return charts ? charts->Count() : 0;
}

int TLxChartLegendCharts::LegendVisibleChartCount() const
{
    const TLxChartList *charts = LegendChartList();
    return charts ? charts->NumVisible() : 0;
}

TLxLegendChart TLxChartLegendCharts::LegendChart(int Index) const
{
    const TLxCustomChart *chart = ChartAt(Index);
    TLxLegendChart info;
    if (!chart)
        return info;
    info.Visible = chart->Visible();
    info.ShowInLegend = chart->Options().Contains(coShowInLegend);
    info.ColorEachPoint = chart->Options().Contains(coColorEachPoint);
    info.Caption = chart->Caption();
    info.Name = chart->Name();
    info.ClassName = chart->ClassName();
    info.Color = chart->Color();
    info.ValueCount = chart->Values()->Count();
    return info;
}

int TLxChartLegendCharts::LegendActiveChart() const
{
    const TLxChartList *charts = LegendChartList();
    const TLxCustomChart *active = charts ? charts->ActiveChart() : nullptr;
    return active ? charts->IndexOf(active) : -1;
}

TLxLegendValue TLxChartLegendCharts::LegendValue(int Chart, int Index) const
{
    const TLxChartValue *value = ChartAt(Chart)->Values()->Items(Index);
    return TLxLegendValue{value->Visible(), value->Color()};
}

QString TLxChartLegendCharts::LegendFormatValue(int Chart, int Index, TLxLegendTextStyle Style) const
{
    const TLxCustomChart *chart = ChartAt(Chart);
    return chart->FormatValue(chart->Values()->Items(Index), Style);
}

} // namespace lx
