// Costs of a chart on a panel at a million values: every Add reaches the chart, the panel and
// the axes, as in an application that appends measurements one by one.

#include "TLxChartAxis.h"
#include "TLxChartPanel.h"
#include "TLxChartValues.h"
#include "TLxCustomChart.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

using namespace lx;

namespace {

constexpr int Million = 1000000;

class XYValues : public TLxChartValues
{
public:
    explicit XYValues(TPersistent *Owner, const lx::TConstruction &Construction = {})
        : TLxChartValues(Owner, TLxChartValueClass::Of<TLxChartValue>(), Construction)
    { SetDimensionCount(2); }
};

class XYChart : public TLxCustomChart
{
public:
    using TLxCustomChart::TLxCustomChart;

protected:
    std::unique_ptr<TLxChartValues> CreateChartValues() override { return std::make_unique<XYValues>(this); }
};

// Range(0): 0 for a plain chart, 1 with the bottom axis zoomed (the visible index range then
// depends on the values).
void BM_AddOnAPanelChart(benchmark::State &state)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    if (state.range(0)) {
        panel->BottomAxis()->SetMinimum(0);
        panel->BottomAxis()->SetMaximum(2.0 * Million);
        panel->BottomAxis()->SetZoomMinimum(10);
        panel->BottomAxis()->SetZoomMaximum(20);
    }
    for (auto _ : state) {
        XYChart *chart = Create<XYChart>(panel.get());
        TLxChartValues *values = chart->Values();
        for (int i = 0; i < Million; ++i)
            values->Add({double(i), 1.5});
        benchmark::DoNotOptimize(chart->LastIndex());
        state.PauseTiming();
        delete chart;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Million);
}
BENCHMARK(BM_AddOnAPanelChart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SetValueOnAPanelChart(benchmark::State &state)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    XYChart *chart = Create<XYChart>(panel.get());
    TLxChartValues *values = chart->Values();
    values->BeginUpdate();
    for (int i = 0; i < Million; ++i)
        values->Add({double(i), 1.5});
    values->EndUpdate();
    double v = 0;
    for (auto _ : state)
    {
        v += 1;
        values->Items(int(v) % Million)->SetValue(1, v);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetValueOnAPanelChart);

} // namespace
