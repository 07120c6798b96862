#include "GalleryCanvasPage.h"
#include "GalleryGrid.h"
#include "GalleryPage.h"

#include "TLxChartAxis.h"
#include "TLxChartLegendCharts.h"
#include "TLxChartList.h"
#include "TLxChartPanel.h"
#include "TLxChartValues.h"
#include "TLxCustomChart.h"
#include "TCanvas.h"
#include "TLxChartLabel.h"
#include "TLxChartLegend.h"

#include <functional>
#include <vector>

using namespace lx;

namespace {

// A legend owner that lists the charts of a panel that is not shown; the page draws the
// legends itself.
class PanelCharts : public TLxChartLegendCharts
{
public:
    explicit PanelCharts(const TLxCustomChartPanel *Panel) : FPanel(Panel) { }

    std::function<void(TStrings *)> OwnLines;

    // The legends keep their own font here.
    const TFont *LegendOwnerFont() const override { return nullptr; }
    bool LegendOwnerDesigning() const override { return false; }
    bool IsLegendOwnerCanvas(const TCanvas *) const override { return false; }
    void GetLegendStrings(TStrings *Strings) override
    {
        if (OwnLines)
            OwnLines(Strings);
    }

protected:
    const TLxChartList *LegendChartList() const override { return FPanel->Charts(); }

private:
    const TLxCustomChartPanel *FPanel;
};

// A chart of Panel with a box colour of its own in the legend.
TLxCustomChart *AddChart(TLxCustomChartPanel *Panel, const QString &Caption, TColor Color,
                         std::initializer_list<double> Numbers)
{
    auto *chart = Create<TLxCustomChart>(Panel);
    chart->SetCaption(Caption);
    chart->SetColor(Color);
    TChartOptions options = chart->Options();
    options.Exclude(coColorEachPoint);
    chart->SetOptions(options);
    for (double number : Numbers)
        chart->Values()->Add(number, QString());
    return chart;
}

std::unique_ptr<TLxChartPanel> FourCharts()
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    AddChart(panel.get(), QStringLiteral("Research"), RGB(220, 40, 40), {12, 14.5});
    AddChart(panel.get(), QStringLiteral("Purchases"), RGB(40, 140, 40), {8});
    AddChart(panel.get(), QStringLiteral("Manufacturing"), RGB(40, 70, 220), {21});
    AddChart(panel.get(), QStringLiteral("Marketing"), RGB(200, 120, 20), {5.25});
    return panel;
}

std::unique_ptr<TLxChartPanel> OneChartOfValues()
{
    auto panel = CreateUnique<TLxChartPanel>(nullptr);
    panel->LeftAxis()->SetFormat(QStringLiteral("0.0"));
    auto *chart = Create<TLxCustomChart>(panel.get());
    chart->SetCaption(QStringLiteral("Quarters"));
    chart->Values()->Add(120, QString(), RGB(220, 40, 40));
    chart->Values()->Add(95.5, QString(), RGB(40, 140, 40));
    chart->Values()->Add(143, QString(), clBlack); // black: no box
    chart->Values()->Add(80, QString(), RGB(40, 70, 220));
    chart->Values()->Add(60, QString(), RGB(150, 60, 170));
    return panel;
}

// Labels, and legends on sample charts in each side, style and limit.
class LegendPage : public gallery::GalleryCanvasPage
{
protected:
    void DrawPage(TCanvas *Canvas) override
    {
        int y = 6;
        DrawLabels(Canvas, Heading(Canvas, y, QStringLiteral("Labels: left, centre and right in their box, at several angles")));
        y += HeadingHeight + 2 * Grid(0, 100, 60).RowHeight() + 4;
        DrawSides(Canvas, Heading(Canvas, y, QStringLiteral("Legend on each side of the panel (the pale area is left to the charts)")));
        y += HeadingHeight + Grid(0, 236, 150).RowHeight() + 4;
        DrawStyles(Canvas, Heading(Canvas, y, QStringLiteral("Legend styles, text alignment, limits and lines")));
    }

private:
    static gallery::GalleryGrid Grid(int Top, int Width, int Height)
    {
        return {PageLeft, Top, Width, Height, 8, CaptionHeight};
    }

    // The part of R that a panel leaves to its charts beside a legend that is not Overlay.
    static TRect ChartArea(TLxChartLegend &Legend, TCanvas *Canvas, const TRect &R)
    {
        if (Legend.Overlay())
            return R;
        int textWidth = 0;
        const TRect l = Legend.BoundsRect(Canvas, R, textWidth);
        switch (Legend.Align()) {
        case laLeft:
            return TRect(l.Right, l.Top, R.Right, R.Bottom);
        case laBottom:
            return TRect(R.Left, R.Top, R.Right, l.Top);
        case laTop:
            return TRect(R.Left, l.Bottom, R.Right, R.Bottom);
        case laRight:
        default:
            return TRect(R.Left, R.Top, l.Left, R.Bottom);
        }
    }

    // A legend in R over a pale chart area, as a panel would place them.
    static void DrawLegend(TCanvas *Canvas, TLxChartLegend &Legend, const TRect &R,
                           const QString &Text)
    {
        Frame(Canvas, R);
        const TRect area = ChartArea(Legend, Canvas, R).Inflate(-4, -4);
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(RGB(236, 242, 250));
        Canvas->FillRect(area);
        Legend.Draw(Canvas, R);
        Caption(Canvas, R, Text);
    }

    void DrawLabels(TCanvas *Canvas, int Top)
    {
        const int angles[] = {0, 45, 90, 180, 270, 315};
        const struct
        {
            TAlignment Alignment;
            const char *Name;
        } alignments[] = {{taLeftJustify, "left"}, {taCenter, "centre"}, {taRightJustify, "right"}};
        int index = 0;
        for (int angle : angles) {
            for (const auto &alignment : alignments) {
                auto label = CreateUnique<TLxChartLabel>();
                label->SetText(QStringLiteral("Revenue"));
                label->SetAngle(angle);
                label->SetAlignment(alignment.Alignment);
                label->Font()->SetSize(9);
                if (angle == 90 || angle == 270)
                    label->Font()->SetColor(RGB(30, 60, 160));
                const TRect r = Grid(Top, 100, 60).CellAt(index, 9);
                Frame(Canvas, r);
                // as an axis does, the text goes on a clear brush
                Canvas->Brush()->SetStyle(bsClear);
                label->Draw(Canvas, r);
                Caption(Canvas, r, QStringLiteral("%1°, %2").arg(angle).arg(QString::fromLatin1(alignment.Name)));
                ++index;
            }
        }
    }

    void DrawSides(TCanvas *Canvas, int Top)
    {
        const std::unique_ptr<TLxChartPanel> panel = FourCharts();
        PanelCharts charts(panel.get());
        const struct
        {
            TLxLegendAlignment Align;
            const char *Name;
        } sides[] = {{laLeft, "laLeft"}, {laRight, "laRight"}, {laTop, "laTop"}, {laBottom, "laBottom"}};
        int column = 0;
        for (const auto &side : sides) {
            auto legend = CreateUnique<TLxChartLegend>(&charts);
            legend->SetAlign(side.Align);
            legend->SetMaxWidthPct(40);
            const TRect r = Grid(Top, 236, 150).Cell(0, column++);
            DrawLegend(Canvas, *legend, r, QString::fromLatin1(side.Name) + QStringLiteral(", chart names"));
        }
    }

    void DrawStyles(TCanvas *Canvas, int Top)
    {
        const std::unique_ptr<TLxChartPanel> fourCharts = FourCharts();
        const std::unique_ptr<TLxChartPanel> oneChart = OneChartOfValues();
        PanelCharts charts(fourCharts.get());
        PanelCharts values(oneChart.get());
        PanelCharts withOwnLines(fourCharts.get());
        withOwnLines.OwnLines = [](TStrings *Strings) {
            Strings->AddObject(QStringLiteral("Target"), TLxChartLegend::ColorObject(RGB(0, 170, 170)));
            Strings->Add(QStringLiteral("(application line)"));
        };
        constexpr int width = 188;
        constexpr int height = 116;
        int index = 0;
        auto next = [&](TLxChartLegend &Legend, const QString &Text) {
            DrawLegend(Canvas, Legend, Grid(Top, width, height).CellAt(index, 5), Text);
            ++index;
        };
        {
            auto legend = CreateUnique<TLxChartLegend>(&charts);
            legend->SetRectStyle(rsRoundedRect);
            legend->Brush()->SetColor(RGB(255, 250, 200));
            legend->SetMaxWidthPct(50);
            next(*legend, QStringLiteral("rsRoundedRect"));
        }
        {
            auto legend = CreateUnique<TLxChartLegend>(&charts);
            legend->Shadow()->SetVisible(false);
            legend->Pen()->SetColor(RGB(40, 70, 220));
            legend->Pen()->SetWidth(2);
            legend->SetMaxWidthPct(50);
            next(*legend, QStringLiteral("no shadow, blue frame"));
        }
        {
            auto legend = CreateUnique<TLxChartLegend>(&charts);
            legend->Shadow()->SetDirection(sdTopLeft);
            legend->Shadow()->SetSize(6);
            legend->Shadow()->Brush()->SetColor(RGB(150, 150, 150));
            legend->SetAlign(laLeft);
            legend->SetMaxWidthPct(50);
            next(*legend, QStringLiteral("grey shadow, top left"));
        }
        {
            auto legend = CreateUnique<TLxChartLegend>(&charts);
            legend->SetAlignment(taRightJustify);
            legend->SetMaxWidthPct(50);
            next(*legend, QStringLiteral("text right aligned"));
        }
        {
            auto legend = CreateUnique<TLxChartLegend>(&charts);
            legend->SetAlignment(taCenter);
            legend->SetMaxWidthPct(50);
            legend->Font()->SetStyle(TFontStyles{fsBold});
            next(*legend, QStringLiteral("centred, bold"));
        }
        {
            auto legend = CreateUnique<TLxChartLegend>(&values);
            legend->SetMaxWidthPct(50);
            next(*legend, QStringLiteral("one chart: its values"));
        }
        {
            auto legend = CreateUnique<TLxChartLegend>(&charts);
            legend->SetMaxRows(3);
            legend->SetMaxWidthPct(50);
            next(*legend, QStringLiteral("MaxRows 3: 3 of 4 charts"));
        }
        {
            auto legend = CreateUnique<TLxChartLegend>(&values);
            legend->SetAlign(laBottom);
            legend->SetMaxWidthPct(20);
            next(*legend, QStringLiteral("laBottom: values in columns"));
        }
        {
            auto legend = CreateUnique<TLxChartLegend>(&charts);
            legend->SetMaxWidthPct(25);
            legend->SetOverlay(true);
            next(*legend, QStringLiteral("Overlay, width cap 25%"));
        }
        {
            auto legend = CreateUnique<TLxChartLegend>(&withOwnLines);
            legend->SetMaxWidthPct(55);
            legend->SetFirstIndex(2);
            next(*legend, QStringLiteral("own lines, FirstIndex 2"));
        }
    }
};

} // namespace

GALLERY_PAGE(LegendPage, "03-legend", "Labels and legend");
