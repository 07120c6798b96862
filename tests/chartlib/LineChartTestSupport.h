#pragma once

// A panel with one line or area chart on fixed axes, drawn into a white image.

#include "LxCharts.h"
#include "PixelImage.h"
#include "TCanvas.h"
#include "TLxChartAxis.h"
#include "TLxChartPanel.h"
#include "TPen.h"

#include <QImage>

#include <memory>

namespace lx::test {

template<class TChart>
class TLineChartScene
{
public:
    explicit TLineChartScene(int Width = 200, int Height = 200)
        : Panel(CreateUnique<TLxChartPanel>(nullptr)), Chart(Create<TChart>(Panel.get())),
          Rect(0, 0, Width, Height), Picture(Width, Height)
    {
        SetRange(0, 100, 0, 100);
    }

    void SetRange(double XMin, double XMax, double YMin, double YMax)
    {
        FixRange(Panel->BottomAxis(), XMin, XMax);
        FixRange(Panel->LeftAxis(), YMin, YMax);
    }

    static void FixRange(TLxChartAxis *Axis, double Min, double Max)
    {
        Axis->SetOptions(Axis->Options() - axAutomaticMinimum - axAutomaticMaximum);
        Axis->SetMinimum(Min);
        Axis->SetMaximum(Max);
    }

    // One colour for the whole chart and no labels: the look of a plain data series.
    void Plain(TColor Colour)
    {
        TChartOptions options = Chart->Options();
        options.Exclude(coColorEachPoint);
        options.Exclude(coLabelEachPoint);
        Chart->SetOptions(options);
        Chart->Pen()->SetColor(Colour);
        Chart->Brush()->SetColor(Colour);
    }

    TPoint PixelOf(double X, double Y) const
    {
        return {Panel->BottomAxis()->AxisToPixel(X, Rect), Panel->LeftAxis()->AxisToPixel(Y, Rect)};
    }

    // Draws the chart alone (no axes, no background) into the white picture.
    TPixelImage &Draw()
    {
        Picture.Image().fill(Qt::white);
        Chart->Draw(Picture.Canvas(), Rect);
        return Picture;
    }

    // Inked pixels within Radius of P.
    int InkNear(TPoint P, int Radius = 1)
    {
        const QImage &image = Picture.Image();
        int count = 0;
        for (int y = P.Y - Radius; y <= P.Y + Radius; ++y)
            for (int x = P.X - Radius; x <= P.X + Radius; ++x)
                if (image.rect().contains(x, y) && (image.pixel(x, y) | 0xFF000000u) != 0xFFFFFFFFu)
                    ++count;
        return count;
    }
    // Pixels of Colour within Radius of P.
    int ColourNear(TPoint P, TColor Colour, int Radius = 1)
    {
        const QImage &image = Picture.Image();
        int count = 0;
        for (int y = P.Y - Radius; y <= P.Y + Radius; ++y)
            for (int x = P.X - Radius; x <= P.X + Radius; ++x)
                if (image.rect().contains(x, y) && QColorToColor(QColor(image.pixel(x, y))) == Colour)
                    ++count;
        return count;
    }

    std::unique_ptr<TLxChartPanel> Panel;
    TChart *Chart;
    TRect Rect;
    TPixelImage Picture;
};

} // namespace lx::test
