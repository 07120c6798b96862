#include "LxChartPanel.h"
#include "LxCharts.h"
#include "TCanvas.h"
#include "TPen.h"
#include "WarningCapture.h"

#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

using namespace lx;

namespace {

int CountRed(const QImage &Image)
{
    int count = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x) {
            const QColor pixel = Image.pixelColor(x, y);
            count += pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
        }
    return count;
}

} // namespace

TEST(ChartColours, AQtColourGivenToAChartIsTheColourDrawn)
{
    TLxChartPanel panel;
    panel.Header()->SetVisible(false);
    panel.Footer()->SetVisible(false);
    panel.Legend()->SetVisible(false);
    auto *chart = new TLxLineChart(&panel);
    chart->SetOptions(chart->Options() - coColorEachPoint);
    chart->Pen()->SetColor(Qt::red);
    for (int i = 0; i < 6; ++i)
        chart->Values()->Add(i, i % 2, QString(), Qt::red);
    EXPECT_EQ(chart->Pen()->Color(), clRed);
    QImage image(panel.width(), panel.height(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    panel.Draw(&canvas, panel.ClientRect());
    EXPECT_GT(CountRed(image), 200);
}

TEST(ChartColours, AnInvalidQColorLeavesEveryColourAsItWas)
{
    TLxChartPanel panel;
    auto *chart = new TLxLineChart(&panel);
    TLxChartValue *value = chart->Values()->Add(1, 2);
    struct Case
    {
        const char *Name;
        std::function<void(TColor)> Set;
        std::function<TColor()> Get;
    };
    const Case cases[] = {
        {"chart colour", [&](TColor C) { chart->SetColor(C); }, [&] { return chart->Color(); }},
        {"chart selection colour", [&](TColor C) { chart->SetSelectionColor(C); },
         [&] { return chart->SelectionColor(); }},
        {"panel colour", [&](TColor C) { panel.SetColor(C); }, [&] { return panel.Color(); }},
        {"panel selection colour", [&](TColor C) { panel.SetSelectionColor(C); },
         [&] { return panel.SelectionColor(); }},
        {"gradient start", [&](TColor C) { panel.Gradient()->SetStartColor(C); },
         [&] { return panel.Gradient()->StartColor(); }},
        {"gradient end", [&](TColor C) { panel.Gradient()->SetEndColor(C); },
         [&] { return panel.Gradient()->EndColor(); }},
        {"value colour", [&](TColor C) { value->SetColor(C); }, [&] { return value->Color(); }},
        {"axis title font", [&](TColor C) { panel.LeftAxis()->Title()->Font()->SetColor(C); },
         [&] { return panel.LeftAxis()->Title()->Font()->Color(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        c.Set(Qt::darkCyan);
        ASSERT_EQ(c.Get(), TColor(Qt::darkCyan));
        TWarningCapture warnings;
        c.Set(QColor());
        EXPECT_EQ(c.Get(), TColor(Qt::darkCyan));
        EXPECT_EQ(TWarningCapture::Captured().size(), 1) << TWarningCapture::Captured().join(QLatin1Char('\n')).toStdString();
    }
}
