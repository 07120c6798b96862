#pragma once

// What the panel benchmarks share: fixed axis ranges, and drawing a whole panel into an image
// as an export does.

#include "TBrush.h"
#include "TCanvas.h"
#include "TLxChartAxis.h"
#include "TLxChartPanel.h"

#include <QImage>
#include <QPainter>

namespace lxbench {

inline void FixAxis(lx::TLxChartAxis *Axis, double Min, double Max)
{
    Axis->SetOptions(Axis->Options() - lx::axAutomaticMinimum - lx::axAutomaticMaximum);
    Axis->SetMaximum(Max);
    Axis->SetMinimum(Min);
}

// What an export does (RenderPanel), with the canvas's antialiasing chosen.
inline void DrawPanel(lx::TLxChartPanel *Panel, QImage &Image, bool Antialiasing)
{
    QPainter painter(&Image);
    lx::TCanvas canvas(&painter);
    canvas.SetAntialiasing(Antialiasing);
    canvas.Brush()->SetStyle(lx::bsSolid);
    canvas.Brush()->SetColor(Panel->Color());
    const lx::TRect rect(0, 0, Image.width(), Image.height());
    canvas.FillRect(rect);
    Panel->Draw(&canvas, rect);
}

} // namespace lxbench
