#pragma once

#include "LxCommonlibExport.h"

// The drawing routines of the common library. Every routine draws with the canvas's current
// pen, brush and font and leaves them as it found them.

#include "LxCommonConsts.h"
#include "LxGeometry.h"
#include "TCanvas.h"
#include "TColor.h"
#include "TFont.h"
#include "TPoint.h"
#include "TRect.h"
#include "TSize.h"

#include <QString>

#include <span>
#include <vector>

namespace lx {

class TGraphic;
class TImageList;

// Colours ---------------------------------------------------------------------------------

// The blend of A and B: A at Fraction 0, B at 1, each channel rounded halves to even.
// Fraction is kept within 0 to 1. System colours are resolved to their RGB values first;
// when one side is clNone the nearer colour is returned unchanged.
LX_COMMONLIB_EXPORT TColor InterpolateColor(TColor A, TColor B, double Fraction);

// Text ------------------------------------------------------------------------------------

// Turns the font so that text runs at Angle degrees, counter-clockwise; the angle is kept
// within 0 to 359.
LX_COMMONLIB_EXPORT void RotateFont(TFont *Font, int Angle);

// The size of the box that holds Text drawn with the canvas's font turned by Angle degrees,
// and in Offset the point, relative to the box's top-left corner, at which TextOut must start
// the turned text so that it fills the box.
LX_COMMONLIB_EXPORT TSize GetRotatedTextExtent(TCanvas *Canvas, int Angle, const QString &Text, TPoint &Offset);

// Text in Rect with the platform's DT_ format flags (DrawTextFlags.h): for example
// DT_CENTER | DT_NOCLIP (0x101) centres the text on the rectangle without clipping it (a
// rectangle of zero size centres it horizontally on that point), DT_WORDBREAK |
// DT_END_ELLIPSIS (0x8010) wraps it and ends what does not fit with an ellipsis; DT_RIGHT,
// DT_VCENTER and DT_BOTTOM place it. Returns the height of the text drawn.
LX_COMMONLIB_EXPORT int DrawTextLabel(TCanvas *Canvas, const QString &Text, unsigned Format, const TRect &Rect);

// Shapes ----------------------------------------------------------------------------------

// Draws Style into Rect, outlined with the canvas's pen and filled with its brush, and returns
// the rectangle inside the shape where text or a picture fits. A reversed rectangle is
// normalised; one without area draws nothing and comes back empty.
//
// The raised styles (ssRaisedRectangle and after) are the flat shapes with a bevel of Width
// pixels inside their outline: Highlight on the upper left, Shadow on the lower right, or the
// other way round when Raised is false (a sunken bevel); the inner rectangle then lies inside
// the bevel. Raised and the bevel arguments do not change the flat styles.
//
// ssImage draws Picture stretched into the rectangle, or a rectangle when there is no picture.
LX_COMMONLIB_EXPORT TRect DrawShape(TCanvas *Canvas, const TRect &Rect, TGraphic *Picture, TLxShapeStyle Style,
                bool Raised, TColor Highlight, TColor Shadow, int Width);

// The same with the image ImageIndex of Images for the image styles (ssImage,
// ssRaisedImage), stretched into the rectangle. Without such an image DefaultStyle is drawn
// instead (a rectangle when it is an image style too), with a bevel when either style has one.
LX_COMMONLIB_EXPORT TRect DrawShape(TCanvas *Canvas, const TRect &Rect, const TImageList *Images, int ImageIndex,
                TLxShapeStyle Style, TLxShapeStyle DefaultStyle, bool Raised, TColor Highlight,
                TColor Shadow, int Width);

// The sector of the ellipse inscribed in Rect from StartAngle + Offset to EndAngle + Offset
// degrees, counter-clockwise from three o'clock, outlined with the pen and filled with the
// brush. A start above the end gives the same sector as the reverse pair; a span of 360
// degrees or more is the whole ellipse; equal angles draw nothing.
LX_COMMONLIB_EXPORT void DrawPieSlice(TCanvas *Canvas, const TRect &Rect, double StartAngle, double EndAngle,
                  double Offset);

// An arrow from (X1, Y1) to (X2, Y2): the shaft is drawn with the pen at Width pixels, heads
// HeadSize pixels long with the pen (and filled with the brush when aoFillHead is set):
// aoStartHead at the start pointing back, aoEndHead at the end, aoCenterHead half-way. With
// aoShowLabel, Text is drawn centred above the middle of the arrow, without background.
// A zero-length arrow draws nothing.
LX_COMMONLIB_EXPORT void DrawArrow(TCanvas *Canvas, int X1, int Y1, int X2, int Y2, int HeadSize,
               const QString &Text, TArrowOptions Options, int Width);

// The same along a polyline through Points: the start head on the first segment, the end
// head on the last one, the centre head and the label on segment LabelSegment (-1: the middle
// segment). Fewer than two points draw nothing.
LX_COMMONLIB_EXPORT void DrawArrow(TCanvas *Canvas, std::span<const TPoint> Points, int HeadSize,
               const QString &Text, TArrowOptions Options, int Width, int LabelSegment);

// Curves ----------------------------------------------------------------------------------

// A smooth curve as a polyline. Interpolating (Approximation false): cubic Bezier segments
// through the points (Catmull-Rom tangents); the polyline starts with the first point and
// holds every point, in order and exactly. Approximating: a cubic B-spline shaped by the
// points, starting at the first and ending at the last. Closed joins the last point back
// to the first. Step is the greatest distance in pixels between polyline points (at least 1).
LX_COMMONLIB_EXPORT std::vector<TPoint> BezierPolygonPoints(std::span<const TPoint> Points, bool Approximation,
                                        bool Closed, int Step);

// Draws BezierPolygonPoints with the pen.
LX_COMMONLIB_EXPORT void DrawBezierPolygon(TCanvas *Canvas, std::span<const TPoint> Points, bool Approximation,
                       bool Closed, int Step);

// Gradients -------------------------------------------------------------------------------

// Fills Rect from StartColor to EndColor in bands Coarseness pixels wide (at least 1): the
// band at the start side has StartColor exactly, the band at the far side EndColor.
// gdCenterOut runs from the centre to the border, the diagonals from the top-left (down) or
// bottom-left (up) corner to the opposite one. An empty or reversed rectangle draws nothing.
LX_COMMONLIB_EXPORT void DirectionGradient(TCanvas *Canvas, const TRect &Rect, TColor StartColor, TColor EndColor,
                       TGradientDirection Direction, int Coarseness);

// Fills Rect from FromColor at the left (goHorizontalGradient) or top (goVerticalGradient)
// edge to ToColor at the opposite edge, in bands Coarseness pixels wide. A reversed
// rectangle is normalised.
LX_COMMONLIB_EXPORT void LineGradient(TCanvas *Canvas, const TRect &Rect, TColor FromColor, TColor ToColor,
                  int Coarseness, TGradientOrientation Orientation);

} // namespace lx
