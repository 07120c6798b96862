#pragma once

// A bar chart that records the bars and labels it draws, on a panel with fixed axes.

#include "LineChartTestSupport.h"
#include "LxCharts.h"
#include "TBrush.h"

#include <vector>

namespace lx::test {

class TRecordingBarChart : public TLxBarChart
{
    Q_OBJECT
public:
    using TLxBarChart::TLxBarChart;

    struct TBar
    {
        TRect Rect;
        int Index;
        TColor Brush;
    };
    void DrawBar(TCanvas *Canvas, const TRect &Rect, const TLxBarChartValue *Value) override
    {
        Bars.push_back({Rect, Value ? Value->Index() : -1, Canvas->Brush()->Color()});
        TLxBarChart::DrawBar(Canvas, Rect, Value);
    }
    using TLxBarChart::DrawLabel;
    void DrawLabel(TCanvas *Canvas, const TLxChartValue *Value, int X, int Y) override
    {
        Labels.push_back({X, Y});
        TLxBarChart::DrawLabel(Canvas, Value, X, Y);
    }
    std::vector<TBar> Bars;
    std::vector<TPoint> Labels;
};

using TBarScene = TLineChartScene<TRecordingBarChart>;

} // namespace lx::test
