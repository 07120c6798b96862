#pragma once

#include "PixelImage.h"
#include "TObject.h"
#include "TRect.h"

#include <QImage>

#include <algorithm>
#include <functional>

namespace labeltest {

// Counts OnChange calls of a label or legend.
struct TChangeCounter
{
    int Count = 0;
    lx::TObject *LastSender = nullptr;
    lx::TNotifyEvent Event()
    {
        return [this](lx::TObject *Sender) {
            ++Count;
            LastSender = Sender;
        };
    }
};

// The bounding box of the pixels for which Match holds; empty when there are none.
inline lx::TRect ExtentWhere(TPixelImage &Image, const std::function<bool(lx::TColor)> &Match)
{
    const QImage &image = Image.Image();
    lx::TRect box(image.width(), image.height(), 0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Match(lx::QColorToColor(QColor(image.pixel(x, y))))) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    return box;
}

// The bounding box of every pixel that is not white.
inline lx::TRect InkExtent(TPixelImage &Image)
{
    return ExtentWhere(Image, [](lx::TColor C) { return C != lx::clWhite; });
}

// The bounding box of the pixels of one colour.
inline lx::TRect ColorExtent(TPixelImage &Image, lx::TColor Color)
{
    return ExtentWhere(Image, [Color](lx::TColor C) { return C == Color; });
}

// The bounding box of dark pixels (text drawn in black, smoothed at its edges).
inline lx::TRect DarkExtent(TPixelImage &Image)
{
    return ExtentWhere(Image, [](lx::TColor C) {
        return lx::GetRValue(C) < 128 && lx::GetGValue(C) < 128 && lx::GetBValue(C) < 128;
    });
}

} // namespace labeltest
