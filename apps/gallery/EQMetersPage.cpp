#include "GalleryPage.h"
#include "GalleryTextPage.h"

#include "TLxChartAxis.h"
#include "TLxChartGradient.h"
#include "TLxChartHeader.h"
#include "TLxChartLegend.h"
#include "TLxChartPanel.h"
#include "TLxEQChart.h"

#include <QGridLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace lx;

namespace {

constexpr int Bands = 32;
// How far a peak falls in a frame, in percent of the range.
constexpr double PeakFall = 0.6;

// A spectrum analyser: 32 band meters driven 25 times a second by a timer, their peaks falling
// slowly after the levels; beside it, horizontal meters of two channels and the smooth and
// single-segment styles on the same signal.
class EQMetersPage : public gallery::GalleryTextPage
{
public:
    EQMetersPage()
        : GalleryTextPage(QStringLiteral(
            "Level meters, live: every frame the levels jump to a new reading; each peak "
            "(the thin line over a meter) follows its level up and falls back slowly. "
            "Right: stereo meters across, a smooth bar and single-segment meters."))
    {
        auto *content = new QWidget;
        auto *grid = new QGridLayout(content);
        grid->setContentsMargins(0, 0, 0, 0);
        FSpectrum = AddMeters(content, QStringLiteral("Spectrum, 32 bands"), Bands);
        FSpectrum->SetSubdivisions(30);
        FSpectrum->SetSpacing(30);
        FSpectrum->SetEQSizePct(80);
        FSpectrum->Parent()->BottomAxis()->SetLabelIncrement(4);
        FStereo = AddMeters(content, QStringLiteral("Stereo, across"), 2);
        FStereo->SetOrientation(boHorizontal);
        FStereo->SetSubdivisions(40);
        FStereo->SetSpacing(35);
        FStereo->SetEQSizePct(60);
        FStereo->SetEQOptions(FStereo->EQOptions() + eqoPartial);
        FStereo->Parent()->LeftAxis()->SetMinStepIncrement(1); // one label per channel
        FSmooth = AddMeters(content, QStringLiteral("Smooth"), 8);
        FSmooth->SetStyle(eqSmooth);
        FSingle = AddMeters(content, QStringLiteral("Single segment"), 8);
        FSingle->SetStyle(eqValue);
        FSingle->SetSubdivisions(12);
        grid->addWidget(FSpectrum->Parent(), 0, 0, 3, 1);
        grid->addWidget(FStereo->Parent(), 0, 1);
        grid->addWidget(FSmooth->Parent(), 1, 1);
        grid->addWidget(FSingle->Parent(), 2, 1);
        grid->setColumnStretch(0, 3);
        grid->setColumnStretch(1, 2);
        SetContent(content);
        for (int i = 0; i < 40; ++i)
            Step();
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] { Step(); });
        timer->start(40);
    }

private:
    TLxEQChart *AddMeters(QWidget *Content, const QString &Title, int Count)
    {
        auto *panel = Create<TLxChartPanel>(nullptr, Content);
        panel->Header()->SetText(Title);
        panel->Header()->Font()->SetColor(RGB(220, 230, 240));
        panel->Footer()->SetVisible(false);
        panel->Legend()->SetVisible(false);
        panel->Gradient()->SetStartColor(RGB(20, 24, 32));
        panel->Gradient()->SetEndColor(RGB(44, 52, 66));
        for (TLxChartAxis *axis : {panel->LeftAxis(), panel->BottomAxis()}) {
            axis->Labels()->Font()->SetColor(RGB(190, 200, 210));
            axis->SetFormat(QStringLiteral("0"));
        }
        auto *chart = Create<TLxEQChart>(panel);
        chart->SetOptions({coHideShadow});
        // Peaks blend from the bottom colour towards white as they rise.
        chart->SetColor(RGB(245, 245, 245));
        chart->SetMinColor(RGB(30, 210, 120));
        chart->SetMaxColor(RGB(255, 225, 40));
        for (int i = 0; i < Count; ++i)
            chart->Values()->Add(0);
        return chart;
    }

    // The reading of band Band: a slow spectrum shape that breathes, with noise on top.
    double Reading(int Band, int Count)
    {
        const double x = (Band + 0.5) / Count;
        const double shape = 70 * std::exp(-std::pow((x - 0.25) / 0.35, 2)) + 20 * (1 - x);
        const double breath = 0.75 + 0.25 * std::sin(FFrame * 0.07 + x * 5);
        return std::clamp(shape * breath + FNoise(FRandom) * 9, 0.0, 100.0);
    }

    static void Feed(TLxEQChart *Chart, const std::vector<double> &Levels)
    {
        Chart->BeginUpdate();
        for (int i = 0; i < Chart->Values()->Count(); ++i) {
            TLxEQChartValue *value = Chart->Values()->Items(i);
            const double level = Levels[size_t(i) % Levels.size()];
            const double fallen = value->High() - PeakFall;
            value->SetValue(level);
            value->SetHigh(std::max(level, fallen));
        }
        Chart->EndUpdate();
    }

    void Step()
    {
        ++FFrame;
        std::vector<double> levels(Bands);
        for (int i = 0; i < Bands; ++i)
            levels[size_t(i)] = Reading(i, Bands);
        Feed(FSpectrum, levels);
        Feed(FStereo, {levels[3] + 5, levels[5] + 2});
        std::vector<double> eight(8);
        for (int i = 0; i < 8; ++i)
            eight[size_t(i)] = levels[size_t(i * 4)];
        Feed(FSmooth, eight);
        Feed(FSingle, eight);
    }

    TLxEQChart *FSpectrum = nullptr;
    TLxEQChart *FStereo = nullptr;
    TLxEQChart *FSmooth = nullptr;
    TLxEQChart *FSingle = nullptr;
    int FFrame = 0;
    std::mt19937 FRandom{11};
    std::normal_distribution<double> FNoise{0, 1};
};

} // namespace

GALLERY_PAGE(EQMetersPage, "14-eq-meters", "EQ meters, live");
