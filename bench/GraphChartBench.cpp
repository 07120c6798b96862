// A graph chart of 10 000 nodes and 20 000 links: laying it out (Arrange, through a change of orientation) and drawing the
// whole panel into an 800 x 600 image, as an export does. Nodes fall on 100 levels of 100;
// every node links to two nodes of the next level.

#include "LxGraphCharts.h"
#include "TLxChartPanel.h"

#include "BenchPanels.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

using namespace lx;

namespace {

constexpr int Width = 800;
constexpr int Height = 600;
constexpr int Levels = 100;
constexpr int NodesPerLevel = 100;

void FillGraph(TLxGraphChart *Chart)
{
    TLxGraphChartValues *values = Chart->Values();
    values->BeginUpdate();
    values->Clear();
    for (int level = 0; level < Levels; ++level)
        for (int k = 0; k < NodesPerLevel; ++k)
            values->Add(level, QString());
    for (int level = 0; level + 1 < Levels; ++level)
        for (int k = 0; k < NodesPerLevel; ++k) {
            TLxGraphChartLinks *links = values->Items(level * NodesPerLevel + k)->Links();
            for (int step : {0, 37})
                links->Add()->SetValue(values->Items((level + 1) * NodesPerLevel + (k + step) % NodesPerLevel));
        }
    // The last level links back up: 20 000 links in all, and cycles.
    for (int k = 0; k < NodesPerLevel; ++k) {
        TLxGraphChartLinks *links = values->Items((Levels - 1) * NodesPerLevel + k)->Links();
        for (int step : {0, 37})
            links->Add()->SetValue(values->Items((k + step) % NodesPerLevel));
    }
    values->EndUpdate();
}

struct TGraphScene
{
    std::unique_ptr<TLxChartPanel> Panel = CreateUnique<TLxChartPanel>(nullptr);
    TLxGraphChart *Chart = Create<TLxGraphChart>(Panel.get());
    QImage Image{Width, Height, QImage::Format_RGB32};

    TGraphScene() { FillGraph(Chart); }
};

void BM_GraphArrangeAndDraw(benchmark::State &State)
{
    TGraphScene scene;
    int links = 0;
    for (int i = 0; i < scene.Chart->Values()->Count(); ++i)
        links += scene.Chart->Values()->Items(i)->Links()->Count();
    for (auto _ : State) {
        // A change of orientation moves every node: the layout runs in full each time.
        scene.Chart->SetOrientation(scene.Chart->Orientation() == coTopDown ? coBottomUp : coTopDown);
        lxbench::DrawPanel(scene.Panel.get(), scene.Image, false);
        benchmark::ClobberMemory();
    }
    State.counters["nodes"] = scene.Chart->Values()->Count();
    State.counters["links"] = links;
}
BENCHMARK(BM_GraphArrangeAndDraw)->Unit(benchmark::kMillisecond);

void BM_GraphArrange(benchmark::State &State)
{
    TGraphScene scene;
    for (auto _ : State) {
        scene.Chart->SetOrientation(scene.Chart->Orientation() == coTopDown ? coBottomUp : coTopDown);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GraphArrange)->Unit(benchmark::kMillisecond);

} // namespace
