#include "GalleryCanvasPage.h"
#include "GalleryGrid.h"
#include "GalleryPage.h"

#include "LxCharts.h"
#include "TBrush.h"
#include "TCanvas.h"
#include "TFont.h"
#include "TLxChartAxis.h"
#include "TLxChartLegend.h"
#include "TLxChartPanel.h"
#include "TLxChartShadow.h"
#include "TPen.h"

#include <functional>
#include <memory>
#include <vector>

using namespace lx;

namespace {

constexpr int Columns = 3;
constexpr int CellWidth = 316;
constexpr int CellHeight = 300;

// Light colours, so that the black labels read on every slice.
const TColor Pastels[] = {RGB(114, 159, 207), RGB(252, 175, 62), RGB(138, 226, 52), RGB(173, 127, 168),
                          RGB(233, 185, 110), RGB(239, 105, 105), RGB(136, 210, 210), RGB(200, 200, 200)};

struct TSlice
{
    const char *Caption;
    double Value;
};
const TSlice Budget[] = {{"Manufacturing", 1000}, {"Marketing", 3000}, {"Research", 500},
                         {"Development", 4000}, {"Purchases", 1500}};

// A panel that shows only its pie (no axes), optionally with the legend at the right.
std::unique_ptr<TLxChartPanel> NewPanel(bool Legend)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    for (TLxChartAxis *axis : {panel->LeftAxis(), panel->BottomAxis()})
        axis->SetVisible(false);
    panel->ChartShadow()->SetVisible(false);
    panel->Legend()->SetVisible(Legend);
    panel->Legend()->SetTextStyle(ltsCaption);
    // Room above and below keeps the pie round beside the legend.
    if (Legend) {
        panel->Margins()->SetTop(40);
        panel->Margins()->SetBottom(40);
    }
    return panel;
}

TLxPieChart *AddPie(TLxChartPanel *Panel, std::initializer_list<TSlice> Slices)
{
    auto *chart = Create<TLxPieChart>(Panel);
    chart->Pen()->SetColor(clWhite);
    chart->Pen()->SetWidth(2);
    int i = 0;
    for (const TSlice &slice : Slices)
        chart->Values()->Add(slice.Value, QString::fromLatin1(slice.Caption), Pastels[i++ % 8]);
    return chart;
}

TLxPieChart *AddBudget(TLxChartPanel *Panel)
{
    return AddPie(Panel, {Budget[0], Budget[1], Budget[2], Budget[3], Budget[4]});
}

struct Cell
{
    QString Text;
    bool Legend;
    std::function<void(TLxChartPanel *)> Fill;
};

std::vector<Cell> Cells()
{
    return {
        {QStringLiteral("Captions as labels"), false, [](TLxChartPanel *Panel) { AddBudget(Panel); }},
        {QStringLiteral("Two slices exploded, percentages"), false,
         [](TLxChartPanel *Panel) {
             TLxPieChart *chart = AddBudget(Panel);
             chart->SetValueLabelStyle(ltsPercent);
             chart->Values()->Items(1)->SetExplode(15);
             chart->Values()->Items(2)->SetExplode(25);
         }},
        {QStringLiteral("With the panel's shadow and a legend"), true,
         [](TLxChartPanel *Panel) {
             Panel->ChartShadow()->SetVisible(true);
             Panel->ChartShadow()->SetSize(6);
             Panel->ChartShadow()->Brush()->SetColor(RGB(150, 150, 150));
             TLxPieChart *chart = AddBudget(Panel);
             chart->SetOptions(chart->Options() - coLabelEachPoint);
         }},
        {QStringLiteral("Selected slice (orange), hidden Research"), false,
         [](TLxChartPanel *Panel) {
             TLxPieChart *chart = AddBudget(Panel);
             chart->SetSelectionColor(RGB(245, 121, 0));
             chart->Values()->Items(3)->SetSelected(true);
             chart->Values()->Items(2)->SetVisible(false);
         }},
        {QStringLiteral("Twelve months, turned to start at twelve"), false,
         [](TLxChartPanel *Panel) {
             TLxPieChart *chart = AddPie(Panel, {{"Jan", 31}, {"Feb", 28}, {"Mar", 31}, {"Apr", 30},
                                                 {"May", 31}, {"Jun", 30}, {"Jul", 31}, {"Aug", 31},
                                                 {"Sep", 30}, {"Oct", 31}, {"Nov", 30}, {"Dec", 31}});
             chart->SetOffset(90);
         }},
        {QStringLiteral("Exploded slice, shadow and legend"), true,
         [](TLxChartPanel *Panel) {
             Panel->ChartShadow()->SetVisible(true);
             Panel->ChartShadow()->Brush()->SetColor(RGB(150, 150, 150));
             TLxPieChart *chart = AddPie(Panel, {{"Mobile", 55}, {"Desktop", 35}, {"Tablet", 10}});
             chart->SetValueLabelStyle(ltsPercent);
             chart->Values()->Items(2)->SetExplode(20);
             chart->SetOffset(30);
         }},
    };
}

// A dashboard of pies: exploded, shadowed, labelled, with selection and a legend.
class PieChartsPage : public gallery::GalleryCanvasPage
{
protected:
    void DrawPage(TCanvas *Canvas) override
    {
        const std::vector<Cell> cells = Cells();
        const gallery::GalleryGrid grid{PageLeft, Heading(Canvas, 6, QStringLiteral("A dashboard of pie charts")),
                                        CellWidth, CellHeight, 8, CaptionHeight};
        for (size_t i = 0; i < cells.size(); ++i) {
            const TRect r = grid.CellAt(int(i), Columns);
            std::unique_ptr<TLxChartPanel> panel = NewPanel(cells[i].Legend);
            cells[i].Fill(panel.get());
            const bool shadow = panel->ChartShadow()->Visible();
            ShowChartsAndAxesOnly(panel.get());
            panel->ChartShadow()->SetVisible(shadow);
            panel->Legend()->SetVisible(cells[i].Legend);
            DrawPanel(Canvas, panel.get(), r);
            Frame(Canvas, r, RGB(220, 220, 220));
            Caption(Canvas, r, cells[i].Text);
        }
    }
};

} // namespace

GALLERY_PAGE(PieChartsPage, "10-pie-dashboard", "Pie charts");
