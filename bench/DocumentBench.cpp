// Documents at scale: a panel of many charts saved, loaded and freed, and a line chart of a
// million points written as SVG.

#include "JsonStreaming.h"
#include "LxChartExport.h"
#include "LxCharts.h"
#include "RandomWalk.h"
#include "TLxChartList.h"
#include "TLxChartPanel.h"

#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

using namespace lx;

namespace {

// A document of a panel of Count line charts of three values each, as a panel saves it (a
// chart saved once, its caption and numbers varied), written without making the charts.
QByteArray ManyChartsDocument(int Count)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxLineChart>(panel.get());
    for (int j = 0; j < 3; ++j)
        chart->Values()->Add({double(j), double(j)});
    QJsonObject document = SaveToJsonObject(*panel);
    const QJsonObject model = document.value(QStringLiteral("Charts")).toArray().at(0).toObject();
    QJsonArray charts;
    for (int i = 0; i < Count; ++i) {
        QJsonObject one = model;
        one.insert(QStringLiteral("Caption"), QStringLiteral("Chart %1").arg(i));
        QJsonArray items;
        for (int j = 0; j < 3; ++j)
            items.append(QJsonObject{{QStringLiteral("Numbers"), QJsonArray{j, i + j}}});
        QJsonObject values = one.value(QStringLiteral("Values")).toObject();
        values.insert(QStringLiteral("Items"), items);
        one.insert(QStringLiteral("Values"), values);
        charts.append(one);
    }
    document.insert(QStringLiteral("Charts"), charts);
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

void BM_LoadAndFreeManyCharts(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QByteArray document = ManyChartsDocument(count);
    for (auto _ : state) {
        auto panel = CreateUnique<TLxChartPanel>(nullptr);
        LoadFromJson(*panel, document);
        benchmark::DoNotOptimize(panel->Charts()->Count());
        panel.reset();
    }
    state.counters["charts"] = count;
}
BENCHMARK(BM_LoadAndFreeManyCharts)->Arg(2500)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_SaveManyCharts(benchmark::State &state)
{
    const int count = int(state.range(0));
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    LoadFromJson(*panel, ManyChartsDocument(count));
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveToJson(*panel).size());
    state.counters["charts"] = count;
}
BENCHMARK(BM_SaveManyCharts)->Arg(2500)->Arg(20000)->Unit(benchmark::kMillisecond);

// A line chart of N random-walk points on a 800 x 600 panel, written as SVG; the size of the
// document is reported. Range(1): 1 for one colour for the whole line, 0 for the default
// colour per value.
void BM_LineChartToSvg(benchmark::State &state)
{
    const int n = int(state.range(0));
    const lxbench::TWalk &walk = lxbench::Walk(n);
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    auto *chart = Create<TLxLineChart>(panel.get());
    if (state.range(1) == 1)
        chart->SetOptions({coShowInLegend});
    for (int i = 0; i < n; ++i)
        chart->Values()->Add({walk.X[size_t(i)], walk.Y[size_t(i)]});
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = PanelToSvg(panel.get(), QSize(800, 600)).size();
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_LineChartToSvg)
    ->Args({1000, 0})
    ->Args({1000000, 0})
    ->Args({1000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
