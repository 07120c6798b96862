#include "GalleryPage.h"
#include "GalleryTextPage.h"

#include "TLxChartAxis.h"
#include "TLxChartHeader.h"
#include "TLxChartList.h"
#include "TLxChartPanel.h"
#include "TLxChartValue.h"
#include "TLxChartValues.h"
#include "TLxLineChart.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

using namespace lx;

namespace {

QString RangeText(const TLxChartAxis *Axis)
{
    return QStringLiteral("%1 to %2").arg(Axis->ZoomMinimum(), 0, 'g', 4).arg(Axis->ZoomMaximum(), 0, 'g', 4);
}

// A chart to play with: zoom, pan and select with the mouse and the wheel; the line below the
// chart shows what the panel's signals report.
class InteractionPage : public gallery::GalleryTextPage
{
public:
    InteractionPage()
        : GalleryTextPage(QStringLiteral(
            "Drag a box with the left button to zoom (drag it from right to left to unzoom). "
            "Alt + left drag pans a zoomed chart. Ctrl + left drag toggles the selection of "
            "the values in the box; selected values turn the selection colour. Hold Shift to "
            "keep the chart area's proportions. Escape cancels a drag and undoes its pan.\n"
            "Wheel zoom is switched on here (WheelZoom, off by default): the wheel zooms "
            "about the cursor, in the chart area both axes, over an axis that axis alone."))
    {
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *panel = Create<TLxChartPanel>(nullptr, content);
        FStatus = new QLabel(QStringLiteral("Zoom, pan, select or hover over a value: the panel's signals "
                                            "report here."),
                             content);
        layout->addWidget(panel, 1);
        layout->addWidget(FStatus);
        SetContent(content);
        panel->Header()->SetText(QStringLiteral("Zoom, pan and select"));
        panel->SetUserActions({cuaZoom, cuaPan, cuaSelection});
        panel->SetWheelZoom(true);
        AddCharts(panel);
        ReportSignals(panel);
    }

private:
    static void AddCharts(TLxChartPanel *Panel)
    {
        for (int series = 0; series < 2; ++series) {
            auto *chart = Create<TLxLineChart>(Panel);
            chart->SetCaption(series == 0 ? QStringLiteral("damped") : QStringLiteral("steady"));
            chart->SetOptions({coShowInLegend});
            chart->Pen()->SetColor(series == 0 ? RGB(200, 40, 40) : RGB(40, 110, 200));
            for (int i = 0; i <= 400; ++i) {
                const double x = i * 0.05;
                const double y = series == 0 ? 50 + 40 * std::exp(-x / 8) * std::sin(x * 2)
                                             : 50 + 15 * std::cos(x);
                chart->Values()->Add(x, y);
            }
        }
    }

    void ReportSignals(TLxChartPanel *Panel)
    {
        const auto showRanges = [this, Panel](const QString &What) {
            FStatus->setText(QStringLiteral("%1: x %2, y %3")
                                 .arg(What, RangeText(Panel->BottomAxis()), RangeText(Panel->LeftAxis())));
        };
        QObject::connect(Panel, &TLxCustomChartPanel::zoomed, FStatus,
                         [showRanges] { showRanges(QStringLiteral("zoomed")); });
        QObject::connect(Panel, &TLxCustomChartPanel::unzoomed, FStatus,
                         [showRanges] { showRanges(QStringLiteral("unzoomed")); });
        QObject::connect(Panel, &TLxCustomChartPanel::panned, FStatus,
                         [showRanges] { showRanges(QStringLiteral("panned")); });
        QObject::connect(Panel, &TLxCustomChartPanel::selectionChanged, FStatus, [this, Panel] {
            int selected = 0;
            for (const TLxCustomChart *chart : Panel->Charts()->GetEnumerator())
                selected += chart->Values()->SelCount();
            FStatus->setText(QStringLiteral("selectionChanged: %1 values selected").arg(selected));
        });
        QObject::connect(Panel, &TLxCustomChartPanel::hovered, FStatus,
                         [this](TLxCustomChart *Chart, TLxChartValue *Value) {
                             if (!Chart || !Value)
                                 return;
                             FStatus->setText(QStringLiteral("hovered: %1 at x %2, y %3")
                                                  .arg(Chart->Caption())
                                                  .arg(Value->GetValue(0), 0, 'g', 4)
                                                  .arg(Value->GetValue(1), 0, 'g', 4));
                         });
    }

    QLabel *FStatus = nullptr;
};

} // namespace

GALLERY_PAGE(InteractionPage, "07-interaction", "Zoom, pan and select");
