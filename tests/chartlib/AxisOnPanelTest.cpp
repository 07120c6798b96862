// Axes laid out and drawn by a real chart panel: inward axes, date-time labels from a chart's
// values.

#include "TCanvas.h"
#include "TLxChartAxis.h"
#include "TLxChartGradient.h"
#include "TLxChartHeader.h"
#include "TLxChartLayer.h"
#include "TLxChartLegend.h"
#include "TLxChartLabel.h"
#include "TLxChartPanel.h"
#include "TLxChartValues.h"
#include "TLxCustomChart.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace lx;

namespace {

class AxisOnPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Panel = CreateUnique<TLxChartPanel>(nullptr);
        Panel->SetColor(clWhite);
        Panel->resize(240, 200);
        // Only the axes on white: no gradient, header, footer or legend.
        Panel->Background()->Brush()->SetColor(clWhite);
        Panel->Gradient()->SetVisible(false);
        Panel->Header()->SetVisible(false);
        Panel->Footer()->SetVisible(false);
        Panel->Legend()->SetVisible(false);
        Chart = Create<TLxCustomChart>(Panel.get());
        Chart->SetHorizAxis(haBottomAxis);
        Chart->SetVertAxis(vaLeftAxis);
    }

    static void Fix(TLxChartAxis *Axis, double Minimum, double Maximum)
    {
        Axis->SetOptions(Axis->Options() - axAutomaticMinimum - axAutomaticMaximum);
        Axis->SetMaximum(Maximum);
        Axis->SetMinimum(Minimum);
    }

    QImage Render()
    {
        QImage image(Panel->width(), Panel->height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        TCanvas canvas(&image);
        Panel->Draw(&canvas, Panel->ClientRect());
        canvas.ReleaseHandle();
        return image;
    }

    static bool IsWhite(const QImage &Image, int X, int Y)
    {
        return Image.pixel(X, Y) == qRgb(255, 255, 255);
    }

    std::unique_ptr<TLxChartPanel> Panel;
    TLxCustomChart *Chart = nullptr;
};

} // namespace

// The line of a left axis moved half-way in runs the whole height of the chart area, and
// nothing of it reaches below.
TEST_F(AxisOnPanel, AnInwardLeftAxisRunsTheWholeHeightOfTheChartArea)
{
    TLxChartAxis *left = Panel->LeftAxis();
    TLxChartAxis *bottom = Panel->BottomAxis();
    Fix(bottom, -50, 50);
    Fix(left, -1, 1);
    left->SetMinStepIncrement(0.5);
    left->SetOptions(left->Options() - axShowGrid);
    left->SetInwardPosition(50);
    bottom->SetOptions(bottom->Options() - axShowLabels - axShowTitle - axShowGrid);
    const QImage image = Render();
    const TRect area = Panel->ChartRect();
    ASSERT_GT(area.Height(), 50);
    int line = -1;
    for (int x = area.Left + 2; x < area.Right - 2 && line < 0; ++x) {
        bool whole = true;
        for (int y = area.Top; y < area.Bottom && whole; ++y)
            whole = !IsWhite(image, x, y);
        if (whole)
            line = x;
    }
    ASSERT_GE(line, 0) << "no line across the whole chart area";
    EXPECT_GT(line, area.Left + area.Width() / 4);
    EXPECT_LT(line, area.Right - area.Width() / 4);
    for (int y = area.Bottom + 6; y < image.height(); ++y) {
        EXPECT_TRUE(IsWhite(image, line, y)) << "below the chart area at " << y;
    }
}

// A chart whose values mark the first dimension as date-times makes its horizontal axis format
// date-times; half a day with a least step of two hours is labelled on even hours.
TEST_F(AxisOnPanel, ADateTimeDimensionOfTheChartFormatsTheAxisLabels)
{
    Chart->Values()->SetDateTimeAxes(1);
    const double first = 46013 + 8.0 / 24;
    Chart->Values()->Add(first, QString());
    TLxChartAxis *bottom = Panel->BottomAxis();
    Fix(bottom, first, first + 0.5);
    bottom->SetDateTimeFormat(QStringLiteral("hh:nn"));
    bottom->SetLabelStyle(alsValue);
    bottom->SetMinStepIncrement(1.0 / 12);
    EXPECT_TRUE(bottom->IsDateTime());
    EXPECT_EQ(bottom->FormatValue(first), QStringLiteral("08:00"));
    Render();
    EXPECT_DOUBLE_EQ(bottom->Grid()->MajorGridInterval(), 1.0 / 12);
    EXPECT_FALSE(Panel->LeftAxis()->IsDateTime()) << "the second dimension is a number";
}
