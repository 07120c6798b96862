#include "GalleryPage.h"
#include "GalleryTextPage.h"

#include "TLxChartHeader.h"
#include "TLxChartPanel.h"
#include "TLxLineChart.h"

#include <cmath>

using namespace lx;

namespace {

// A chart to play with: zoom, pan and select with the mouse.
class InteractionPage : public gallery::GalleryTextPage
{
public:
    InteractionPage()
        : GalleryTextPage(QStringLiteral(
            "Drag a box with the left button to zoom (drag it from right to left to unzoom). "
            "Alt + left drag pans a zoomed chart. Ctrl + left drag toggles the selection of "
            "the values in the box; selected values turn the selection colour. Hold Shift to "
            "keep the chart area's proportions."))
    {
        auto *panel = Create<TLxChartPanel>(nullptr, this);
        SetContent(panel);
        panel->Header()->SetText(QStringLiteral("Zoom, pan and select"));
        panel->SetUserActions({cuaZoom, cuaPan, cuaSelection});
        for (int series = 0; series < 2; ++series) {
            auto *chart = Create<TLxLineChart>(panel);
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
};

} // namespace

GALLERY_PAGE(InteractionPage, "07-interaction", "Zoom, pan and select");
