#pragma once

#include "LxChartlibExport.h"

// Margins of the chart panel and its legend.

#include "TRect.h"

namespace lx {

class TLxObjectRect;

// (3, 4, 3, 4) as (left, top, right, bottom): the margins of a new panel and a new legend.
LX_CHARTLIB_EXPORT TRect DefaultMarginsRect();

// Rect shrunk by Margins, given as (left, top, right, bottom). With Pixels the sides are
// pixels; otherwise percentages of Rect's width (left, right) and height (top, bottom),
// rounded to the nearest pixel with halves to even.
LX_CHARTLIB_EXPORT TRect ModifyRectByMargins(const TRect &Rect, const TRect &Margins, bool Pixels);
LX_CHARTLIB_EXPORT TRect ModifyRectByMargins(const TRect &Rect, const TLxObjectRect &Margins, bool Pixels);

} // namespace lx
