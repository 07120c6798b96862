#pragma once

#include "LxCommonlibExport.h"

#include "TSet.h"

#include <QMetaType>
#include <QObject>

namespace lx {

namespace LxCommonConsts {
Q_NAMESPACE_EXPORT(LX_COMMONLIB_EXPORT)

enum TSortOrder { soAscending, soDescending };
Q_ENUM_NS(TSortOrder)

// Shapes of DrawShape. Ordinals 0 to 8 follow the bar chart's shapes; the raised styles from
// ordinal 12 on are the flat shapes 0 to 11 drawn with a bevel in the two bevel colours.
enum TLxShapeStyle {
    ssRectangle,
    ssEllipse,
    ssImage,
    ssDiamond,
    ssLeftTriangle,
    ssRightTriangle,
    ssUpTriangle,
    ssDownTriangle,
    ssRoundRect,
    ssHexagon,
    ssOctagon,
    ssStar,
    ssRaisedRectangle,
    ssRaisedEllipse,
    ssRaisedImage,
    ssRaisedDiamond,
    ssRaisedLeftTriangle,
    ssRaisedRightTriangle,
    ssRaisedUpTriangle,
    ssRaisedDownTriangle,
    ssRaisedRoundRect,
    ssRaisedHexagon,
    ssRaisedOctagon,
    ssRaisedStar
};
Q_ENUM_NS(TLxShapeStyle)

// Direction in which a gradient runs from its start colour to its end colour.
enum TGradientDirection {
    gdLeftToRight,
    gdRightToLeft,
    gdTopToBottom,
    gdBottomToTop,
    gdCenterOut,
    gdDiagonalDown,
    gdDiagonalUp
};
Q_ENUM_NS(TGradientDirection)

// Orientation of LineGradient: along the width or along the height of its rectangle.
enum TGradientOrientation { goHorizontalGradient, goVerticalGradient };
Q_ENUM_NS(TGradientOrientation)

// A point on the border of a rectangle, clockwise from the top edge's middle.
enum TConnectionPoint {
    cpTop,
    cpTopRight,
    cpRight,
    cpBottomRight,
    cpBottom,
    cpBottomLeft,
    cpLeft,
    cpTopLeft,
    cpCenter
};
Q_ENUM_NS(TConnectionPoint)

enum TArrowOption { aoStartHead, aoEndHead, aoFillHead, aoCenterHead, aoShowLabel };
LX_COMMONLIB_EXPORT Q_ENUM_NS(TArrowOption)

} // namespace LxCommonConsts

using namespace LxCommonConsts;

using TArrowOptions = TSet<TArrowOption>;

LX_COMMONLIB_EXPORT void RegisterCommonConstsTypes();

} // namespace lx

Q_DECLARE_METATYPE(lx::TArrowOptions)
