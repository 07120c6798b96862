#pragma once

#include "LxChartlibExport.h"

// The default chart palette: new charts and new chart values take the next of its ten
// colours. The index is shared by the whole program, so the colours cycle across all panels
// in the order things are created.

#include "TColor.h"

#include <array>

namespace lx {

class TLxCustomChart;

using TColorList = std::array<TColor, 10>;

// Red, green, yellow, blue, purple, maroon, lime, teal, fuchsia, aqua.
extern LX_CHARTLIB_EXPORT const TColorList ColorList;
extern LX_CHARTLIB_EXPORT int ColorListIndex;

// ColorList[ColorListIndex], then the index moves on (after the tenth back to the first).
LX_CHARTLIB_EXPORT TColor GetChartColor();
// The chart's colour when Chart is given, else the next palette colour.
LX_CHARTLIB_EXPORT TColor GetChartColor(const TLxCustomChart *Chart);

} // namespace lx
