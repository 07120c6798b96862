#include "GalleryCanvasPage.h"
#include "GalleryGrid.h"
#include "GalleryLandscape.h"
#include "GalleryPage.h"

#include "LxChartPanel.h"
#include "LxCharts.h"
#include "TBitmap.h"
#include "TBrush.h"
#include "TCanvas.h"
#include "TFont.h"
#include "TPen.h"
#include "TPicture.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace lx;

namespace {

constexpr int CellWidth = 420;
constexpr int CellHeight = 290;

// Hills under a sky: a picture whose placement is easy to see.
const gallery::GalleryLandscape Landscape{
    QSize(160, 100),   QColor(90, 150, 220),  QColor(215, 235, 252),
    QPointF(125, 25),  12,                    QColor(250, 205, 60),
    {QPointF(30, 50), QPointF(70, 90), QPointF(95, 70), QPointF(120, 52), QPointF(140, 62),
     QPointF(160, 72)},
    QColor(110, 180, 110)};

const char *const Quarters[] = {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8"};

template<class TChart>
TChart *AddChart(TLxChartPanel *Panel, const QString &Caption, TColor Line, TColor Fill, double Phase)
{
    auto *chart = Create<TChart>(Panel);
    chart->SetCaption(Caption);
    chart->SetOptions({coShowInLegend});
    chart->Pen()->SetColor(Line);
    chart->Brush()->SetColor(Fill);
    for (int i = 0; i < 8; ++i)
        chart->Values()->Add(i + 1, 50 + 30 * std::sin(i * 0.8 + Phase) + i * 3, QString::fromLatin1(Quarters[i]));
    return chart;
}

std::unique_ptr<TLxChartPanel> NewPanel()
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    panel->resize(CellWidth, CellHeight);
    return panel;
}

struct Cell
{
    QString Text;
    std::function<std::unique_ptr<TLxChartPanel>()> Make;
};

std::vector<Cell> Cells()
{
    return {
        {QStringLiteral("New panel, two line charts: header, footer, gradient, legend"), [] {
             auto panel = NewPanel();
             AddChart<TLxLineChart>(panel.get(), QStringLiteral("Research"), RGB(200, 30, 30), clWhite, 0);
             AddChart<TLxLineChart>(panel.get(), QStringLiteral("Marketing"), RGB(30, 60, 170), clWhite, 1.5);
             return panel;
         }},
        {QStringLiteral("Background picture, chart background, area chart (legend: values)"), [] {
             auto panel = NewPanel();
             const TBitmap picture(Landscape.Paint());
             panel->Background()->Image()->SetGraphic(&picture);
             panel->Background()->SetImageMode(imStretch);
             panel->Gradient()->SetVisible(false);
             panel->ChartBackground()->SetVisible(true);
             panel->ChartBackground()->SetTransparent(false);
             panel->ChartBackground()->Brush()->SetColor(RGB(250, 250, 245));
             panel->Header()->SetText(QStringLiteral("Purchases"));
             panel->Footer()->SetText(QStringLiteral("per quarter"));
             panel->Legend()->SetAlign(laBottom);
             AddChart<TLxAreaChart>(panel.get(), QStringLiteral("Purchases"), RGB(0, 110, 60), RGB(150, 215, 160), 0.7);
             return panel;
         }},
        {QStringLiteral("Area and curve, legend at the top, no footer, header at the left"), [] {
             auto panel = NewPanel();
             panel->ChartShadow()->SetSize(4);
             panel->Footer()->SetVisible(false);
             panel->Header()->SetAlignment(taLeftJustify);
             panel->Header()->SetText(QStringLiteral("Manufacturing and development"));
             panel->Gradient()->SetStartColor(RGB(220, 235, 255));
             panel->Gradient()->SetEndColor(clWhite);
             panel->Legend()->SetAlign(laTop);
             AddChart<TLxAreaChart>(panel.get(), QStringLiteral("Manufacturing"), RGB(210, 120, 20), RGB(250, 210, 150), 2);
             auto *line = AddChart<TLxLineChart>(panel.get(), QStringLiteral("Development"), RGB(90, 40, 150), clWhite, 0.3);
             line->SetLineStyle(lsCurveInterpolation);
             return panel;
         }},
        {QStringLiteral("Inner bevel, border, margins 8, overlay legend, no gradient"), [] {
             auto panel = NewPanel();
             panel->SetColor(RGB(245, 245, 235));
             panel->Background()->Brush()->SetColor(RGB(245, 245, 235));
             panel->SetBevelInner(TLxCustomChartPanel::bvLowered);
             panel->SetBevelWidth(2);
             panel->SetBorderStyle(TLxCustomChartPanel::bsSingle);
             panel->SetBorderWidth(1);
             panel->Margins()->SetRect(TRect(8, 8, 8, 8));
             panel->Gradient()->SetVisible(false);
             panel->Legend()->SetAlign(laLeft);
             panel->Legend()->SetOverlay(true);
             panel->Header()->SetText(QStringLiteral("Sales"));
             panel->Footer()->SetText(QStringLiteral("Footer"));
             panel->RightAxis()->SetVisible(false);
             panel->TopAxis()->SetVisible(false);
             AddChart<TLxLineChart>(panel.get(), QStringLiteral("Sales"), RGB(20, 120, 140), clWhite, 3)->SetLineStyle(lsStairStep);
             return panel;
         }},
    };
}

// Full panels as the screen shows them: each panel's own cached picture, frame included.
class PanelPage : public gallery::GalleryCanvasPage
{
protected:
    void DrawPage(TCanvas *Canvas) override
    {
        const int top = Heading(Canvas, 6, QStringLiteral("Chart panels with all their parts"));
        const gallery::GalleryGrid grid{PageLeft, top, CellWidth, CellHeight, 12, CaptionHeight};
        const std::vector<Cell> cells = Cells();
        for (size_t i = 0; i < cells.size(); ++i) {
            const TRect r = grid.CellAt(int(i), 2);
            const std::unique_ptr<TLxChartPanel> panel = cells[i].Make();
            Canvas->DrawImage(r, panel->Picture());
            Caption(Canvas, r, cells[i].Text);
        }
    }
};

} // namespace

GALLERY_PAGE(PanelPage, "04-panel", "Chart panel");
