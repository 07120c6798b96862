#pragma once

#include "TLxChartGradient.h"
#include "TLxChartHeader.h"
#include "TLxChartLayer.h"
#include "TLxChartLegend.h"
#include "TLxChartPanel.h"

namespace gallery {

// A panel that shows its axes and charts on white, without the gradient, header, footer and
// legend a new panel has: for pages about axes and charts in small cells.
inline void ShowChartsAndAxesOnly(lx::TLxChartPanel *Panel, bool KeepLegend = false)
{
    Panel->SetColor(lx::clWhite);
    Panel->Background()->Brush()->SetColor(lx::clWhite);
    Panel->Gradient()->SetVisible(false);
    Panel->Header()->SetVisible(false);
    Panel->Footer()->SetVisible(false);
    Panel->Legend()->SetVisible(KeepLegend);
}

} // namespace gallery
