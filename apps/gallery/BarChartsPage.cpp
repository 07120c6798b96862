#include "GalleryCanvasPage.h"
#include "GalleryGrid.h"
#include "GalleryPage.h"

#include "LxCharts.h"
#include "TBitmap.h"
#include "TBrush.h"
#include "TCanvas.h"
#include "TFont.h"
#include "TImageList.h"
#include "TLxChartAxis.h"
#include "TLxChartPanel.h"
#include "TLxChartShadow.h"
#include "TPen.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

using namespace lx;

namespace {

constexpr int StyleColumns = 4;
constexpr int StyleCellWidth = 234;
constexpr int StyleCellHeight = 170;
constexpr int Columns = 3;
constexpr int CellWidth = 316;
constexpr int CellHeight = 132;

constexpr TColor Steel = RGB(52, 101, 164);
constexpr TColor Orange = RGB(245, 121, 0);
constexpr TColor Leaf = RGB(78, 154, 6);
constexpr TColor Plum = RGB(117, 80, 123);
const TColor SeriesColours[] = {Steel, Orange, Leaf};

const double Numbers[][4] = {{35, 60, 45, 80}, {25, 20, 40, 15}, {20, 30, 10, 25}};
const char *const Quarters[] = {"Q1", "Q2", "Q3", "Q4"};

const char *const StyleNames[] = {"bsRectangle", "bsEllipse",     "bsImage",        "bsDiamond",
                                  "bsLeftTriangle", "bsRightTriangle", "bsUpTriangle", "bsDownTriangle",
                                  "bsRoundRect", "bsGradientRect", "bsArrow"};

void FixRange(TLxChartAxis *Axis, double Min, double Max)
{
    Axis->SetOptions(Axis->Options() - axAutomaticMinimum - axAutomaticMaximum);
    Axis->SetMinimum(Min);
    Axis->SetMaximum(Max);
}

// Pictures for the image style: a sun on blue, a leaf on green.
TImageList *Pictures()
{
    static TImageList *images = [] {
        auto *list = new TImageList(24, 24);
        for (TColor back : {RGB(114, 159, 207), RGB(138, 226, 52)}) {
            TBitmap bitmap;
            bitmap.SetSize(24, 24);
            TCanvas *c = bitmap.Canvas();
            c->Brush()->SetColor(back);
            c->FillRect(TRect(0, 0, 24, 24));
            c->Brush()->SetColor(RGB(252, 233, 79));
            c->Pen()->SetColor(RGB(196, 160, 0));
            c->Ellipse(6, 6, 18, 18);
            list->Add(&bitmap);
        }
        return list;
    }();
    return images;
}

// A panel whose category axis labels the quarters and whose value axis runs 0 .. Max.
std::unique_ptr<TLxChartPanel> NewPanel(TBarOrientation Orientation, double Max, int Categories = 4)
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    panel->ChartShadow()->SetVisible(false);
    TLxChartAxis *category = Orientation == boVertical ? panel->BottomAxis() : panel->LeftAxis();
    TLxChartAxis *value = Orientation == boVertical ? panel->LeftAxis() : panel->BottomAxis();
    FixRange(category, -0.5, Categories - 0.5);
    category->SetMinStepIncrement(1);
    FixRange(value, 0, Max);
    value->SetFormat(QStringLiteral("0"));
    return panel;
}

TLxBarChart *AddBars(TLxChartPanel *Panel, int Series, TBarOrientation Orientation,
                     TLxGroupStyle Style = gsNone)
{
    auto *chart = Create<TLxBarChart>(Panel);
    chart->SetOptions({coShowInLegend});
    chart->SetGroup(1);
    chart->SetGroupStyle(Style);
    chart->SetOrientation(Orientation);
    chart->Brush()->SetColor(SeriesColours[Series % 3]);
    chart->Pen()->SetColor(RGB(46, 52, 54));
    for (int i = 0; i < 4; ++i)
        chart->Values()->Add(Numbers[Series % 3][i], QString::fromLatin1(Quarters[i]));
    return chart;
}

struct Cell
{
    QString Text;
    std::function<std::unique_ptr<TLxChartPanel>()> Make;
};

std::vector<Cell> StyleCells(int From, int To)
{
    std::vector<Cell> cells;
    for (int style = From; style <= To; ++style)
        cells.push_back({QString::fromLatin1(StyleNames[style]), [style] {
                             auto panel = NewPanel(boVertical, 100);
                             TLxBarChart *chart = AddBars(panel.get(), 0, boVertical);
                             chart->SetBarStyle(TBarChartStyle(style));
                             chart->SetBarSizePct(style == bsArrow ? 60 : 75);
                             if (style == bsImage) {
                                 chart->SetImageList(Pictures());
                                 for (int i = 0; i < 4; ++i)
                                     chart->Values()->Items(i)->SetImageIndex(i % 2);
                             }
                             if (style == bsArrow)
                                 chart->Pen()->SetColor(Steel);
                             return panel;
                         }});
    return cells;
}

std::vector<Cell> GroupingCells()
{
    std::vector<Cell> cells;
    const struct
    {
        TBarOrientation Orientation;
        TLxGroupStyle Style;
        const char *Text;
        double Max;
    } kinds[] = {
        {boVertical, gsNone, "Vertical, not grouped: narrower in front", 100},     {boVertical, gsStacked, "Vertical, stacked", 150},
        {boVertical, gsStacked100, "Vertical, stacked to 100 %", 100}, {boHorizontal, gsNone, "Horizontal", 100},
        {boHorizontal, gsStacked, "Horizontal, stacked", 150}, {boHorizontal, gsStacked100, "Horizontal, to 100 %", 100},
    };
    for (const auto &k : kinds)
        cells.push_back({QString::fromLatin1(k.Text), [k] {
                             auto panel = NewPanel(k.Orientation, k.Max);
                             for (int s = 0; s < 3; ++s) {
                                 TLxBarChart *chart = AddBars(panel.get(), s, k.Orientation, k.Style);
                                 // Not grouped: each series narrower than the one behind it.
                                 if (k.Style == gsNone) {
                                     chart->SetGroup(s + 1);
                                     chart->SetBarSizePct(80 - 25 * s);
                                 } else {
                                     chart->SetBarSizePct(60);
                                 }
                             }
                             return panel;
                         }});
    return cells;
}

std::unique_ptr<TLxChartPanel> ThinBars(int Count)
{
    std::mt19937 random(11);
    std::normal_distribution<double> step(0, 1);
    auto panel = NewPanel(boVertical, 100, Count);
    panel->BottomAxis()->SetMinStepIncrement(0);
    panel->BottomAxis()->SetFormat(QStringLiteral("0"));
    auto *chart = Create<TLxBarChart>(panel.get());
    chart->SetOptions({coShowInLegend});
    chart->Pen()->SetStyle(psClear);
    chart->Brush()->SetColor(Steel);
    TLxBarChartValues *values = chart->Values();
    values->BeginUpdate();
    double y = 50;
    for (int i = 0; i < Count; ++i) {
        y = std::clamp(y + step(random), 5.0, 95.0);
        values->Add(y);
    }
    values->EndUpdate();
    return panel;
}

std::vector<Cell> DetailCells()
{
    return {
        {QStringLiteral("Origin 40, labels of the values"), [] {
             auto panel = NewPanel(boVertical, 100);
             TLxBarChart *chart = AddBars(panel.get(), 0, boVertical);
             chart->SetOrigin(40);
             chart->SetOptions({coShowInLegend, coLabelEachPoint});
             chart->SetValueLabelStyle(ltsValue);
             panel->LeftAxis()->SetFormat(QStringLiteral("0"));
             return panel;
         }},
        {QStringLiteral("Shadows, a colour per bar"), [] {
             auto panel = NewPanel(boVertical, 100);
             panel->ChartShadow()->SetVisible(true);
             panel->ChartShadow()->Brush()->SetColor(RGB(160, 160, 160));
             TLxBarChart *chart = AddBars(panel.get(), 0, boVertical);
             chart->SetOptions({coShowInLegend, coColorEachPoint});
             chart->SetBarStyle(bsRoundRect);
             const TColor colours[] = {RGB(114, 159, 207), RGB(252, 175, 62), RGB(138, 226, 52), RGB(173, 127, 168)};
             for (int i = 0; i < 4; ++i)
                 chart->Values()->Items(i)->SetColor(colours[i]);
             return panel;
         }},
        {QStringLiteral("Horizontal, gradient, value labels"), [] {
             auto panel = NewPanel(boHorizontal, 100);
             TLxBarChart *chart = AddBars(panel.get(), 1, boHorizontal);
             chart->SetOptions({coShowInLegend, coLabelEachPoint});
             chart->SetValueLabelStyle(ltsValue);
             chart->SetBarStyle(bsGradientRect);
             return panel;
         }},
        {QStringLiteral("Selected, hidden, NaN (Q2, Q3, Q4)"), [] {
             auto panel = NewPanel(boVertical, 100);
             TLxBarChart *chart = AddBars(panel.get(), 0, boVertical);
             chart->SetSelectionColor(Orange);
             chart->Values()->Items(1)->SetSelected(true);
             chart->Values()->Items(2)->SetVisible(false);
             chart->Values()->Items(3)->SetDefValue(std::numeric_limits<double>::quiet_NaN());
             return panel;
         }},
        {QStringLiteral("1 000 bars"), [] { return ThinBars(1000); }},
        {QStringLiteral("100 000 bars"), [] { return ThinBars(100000); }},
    };
}

// Cells of bar charts in rows under a heading: axes and charts on white, a shadow only where
// the cell asks for one.
class BarPage : public gallery::GalleryCanvasPage
{
protected:
    // Returns the top of what follows.
    int DrawGrid(TCanvas *Canvas, int Top, const QString &Title, const std::vector<Cell> &Cells,
                 int Columns, int Width, int Height)
    {
        const gallery::GalleryGrid grid{PageLeft, Heading(Canvas, Top, Title), Width, Height, 8, CaptionHeight};
        for (size_t i = 0; i < Cells.size(); ++i) {
            const TRect r = grid.CellAt(int(i), Columns);
            const std::unique_ptr<TLxChartPanel> panel = Cells[i].Make();
            const bool shadow = panel->ChartShadow()->Visible();
            ShowChartsAndAxesOnly(panel.get());
            panel->ChartShadow()->SetVisible(shadow);
            DrawPanel(Canvas, panel.get(), r);
            Caption(Canvas, r, Cells[i].Text);
        }
        const int rows = int((Cells.size() + size_t(Columns) - 1) / size_t(Columns));
        return grid.Top + grid.RowHeight() * rows;
    }
};

// Bar charts in each of their eleven styles.
class BarStylesPage : public BarPage
{
protected:
    void DrawPage(TCanvas *Canvas) override
    {
        DrawGrid(Canvas, 6, QStringLiteral("Bar charts in each style"), StyleCells(bsRectangle, bsArrow),
                 StyleColumns, StyleCellWidth, StyleCellHeight);
    }
};

// Bar charts in both orientations and every grouping, with origin, labels, shadows, the states
// of their values and many bars.
class BarGroupingPage : public BarPage
{
protected:
    void DrawPage(TCanvas *Canvas) override
    {
        int y = DrawGrid(Canvas, 6, QStringLiteral("Orientation and grouping of three series"), GroupingCells(),
                         Columns, CellWidth, CellHeight);
        DrawGrid(Canvas, y, QStringLiteral("Origin, labels, shadows, value states and many bars"), DetailCells(),
                 Columns, CellWidth, CellHeight);
    }
};

} // namespace

GALLERY_PAGE(BarStylesPage, "08-bar-styles", "Bar chart styles");
GALLERY_PAGE(BarGroupingPage, "09-bar-grouping", "Bar chart grouping");
