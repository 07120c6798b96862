#include "LxChartPalette.h"

#include "TLxCustomChart.h"

namespace lx {

const TColorList ColorList = {
    TColor(0x0000FF), // red
    TColor(0x008000), // green
    TColor(0x00FFFF), // yellow
    TColor(0xFF0000), // blue
    TColor(0x800080), // purple
    TColor(0x000080), // maroon
    TColor(0x00FF00), // lime
    TColor(0x808000), // teal
    TColor(0xFF00FF), // fuchsia
    TColor(0xFFFF00), // aqua
};

int ColorListIndex = 0;

TColor GetChartColor()
{
    const int count = int(ColorList.size());
    // The index is public: a value outside the palette starts it again.
    if (ColorListIndex < 0 || ColorListIndex >= count)
        ColorListIndex = 0;
    const TColor color = ColorList[size_t(ColorListIndex)];
    ColorListIndex = (ColorListIndex + 1) % count;
    return color;
}

TColor GetChartColor(const TLxCustomChart *Chart)
{
    return Chart ? Chart->Color() : GetChartColor();
}

} // namespace lx
