#include "GalleryCanvasPage.h"
#include "GalleryGrid.h"
#include "GalleryPage.h"

#include "LxCharts.h"
#include "LxGraphics.h"
#include "TBrush.h"
#include "TCanvas.h"
#include "TFont.h"
#include "TLxChartAxis.h"
#include "TLxChartList.h"
#include "TLxChartPanel.h"
#include "TLxChartShadow.h"
#include "TPen.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace lx;

namespace {

constexpr int CellWidth = 188;
constexpr int CellHeight = 150;
constexpr TColor Slow = RGB(60, 110, 200);
constexpr TColor Fast = RGB(220, 50, 40);

void FixRange(TLxChartAxis *Axis, double Min, double Max)
{
    Axis->SetOptions(Axis->Options() - axAutomaticMinimum - axAutomaticMaximum);
    Axis->SetMinimum(Min);
    Axis->SetMaximum(Max);
}

std::unique_ptr<TLxChartPanel> NewPanel(double Min, double Max)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    FixRange(panel->BottomAxis(), Min, Max);
    FixRange(panel->LeftAxis(), Min, Max);
    panel->BottomAxis()->SetLabelStyle(alsValue);
    return panel;
}

// Two vortices side by side: each arrow starts on a grid point, runs along the flow there and
// takes a colour between blue (slow) and red (fast).
std::unique_ptr<TLxChartPanel> VectorField(int Steps, double Scale, int HeadSize)
{
    auto panel = NewPanel(-22, 22);
    for (TLxChartAxis *axis : {panel->LeftAxis(), panel->BottomAxis()})
        axis->SetOptions(axis->Options() - axShowGrid);
    auto *chart = Create<TLxArrowChart>(panel.get());
    chart->SetArrowHeadSize(HeadSize);
    chart->Pen()->SetWidth(1);
    TLxArrowChartValues *values = chart->Values();
    values->BeginUpdate();
    for (int i = 0; i <= Steps; ++i)
        for (int j = 0; j <= Steps; ++j) {
            const double x = -2 + 4.0 * i / Steps;
            const double y = -2 + 4.0 * j / Steps;
            double u = 0;
            double v = 0;
            for (const double cx : {-1.0, 1.0}) {
                const double dx = x - cx;
                const double r2 = dx * dx + y * y + 0.3;
                u += -y * cx / r2;
                v += dx * cx / r2;
            }
            const double speed = std::sqrt(u * u + v * v);
            const TColor colour = InterpolateColor(Slow, Fast, std::min(speed / 1.6, 1.0));
            values->Add(10 * x, 10 * y, 10 * (x + u * Scale), 10 * (y + v * Scale), QString(), colour);
        }
    values->EndUpdate();
    return panel;
}

struct Cell
{
    QString Text;
    std::function<std::unique_ptr<TLxChartPanel>()> Make;
};

TLxArrowChart *OneColour(TLxChartPanel *Panel, TColor Colour)
{
    auto *chart = Create<TLxArrowChart>(Panel);
    chart->SetOptions({coShowInLegend, coHideShadow});
    chart->Pen()->SetColor(Colour);
    chart->Pen()->SetWidth(1);
    return chart;
}

std::vector<Cell> OptionCells()
{
    return {
        {QStringLiteral("Sample values (colour each)"), [] {
             auto panel = CreateUnique<TLxChartPanel>(nullptr);
             Create<TLxArrowChart>(panel.get())->SetPreview(true);
             panel->BottomAxis()->SetLabelStyle(alsValue);
             return panel;
         }},
        {QStringLiteral("Labels (aoShowLabel)"), [] {
             auto panel = NewPanel(0, 10);
             TLxArrowChart *chart = OneColour(panel.get(), RGB(40, 40, 40));
             chart->SetArrowOptions({aoEndHead, aoFillHead, aoShowLabel});
             chart->Font()->SetSize(7);
             chart->Values()->Add(1, 2, 9, 2, QStringLiteral("east"));
             chart->Values()->Add(2, 4, 8, 8, QStringLiteral("north-east"));
             chart->Values()->Add(9, 9, 3, 9, QStringLiteral("west"));
             return panel;
         }},
        {QStringLiteral("Heads: start, centre, open"), [] {
             auto panel = NewPanel(0, 10);
             OneColour(panel.get(), RGB(0, 120, 60))->SetArrowOptions({aoStartHead, aoEndHead, aoFillHead});
             static_cast<TLxArrowChart *>(panel->Charts()->Items(0))->Values()->Add(1, 8, 9, 8);
             TLxArrowChart *centre = OneColour(panel.get(), RGB(150, 60, 160));
             centre->SetArrowOptions({aoCenterHead, aoFillHead});
             centre->Values()->Add(1, 5, 9, 5);
             TLxArrowChart *open = OneColour(panel.get(), RGB(200, 90, 0));
             open->SetArrowOptions({aoEndHead});
             open->SetArrowHeadSize(9);
             open->Values()->Add(1, 2, 9, 2);
             return panel;
         }},
        {QStringLiteral("Shadow, selected (orange)"), [] {
             auto panel = NewPanel(0, 10);
             panel->ChartShadow()->SetVisible(true);
             panel->ChartShadow()->Brush()->SetColor(RGB(170, 170, 170));
             panel->ChartShadow()->Pen()->SetColor(RGB(170, 170, 170));
             TLxArrowChart *chart = OneColour(panel.get(), Slow);
             chart->SetOptions({coShowInLegend});
             chart->SetArrowHeadSize(8);
             chart->Pen()->SetWidth(2);
             chart->SetSelectionColor(RGB(250, 140, 0));
             chart->Values()->Add(1, 1, 5, 9);
             chart->Values()->Add(3, 1, 9, 6)->SetSelected(true);
             return panel;
         }},
    };
}

// Arrow charts: a vector field coloured by speed, and the arrow options.
class ArrowChartsPage : public gallery::GalleryCanvasPage
{
protected:
    void DrawPage(TCanvas *Canvas) override
    {
        const int top = Heading(Canvas, 6, QStringLiteral("TLxArrowChart: a vector field of two vortices, coloured by speed"));
        const TRect field(PageLeft, top, PageLeft + 480, top + 420);
        const std::unique_ptr<TLxChartPanel> panel = VectorField(20, 0.17, 4);
        ShowChartsAndAxesOnly(panel.get());
        DrawPanel(Canvas, panel.get(), field);
        const TRect coarse(field.Right + 16, top, field.Right + 16 + 480, top + 420);
        const std::unique_ptr<TLxChartPanel> second = VectorField(10, 0.3, 7);
        ShowChartsAndAxesOnly(second.get());
        DrawPanel(Canvas, second.get(), coarse);
        const gallery::GalleryGrid grid{PageLeft, Heading(Canvas, field.Bottom + 8, QStringLiteral("Sample values, labels, heads, shadow and selection")),
                                        CellWidth, CellHeight, 8, CaptionHeight};
        const std::vector<Cell> cells = OptionCells();
        for (size_t i = 0; i < cells.size(); ++i) {
            const TRect r = grid.Cell(0, int(i));
            const std::unique_ptr<TLxChartPanel> cellPanel = cells[i].Make();
            ShowChartsAndAxesOnly(cellPanel.get());
            DrawPanel(Canvas, cellPanel.get(), r);
            Caption(Canvas, r, cells[i].Text);
        }
    }
};

} // namespace

GALLERY_PAGE(ArrowChartsPage, "13-arrow-charts", "Arrow charts");
