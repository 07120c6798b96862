#pragma once

// Measuring text turned by an angle, for the axis's title and labels.

#include "TPoint.h"
#include "TSize.h"

#include <QString>

namespace lx {

class TCanvas;

// The size of the box that holds Text drawn with the canvas font turned by Angle degrees
// counter-clockwise, and in Offset where the text's own top-left corner (the point TextOut
// takes) lies inside that box.
TSize AxisRotatedTextExtent(TCanvas *Canvas, int Angle, const QString &Text, TPoint &Offset);

} // namespace lx
