#pragma once

#include "TCanvas.h"
#include "TColor.h"

#include <QImage>

#include <memory>

// A white image with a canvas on it; Pixel reads a pixel once the canvas has stopped painting.
class TPixelImage
{
public:
    explicit TPixelImage(int Width = 200, int Height = 200)
        : FImage(Width, Height, QImage::Format_RGB32),
          FCanvas(std::make_unique<lx::TCanvas>(&FImage))
    {
        FImage.fill(Qt::white);
    }

    lx::TCanvas *Canvas() { return FCanvas.get(); }
    QImage &Image()
    {
        FCanvas->ReleaseHandle();
        return FImage;
    }
    lx::TColor Pixel(int X, int Y)
    {
        return lx::QColorToColor(QColor(Image().pixel(X, Y)));
    }
    // Pixels of Color inside the rectangle (exclusive right and bottom).
    int CountColor(lx::TColor Color, int Left, int Top, int Right, int Bottom)
    {
        const QImage &image = Image();
        int count = 0;
        for (int y = Top; y < Bottom; ++y)
            for (int x = Left; x < Right; ++x)
                if (lx::QColorToColor(QColor(image.pixel(x, y))) == Color)
                    ++count;
        return count;
    }
    int CountColor(lx::TColor Color) { return CountColor(Color, 0, 0, FImage.width(), FImage.height()); }
    bool AllWhite() { return CountColor(lx::clWhite) == FImage.width() * FImage.height(); }

private:
    QImage FImage;
    std::unique_ptr<lx::TCanvas> FCanvas;
};
