// Costs of chart values at a million items, and QCustomPlot's data container as the peer.

#include "ILxChartValuesOwner.h"
#include "TLx2DChartValues.h"
#include "TLxChartValue.h"
#include "TLxChartValues.h"

#include <benchmark/benchmark.h>

#ifdef LX_BENCH_QCUSTOMPLOT
#include <qcustomplot.h>
#endif

#include <cmath>
#include <fstream>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace lx;

namespace {

constexpr int Million = 1000000;

// An owner that is told everything and does nothing, as a chart would be before drawing.
class SilentChart : public TPersistent, public ILxChartValuesOwner
{
public:
    explicit SilentChart(const lx::TConstruction &Construction = {}) : TPersistent(Construction) { }
    void ChartValuesChanged(TLxChartValue *) override { }
    void ChartValueSelectionChanged(TLxChartValue *) override { }
    void ChartValueVisibleChanged(TLxChartValue *) override { }
    TColor NextValueColor() override { return clRed; }
    TChartOptions ChartOptions() const override { return {coColorEachPoint}; }
    TLxGroupStyle ChartGroupStyle() const override { return gsNone; }
};

class XYValues : public TLxChartValues
{
public:
    explicit XYValues(TPersistent *Owner, const lx::TConstruction &Construction = {})
        : TLxChartValues(Owner, TLxChartValueClass::Of<TLxChartValue>(), Construction)
    { SetDimensionCount(2); }
};

SilentChart &Chart()
{
    static SilentChart chart;
    return chart;
}

std::unique_ptr<XYValues> MakeValues(int N, bool Sorted = false)
{
    auto values = std::make_unique<XYValues>(&Chart());
    values->BeginUpdate();
    for (int i = 0; i < N; ++i)
        values->Add({double(i), double(i % 1000) * 0.5});
    values->EndUpdate();
    values->SetSorted(Sorted);
    return values;
}

long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

long PeakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}

// Range(0) values added per iteration: 10^4 stay in the caches, 10^6 do not.
void BM_AddOneByOne(benchmark::State &state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        XYValues values(&Chart());
        for (int i = 0; i < n; ++i)
            values.Add({double(i), 1.5});
        benchmark::DoNotOptimize(values.Count());
        state.PauseTiming();
        values.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AddOneByOne)->Arg(10000)->Arg(Million)->Unit(benchmark::kMillisecond);

void BM_AddInsideUpdate(benchmark::State &state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        XYValues values(&Chart());
        values.BeginUpdate();
        for (int i = 0; i < n; ++i)
            values.Add({double(i), 1.5});
        values.EndUpdate();
        benchmark::DoNotOptimize(values.Count());
        state.PauseTiming();
        values.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AddInsideUpdate)->Arg(10000)->Arg(Million)->Unit(benchmark::kMillisecond);

// Destroying a collection of 10^6 values (only the destruction is timed).
void BM_DestroyMillion(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<XYValues> values = MakeValues(Million);
        state.ResumeTiming();
        values.reset();
    }
    state.SetItemsProcessed(state.iterations() * Million);
}
BENCHMARK(BM_DestroyMillion)->Unit(benchmark::kMillisecond);

// Run alone (--benchmark_filter=BytesPerValue) for a clean peak figure.
void BM_BytesPerValue(benchmark::State &state)
{
    for (auto _ : state) {
        const long peakBefore = PeakResidentBytes();
        const long before = ResidentBytes();
        std::unique_ptr<XYValues> values = MakeValues(Million);
        const long after = ResidentBytes();
        const long peakAfter = PeakResidentBytes();
        state.counters["rss_per_value"] = double(after - before) / Million;
        state.counters["peak_rss_per_value"] = double(peakAfter - peakBefore) / Million;
        state.counters["sizeof_value"] = double(sizeof(TLxChartValue));
        state.counters["slot_bytes"] = double(sizeof(TLxChartValue) + 2 * sizeof(double));
    }
}
BENCHMARK(BM_BytesPerValue)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadThroughEnumerator(benchmark::State &state)
{
    std::unique_ptr<XYValues> values = MakeValues(Million);
    for (auto _ : state) {
        double sum = 0;
        for (TLxChartValue *value : values->GetEnumerator())
            sum += value->GetValue(0) + value->GetValue(1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Million);
}
BENCHMARK(BM_ReadThroughEnumerator)->Unit(benchmark::kMillisecond);

// One Add per iteration: on a collection at its limit of 10^5 (each Add drops the oldest),
// and on one without limit for comparison.
void BM_AddAtLimit(benchmark::State &state)
{
    std::unique_ptr<XYValues> values = MakeValues(100000);
    values->SetLimit(100000);
    double x = 0;
    for (auto _ : state)
        values->Add({x += 1, 1.5});
    state.SetItemsProcessed(state.iterations());
    state.counters["count"] = values->Count();
}
BENCHMARK(BM_AddAtLimit);

void BM_AddBelowLimit(benchmark::State &state)
{
    std::unique_ptr<XYValues> values = MakeValues(100000);
    double x = 0;
    for (auto _ : state)
        values->Add({x += 1, 1.5});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddBelowLimit);

// A sorted collection of 10^6: one item gets a new number and moves into place, then gets
// its old number back and moves back; both moves are timed (items_per_second counts moves).
// Range(0) is the distance the item moves (in items).
void BM_ResortOneChanged(benchmark::State &state)
{
    std::unique_ptr<XYValues> values = MakeValues(Million, true);
    const int distance = int(state.range(0));
    std::mt19937 random(1);
    std::uniform_int_distribution<int> pick(0, Million - 1 - distance);
    for (auto _ : state) {
        const int from = pick(random);
        TLxChartValue *item = values->Items(from);
        const double old = item->GetValue(0);
        // Just past the target: the item moves distance places towards the end, and back.
        item->SetValue(0, values->Items(from + distance)->GetValue(0) + 0.5);
        item->SetValue(0, old);
        benchmark::DoNotOptimize(item->Index());
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ResortOneChanged)->Arg(1)->Arg(1000)->Arg(Million / 3)->Unit(benchmark::kMicrosecond);

void BM_SummariesAfterChange(benchmark::State &state)
{
    std::unique_ptr<XYValues> values = MakeValues(Million);
    double v = 0;
    for (auto _ : state) {
        values->Items(12345)->SetValue(1, v += 1);
        benchmark::DoNotOptimize(values->MaxValue(1));
    }
}
BENCHMARK(BM_SummariesAfterChange)->Unit(benchmark::kMillisecond);
// The numbers of a sine with noise, as the bulk loads take them.
struct TSineColumns
{
    std::vector<double> X, Y;
    explicit TSineColumns(int N)
    {
        std::mt19937 random(1);
        std::uniform_real_distribution<double> noise(-0.1, 0.1);
        for (int i = 0; i < N; ++i) {
            X.push_back(double(i));
            Y.push_back(std::sin(i * 0.001) + noise(random));
        }
    }
};

void BM_BulkSetXY(benchmark::State &state)
{
    const TSineColumns columns(int(state.range(0)));
    for (auto _ : state) {
        TLx2DChartValues values(&Chart());
        values.SetXY(columns.X, columns.Y);
        benchmark::DoNotOptimize(values.Count());
        state.PauseTiming();
        values.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BulkSetXY)->Arg(10000)->Arg(Million)->Unit(benchmark::kMillisecond);

#ifdef LX_BENCH_QCUSTOMPLOT
void BM_QCustomPlotSetData(benchmark::State &state)
{
    const TSineColumns columns(int(state.range(0)));
    const QVector<double> x(columns.X.begin(), columns.X.end());
    const QVector<double> y(columns.Y.begin(), columns.Y.end());
    for (auto _ : state) {
        QCPGraphDataContainer data;
        QVector<QCPGraphData> points(x.size());
        for (int i = 0; i < x.size(); ++i)
            points[i] = QCPGraphData(x[i], y[i]);
        data.set(points, true);
        benchmark::DoNotOptimize(data.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QCustomPlotSetData)->Arg(10000)->Arg(Million)->Unit(benchmark::kMillisecond);

void BM_QCustomPlotAppend(benchmark::State &state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        QCPGraphDataContainer data;
        for (int i = 0; i < n; ++i)
            data.add(QCPGraphData(double(i), 1.5));
        benchmark::DoNotOptimize(data.size());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_QCustomPlotAppend)->Arg(10000)->Arg(Million)->Unit(benchmark::kMillisecond);

void BM_QCustomPlotBytesPerPoint(benchmark::State &state)
{
    for (auto _ : state) {
        const long before = ResidentBytes();
        auto data = std::make_unique<QCPGraphDataContainer>();
        for (int i = 0; i < Million; ++i)
            data->add(QCPGraphData(double(i), 1.5));
        state.counters["rss_per_point"] = double(ResidentBytes() - before) / Million;
    }
}
BENCHMARK(BM_QCustomPlotBytesPerPoint)->Iterations(1)->Unit(benchmark::kMillisecond);
#endif

} // namespace

BENCHMARK_MAIN();
