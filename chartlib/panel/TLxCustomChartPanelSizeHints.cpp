// The sizes the chart panel asks of a layout.

#include "LxChartMargins.h"
#include "TCanvas.h"
#include "TLxChartHeader.h"
#include "TLxChartLegend.h"
#include "TLxCustomChartPanel.h"
#include "TLxObjectRect.h"

#include <QImage>
#include <QtDebug>

#include <algorithm>
#include <exception>

namespace lx {

namespace {

constexpr QSize PreferredSize(400, 300);

} // namespace

QSize TLxCustomChartPanel::ChartAreaAt(const QSize &Size) const
{
    // Measuring sets only what the next paint measures again; it draws nothing.
    auto *self = const_cast<TLxCustomChartPanel *>(this);
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    TCanvas canvas(&scratch);
    TRect r = ModifyRectByMargins(TRect(0, 0, Size.width(), Size.height()), *FMargins, true);
    const int frame = FrameInset();
    r = TRect(r.Left + frame, r.Top + frame, r.Right - frame, r.Bottom - frame);
    if (FHeader->Visible())
        r.Top += FHeader->Height();
    if (FFooter->Visible())
        r.Bottom -= FFooter->Height();
    if (FLegend->Visible() && LegendHasLines() && !FLegend->Overlay())
        self->PlaceLegend(&canvas, r);
    const TRect area = self->MeasureAxes(&canvas, r);
    return QSize(area.Width(), area.Height());
}

QSize TLxCustomChartPanel::minimumSizeHint() const
{
    if (!FCharts) // not set up yet
        return MinimumChartArea;
    try {
        const QSize area = ChartAreaAt(PreferredSize);
        return (PreferredSize - area + MinimumChartArea).expandedTo(MinimumChartArea);
    } catch (const std::exception &Error) {
        qWarning("Chart panel measuring failed: %s", Error.what());
    } catch (...) {
        qWarning("Chart panel measuring failed");
    }
    return MinimumChartArea;
}

QSize TLxCustomChartPanel::sizeHint() const
{
    return PreferredSize.expandedTo(minimumSizeHint());
}

} // namespace lx
