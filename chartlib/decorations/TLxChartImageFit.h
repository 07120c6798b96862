#pragma once

#include "LxChartlibExport.h"

#include "TSize.h"

namespace lx {

// The size of a W x H picture fitted into a D x E box with its proportions kept: as wide as
// the box when the picture is wider than high, else as high as the box, and the other way
// when that does not fit. W and H must be positive.
LX_CHARTLIB_EXPORT TSize ProportionalFitSize(int W, int H, int D, int E);

} // namespace lx
