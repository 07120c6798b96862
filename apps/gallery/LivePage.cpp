#include "GalleryPage.h"
#include "GalleryTextPage.h"

#include "TLxChartAxis.h"
#include "TLxChartHeader.h"
#include "TLxChartLegend.h"
#include "TLxChartPanel.h"
#include "TLxLineChart.h"
#include "TLxAreaChart.h"

#include <QTimer>

#include <cmath>
#include <random>

using namespace lx;

namespace {

constexpr int Window = 2000;

// A scope: values stream in at 25 frames a second into charts with a Limit, so the oldest
// values drop out at the left as new ones arrive at the right.
class LivePage : public gallery::GalleryTextPage
{
public:
    LivePage()
        : GalleryTextPage(QStringLiteral(
            "A live scope: 40 new values a frame into charts limited to %1 values each. "
            "The bottom axis follows the newest values.").arg(Window))
    {
        FPanel = Create<TLxChartPanel>(nullptr, this);
        SetContent(FPanel);
        FPanel->Header()->SetText(QStringLiteral("Live signal"));
        FPanel->Legend()->SetAlign(laBottom);
        // the area first, so that the line is drawn over it
        FEnvelope = AddChart<TLxAreaChart>(QStringLiteral("envelope"), RGB(170, 210, 240));
        FSignal = AddChart<TLxLineChart>(QStringLiteral("signal"), RGB(30, 90, 200));
        TLxChartAxis *left = FPanel->LeftAxis();
        left->SetOptions(left->Options() - axAutomaticMinimum - axAutomaticMaximum);
        left->SetMaximum(3);
        left->SetMinimum(-3);
        left->SetMinStepIncrement(0.5);
        for (int i = 0; i < Window; ++i)
            Step();
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            for (int i = 0; i < 40; ++i)
                Step();
        });
        timer->start(40);
    }

private:
    template<class TChart>
    TChart *AddChart(const QString &Caption, TColor Colour)
    {
        auto *chart = Create<TChart>(FPanel);
        chart->SetCaption(Caption);
        chart->SetOptions({coShowInLegend});
        chart->Pen()->SetColor(Colour);
        chart->Brush()->SetColor(Colour);
        chart->Values()->SetLimit(Window);
        return chart;
    }

    void Step()
    {
        const double t = FTime++ * 0.01;
        const double envelope = 1.2 + 0.8 * std::sin(t * 0.3);
        const double signal = envelope * std::sin(t * 4) + FNoise(FRandom) * 0.15;
        FEnvelope->Values()->Add(t, envelope);
        FSignal->Values()->Add(t, signal);
    }

    TLxChartPanel *FPanel = nullptr;
    TLxLineChart *FSignal = nullptr;
    TLxAreaChart *FEnvelope = nullptr;
    long FTime = 0;
    std::mt19937 FRandom{7};
    std::normal_distribution<double> FNoise{0, 1};
};

} // namespace

GALLERY_PAGE(LivePage, "06-live", "Live values");
