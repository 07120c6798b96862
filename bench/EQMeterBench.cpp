// 64 level meters of 32 segments, as a spectrum analyser shows them, repainted at 800 x 600
// after new levels arrived: the whole panel (header, axes, grid, the meters with their peaks)
// through Draw as an export does, and the meters alone. A frame of 60 updates a second has
// 16.7 ms; the meters should take under 2 ms of it.
// Argument: 0 for the segment ramp, 1 for the smooth style.

#include "TCanvas.h"
#include "TLxChartAxis.h"
#include "TLxChartHeader.h"
#include "TLxChartLegend.h"
#include "TLxChartPanel.h"
#include "TLxEQChart.h"

#include "BenchPictures.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

using namespace lx;
using lxbench::Save;

namespace {

constexpr int Width = 800;
constexpr int Height = 600;
constexpr int Meters = 64;
constexpr int Segments = 32;

struct TMeterScene
{
    std::unique_ptr<TLxChartPanel> Panel = CreateUnique<TLxChartPanel>(nullptr);
    TLxEQChart *Chart = Create<TLxEQChart>(Panel.get());
    std::mt19937 Random{5};
    std::uniform_real_distribution<double> Level{0, 100};

    explicit TMeterScene(bool Smooth)
    {
        Panel->Header()->SetText(QStringLiteral("64 band meters"));
        Panel->Footer()->SetVisible(false);
        Panel->Legend()->SetVisible(false);
        Panel->resize(Width, Height);
        Chart->SetOptions({coHideShadow});
        Chart->SetSubdivisions(Segments);
        if (Smooth)
            Chart->SetStyle(eqSmooth);
        for (int i = 0; i < Meters; ++i)
            Chart->Values()->Add(Level(Random));
    }

    // New levels for every meter, their peaks falling a little, as a frame of a live view.
    void NextFrame()
    {
        Chart->BeginUpdate();
        for (int i = 0; i < Meters; ++i) {
            TLxEQChartValue *value = Chart->Values()->Items(i);
            const double fallen = value->High() - 0.5;
            value->SetValue(Level(Random));
            value->SetHigh(std::max(value->Value(), fallen));
        }
        Chart->EndUpdate();
    }
};

void DrawPanel(TLxChartPanel *Panel, QImage &Image)
{
    QPainter painter(&Image);
    TCanvas canvas(&painter);
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(Panel->Color());
    const TRect rect(0, 0, Image.width(), Image.height());
    canvas.FillRect(rect);
    Panel->Draw(&canvas, rect);
}

void BM_EQMetersPanel(benchmark::State &State)
{
    TMeterScene scene(State.range(0) != 0);
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        scene.NextFrame();
        DrawPanel(scene.Panel.get(), image);
    }
    Save(image, "eq-meters-panel", State);
}

// The meters alone, into the chart area the last panel drawing laid out.
void BM_EQMetersOnly(benchmark::State &State)
{
    TMeterScene scene(State.range(0) != 0);
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    DrawPanel(scene.Panel.get(), image);
    const TRect area = scene.Panel->ChartRect();
    long long fills = 0;
    for (auto _ : State) {
        scene.NextFrame();
        QPainter painter(&image);
        TCanvas canvas(&painter);
        scene.Chart->Draw(&canvas, area);
        fills = scene.Chart->SegmentFills();
    }
    State.counters["segment_fills"] = double(fills);
    Save(image, "eq-meters-only", State);
}

} // namespace

BENCHMARK(BM_EQMetersPanel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EQMetersOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
