#include "GalleryCanvasPage.h"
#include "GalleryGrid.h"
#include "GalleryPage.h"

#include "TCanvas.h"
#include "TLxAxisGrid.h"
#include "TLxChartAxis.h"
#include "TLxChartLabel.h"
#include "TLxChartPanel.h"
#include "TLxChartValues.h"
#include "TLxCustomChart.h"

#include <QDate>

#include <functional>
#include <memory>

using namespace lx;

namespace {

constexpr int Columns = 4;
constexpr int Gap = 10;
const gallery::GalleryGrid SampleGrid{Gap, Gap, 236, 200, Gap};

// A chart with no drawing of its own that keeps the axes it is attached to visible.
TLxCustomChart *AttachChart(TLxChartPanel *Panel, THorizontalAxis Horizontal, TVerticalAxis Vertical)
{
    auto *chart = Create<TLxCustomChart>(Panel);
    chart->SetHorizAxis(Horizontal);
    chart->SetVertAxis(Vertical);
    return chart;
}

void FixRange(TLxChartAxis *Axis, double Minimum, double Maximum, const QString &Title = QString())
{
    Axis->SetOptions(Axis->Options() - axAutomaticMinimum - axAutomaticMaximum);
    Axis->SetMaximum(Maximum);
    Axis->SetMinimum(Minimum);
    Axis->Title()->SetText(Title);
}


// The date-time number (days since 30 December 1899) of a calendar day and hour.
double DateTimeOf(QDate Day, int Hour)
{
    return double(QDate(1899, 12, 30).daysTo(Day)) + Hour / 24.0;
}

void ShowGrid(TLxChartAxis *Axis, bool Minor)
{
    TAxisDrawGridOptions options{goDrawMajorGrid, goDrawTickMarks};
    if (Minor)
        options.Include(goDrawMinorGrid);
    Axis->Grid()->SetDrawOptions(options);
}

struct TAxisSample
{
    QString Caption;
    std::function<void(TLxChartPanel *)> SetUp;
};

void LinearFourSides(TLxChartPanel *Panel)
{
    AttachChart(Panel, haBottomAxis, vaLeftAxis);
    AttachChart(Panel, haTopAxis, vaRightAxis);
    FixRange(Panel->BottomAxis(), 0, 1000, QStringLiteral("Bottom"));
    FixRange(Panel->TopAxis(), 2000, 2100, QStringLiteral("Top"));
    FixRange(Panel->LeftAxis(), 0, 100, QStringLiteral("Left"));
    FixRange(Panel->RightAxis(), -5, 5, QStringLiteral("Right"));
    ShowGrid(Panel->BottomAxis(), false);
    ShowGrid(Panel->LeftAxis(), false);
    // One grid per direction: the right and top axes' lines would fall between the others.
    Panel->RightAxis()->Grid()->SetVisible(false);
    Panel->TopAxis()->Grid()->SetVisible(false);
}

std::function<void(TLxChartPanel *)> Logarithmic(TLxLogarithmicType Type, bool Cycles)
{
    return [Type, Cycles](TLxChartPanel *Panel) {
        AttachChart(Panel, haBottomAxis, vaLeftAxis);
        FixRange(Panel->BottomAxis(), 1, 10000);
        FixRange(Panel->LeftAxis(), 0, 10);
        TLxChartAxis *axis = Panel->BottomAxis();
        axis->SetOptions(axis->Options() + axLogarithmic);
        axis->SetLogarithmicType(Type);
        axis->SetLogCycles(Cycles);
        // Minor lines in every cycle of both axes would fill the chart area.
        ShowGrid(axis, !Cycles);
    };
}

void LogCyclesBoth(TLxChartPanel *Panel)
{
    Logarithmic(ltCompressRight, true)(Panel);
    TLxChartAxis *left = Panel->LeftAxis();
    FixRange(left, 1, 1000);
    left->SetOptions(left->Options() + axLogarithmic);
    left->SetLogCycles(true);
    ShowGrid(left, false);
}

void DateTimeLabels(TLxChartPanel *Panel)
{
    TLxCustomChart *chart = AttachChart(Panel, haBottomAxis, vaLeftAxis);
    chart->Values()->SetDateTimeAxes(1);
    const double first = DateTimeOf(QDate(2026, 12, 22), 8);
    chart->Values()->Add(first, QString());
    TLxChartAxis *bottom = Panel->BottomAxis();
    FixRange(bottom, first, first + 0.5, QStringLiteral("22 December"));
    bottom->SetDateTimeFormat(QStringLiteral("hh:nn"));
    bottom->SetLabelStyle(alsValue);
    bottom->SetMinStepIncrement(1.0 / 12);
    FixRange(Panel->LeftAxis(), 0, 1);
    ShowGrid(bottom, false);
}

void CaptionLabels(TLxChartPanel *Panel)
{
    TLxCustomChart *chart = AttachChart(Panel, haBottomAxis, vaLeftAxis);
    for (const char *month : {"Jan", "Feb", "Mar", "Apr", "May", "Jun"})
        chart->Values()->Add(0, QString::fromLatin1(month));
    TLxChartAxis *bottom = Panel->BottomAxis();
    FixRange(bottom, 0, 5, QStringLiteral("Month"));
    bottom->SetLabelStyle(alsCaption);
    FixRange(Panel->LeftAxis(), 0, 50);
    ShowGrid(bottom, false);
}

void Inverted(TLxChartPanel *Panel)
{
    AttachChart(Panel, haBottomAxis, vaLeftAxis);
    FixRange(Panel->BottomAxis(), 0, 10, QStringLiteral("inverted"));
    FixRange(Panel->LeftAxis(), 0, 100, QStringLiteral("inverted"));
    for (TLxChartAxis *axis : {Panel->BottomAxis(), Panel->LeftAxis()}) {
        axis->SetOptions(axis->Options() + axInverted);
        ShowGrid(axis, false);
    }
}

void Inward(TLxChartPanel *Panel)
{
    AttachChart(Panel, haBottomAxis, vaLeftAxis);
    FixRange(Panel->BottomAxis(), -50, 50);
    FixRange(Panel->LeftAxis(), -1, 1);
    Panel->BottomAxis()->SetInwardPosition(50);
    Panel->LeftAxis()->SetInwardPosition(50);
}

void Grids(TLxChartPanel *Panel)
{
    AttachChart(Panel, haBottomAxis, vaLeftAxis);
    FixRange(Panel->BottomAxis(), 0, 20, QStringLiteral("major + minor grid"));
    FixRange(Panel->LeftAxis(), 0, 1);
    Panel->LeftAxis()->Title()->SetText(QStringLiteral("ticks"));
    ShowGrid(Panel->BottomAxis(), true);
    TLxAxisGrid *grid = Panel->BottomAxis()->Grid();
    grid->SetMinorTickCount(4);
    grid->MinorGridPen()->SetColor(RGB(210, 210, 210));
    grid->GridPen()->SetColor(RGB(120, 120, 200));
    Panel->LeftAxis()->Grid()->SetDrawOptions(TAxisDrawGridOptions{goDrawTickMarks});
}

// Ranges narrower than one unit, and a zoom into a few units: the steps go on down into
// fractions.
void SmallRangesAndAZoom(TLxChartPanel *Panel)
{
    AttachChart(Panel, haBottomAxis, vaLeftAxis);
    AttachChart(Panel, haTopAxis, vaRightAxis);
    FixRange(Panel->BottomAxis(), 0, 100, QStringLiteral("zoomed to 4.6 .. 7.2"));
    Panel->BottomAxis()->SetZoomMaximum(7.2);
    Panel->BottomAxis()->SetZoomMinimum(4.6);
    FixRange(Panel->LeftAxis(), 0, 1);
    FixRange(Panel->RightAxis(), -1.2, 1.2);
    FixRange(Panel->TopAxis(), 1e-6, 3e-6);
    Panel->TopAxis()->SetFormat(QStringLiteral("0.0E+0"));
    ShowGrid(Panel->BottomAxis(), true);
    ShowGrid(Panel->LeftAxis(), false);
    Panel->RightAxis()->Grid()->SetVisible(false);
    Panel->TopAxis()->Grid()->SetVisible(false);
}

const TAxisSample Samples[] = {
    {QStringLiteral("Linear axes on all four sides"), LinearFourSides},
    {QStringLiteral("Logarithmic, compress right"), Logarithmic(ltCompressRight, false)},
    {QStringLiteral("Logarithmic, compress left"), Logarithmic(ltCompressLeft, false)},
    {QStringLiteral("Logarithmic, fish eye"), Logarithmic(ltFishEye, false)},
    {QStringLiteral("Logarithmic, hour glass"), Logarithmic(ltHourGlass, false)},
    {QStringLiteral("Log cycles on both axes"), LogCyclesBoth},
    {QStringLiteral("Date-time labels"), DateTimeLabels},
    {QStringLiteral("Caption labels"), CaptionLabels},
    {QStringLiteral("Inverted axes"), Inverted},
    {QStringLiteral("Inward axes at 50 %"), Inward},
    {QStringLiteral("Major and minor grid, ticks"), Grids},
    {QStringLiteral("Small ranges and a zoomed axis"), SmallRangesAndAZoom},
};

// Each axis sample on a panel of its own, drawn side by side.
class AxesPage : public gallery::GalleryCanvasPage
{
protected:
    void DrawPage(TCanvas *Canvas) override
    {
        int index = 0;
        for (const TAxisSample &sample : Samples)
            DrawSample(Canvas, sample, SampleGrid.CellAt(index++, Columns));
    }

private:
    static void DrawSample(TCanvas *Canvas, const TAxisSample &Sample, const TRect &Cell)
    {
        Caption(Canvas, Cell, Sample.Caption);
        const TRect inside = Cell.Inflate(-1, -1);
        Frame(Canvas, inside, clSilver);
        try {
            auto panel = CreateUnique<TLxChartPanel>(nullptr);
            ShowChartsAndAxesOnly(panel.get());
            Sample.SetUp(panel.get());
            DrawPanel(Canvas, panel.get(), inside);
        } catch (const std::exception &e) {
            Canvas->TextOut(Cell.Left + 4, Cell.Top + 4, QString::fromUtf8(e.what()));
        }
    }
};

} // namespace

GALLERY_PAGE(AxesPage, "02-axes", "Axes");
