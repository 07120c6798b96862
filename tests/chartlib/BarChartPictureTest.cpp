// Bars thinner than a pixel are painted a pixel line at a time: the pictures must be those of
// painting every bar in turn.

#include "BarChartTestSupport.h"

#include "TLxChartShadow.h"
#include "TPen.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <memory>
#include <random>

using namespace lx;
using namespace lx::test;

namespace {

struct TThinCase
{
    const char *Name;
    int Count;
    TBarOrientation Orientation;
    bool PenShown;
    bool ColourEach;
    int Charts;           // charts in one group
    TLxGroupStyle Style;
    bool Antialiasing;
    bool Mixed;           // hidden and selected values, and numbers of both signs
};

class TThinBars
{
public:
    explicit TThinBars(const TThinCase &Case) : FCase(Case)
    {
        FPanel->ChartShadow()->SetVisible(false);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> number(Case.Mixed ? -50 : 0, 100);
        for (int k = 0; k < Case.Charts; ++k) {
            auto *chart = Create<TLxBarChart>(FPanel.get());
            chart->SetGroup(1);
            chart->SetGroupStyle(Case.Style);
            chart->SetOrientation(Case.Orientation);
            TChartOptions options = chart->Options() - coLabelEachPoint;
            if (!Case.ColourEach)
                options.Exclude(coColorEachPoint);
            chart->SetOptions(options);
            chart->Brush()->SetColor(RGB(40 * k, 90, 200));
            chart->SetSelectionColor(RGB(250, 150, 0));
            if (!Case.PenShown)
                chart->Pen()->SetStyle(psClear);
            TLxBarChartValues *values = chart->Values();
            values->BeginUpdate();
            for (int i = 0; i < Case.Count; ++i) {
                TLxBarChartValue *value = values->Add(number(random));
                if (Case.Mixed && i % 97 == 3)
                    value->SetVisible(false);
                if (Case.Mixed && i % 89 == 5)
                    value->SetSelected(true);
            }
            values->EndUpdate();
            FCharts.push_back(chart);
        }
        TLxChartAxis *category = FCharts[0]->CategoryAxis();
        TLxChartAxis *value = FCharts[0]->ValueAxis();
        TLineChartScene<TLxBarChart>::FixRange(category, -0.5, Case.Count - 0.5);
        const double top = Case.Style == gsStacked100 ? 100 : 100.0 * Case.Charts;
        TLineChartScene<TLxBarChart>::FixRange(value, Case.Mixed ? -50.0 * Case.Charts : 0, top);
    }

    QImage Draw(bool AllowReduced)
    {
        QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            TCanvas canvas(&image);
            canvas.SetAntialiasing(FCase.Antialiasing);
            for (TLxBarChart *chart : FCharts) {
                chart->SetAllowReduced(AllowReduced);
                chart->Draw(&canvas, TRect(0, 0, Width, Height));
            }
        }
        return image;
    }
    bool DrewReduced() const { return FCharts[0]->DrewReduced(); }
    const std::vector<TLxBarChart *> &Charts() const { return FCharts; }

    static constexpr int Width = 740;
    static constexpr int Height = 520;

private:
    TThinCase FCase;
    std::unique_ptr<TLxChartPanel> FPanel = CreateUnique<TLxChartPanel>(nullptr);
    std::vector<TLxBarChart *> FCharts;
};

int DifferentPixels(const QImage &A, const QImage &B)
{
    int count = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x)
            if (A.pixel(x, y) != B.pixel(x, y)) {
                if (count < 6)
                    ADD_FAILURE() << x << "," << y << " " << std::hex << A.pixel(x, y) << " " << B.pixel(x, y)
                                  << " above " << A.pixel(x, y - 1) << " " << B.pixel(x, y - 1) << " below "
                                  << A.pixel(x, y + 1) << " " << B.pixel(x, y + 1) << std::dec;
                ++count;
            }
    return count;
}

} // namespace

TEST(BarChartPicture, ThinBarsPaintedByPixelLineLookAsEveryBarPainted)
{
    const TThinCase cases[] = {
        {"pen, colours", 100000, boVertical, true, true, 1, gsNone, false, false},
        {"no pen, colours", 100000, boVertical, false, true, 1, gsNone, false, false},
        {"no pen, one colour, horizontal", 100000, boHorizontal, false, false, 1, gsNone, false, false},
        {"stacked", 20000, boVertical, false, true, 2, gsStacked, false, false},
        {"stacked to 100", 20000, boHorizontal, false, true, 3, gsStacked100, false, false},
        {"mixed signs, hidden, selected", 50000, boVertical, false, true, 1, gsNone, false, true},
        {"mixed, pen", 50000, boHorizontal, true, true, 1, gsNone, false, true},
        {"antialiased", 100000, boVertical, true, true, 1, gsNone, true, false},
        {"antialiased, mixed", 30000, boHorizontal, true, true, 1, gsNone, true, true},
        {"antialiased, no pen", 30000, boVertical, false, true, 1, gsNone, true, true},
        {"a thousand", 1000, boVertical, true, true, 1, gsNone, false, false},
    };
    for (const TThinCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TThinBars scene(c);
        const QImage reduced = scene.Draw(true);
        EXPECT_TRUE(scene.DrewReduced());
        const QImage plain = scene.Draw(false);
        EXPECT_FALSE(scene.DrewReduced());
        EXPECT_EQ(DifferentPixels(reduced, plain), 0);
        // Something was drawn in every case: the bars cover much of the picture.
        int inked = 0;
        for (int y = 0; y < reduced.height(); y += 4)
            for (int x = 0; x < reduced.width(); x += 4)
                inked += reduced.pixel(x, y) != 0xFFFFFFFFu;
        EXPECT_GT(inked, 1000);
    }
}

TEST(BarChartPicture, WideBarsOrOtherStylesTakeNoReducedPath)
{
    TThinCase c{"wide", 50, boVertical, true, true, 1, gsNone, false, false};
    TThinBars wide(c);
    wide.Draw(true);
    EXPECT_FALSE(wide.DrewReduced());
    TThinBars wider({"wide pen", 5000, boVertical, true, true, 1, gsNone, false, false});
    for (TLxBarChart *chart : wider.Charts())
        chart->Pen()->SetWidth(2);
    wider.Draw(true);
    EXPECT_FALSE(wider.DrewReduced());
}

TEST(BarChartPicture, BarsThinnerThanAPixelStillShow)
{
    TBarScene scene(100, 50);
    scene.Panel->ChartShadow()->SetVisible(false);
    scene.SetRange(-0.5, 999.5, 0, 10);
    scene.Plain(RGB(200, 0, 0));
    for (int i = 0; i < 1000; ++i)
        scene.Chart->Values()->Add(10);
    scene.Draw();
    // Every pixel column holds bars, so every column is inked from top to bottom.
    for (int x = 0; x < 100; x += 7)
        EXPECT_EQ(scene.Picture.Pixel(x, 25), RGB(200, 0, 0)) << x;
}
