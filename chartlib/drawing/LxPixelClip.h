#pragma once

#include "LxChartlibExport.h"

// Clipping of pixel polylines and polygons to a guard rectangle far around the visible area,
// so that a painter never receives coordinates near the ends of int. What lies inside the guard
// is passed on unchanged; a point where a stroke leaves the guard is rounded to a pixel on the
// guard's edge, which moves the stroke by less than a pixel as long as the guard keeps a wide
// margin around what is visible.

#include "TLxPixelPolylines.h"
#include "TRect.h"

#include <span>
#include <vector>

namespace lx {

// The rectangle Visible widened by Margin pixels on each side (saturating at the ends of int).
// Points on the guard's edges (Right and Bottom included) count as inside.
LX_CHARTLIB_EXPORT TRect LxGuardRect(const TRect &Visible, int Margin);

// True when P lies inside Guard, edges included.
inline bool LxInsideGuard(const TPoint &P, const TRect &Guard)
{
    return P.X >= Guard.Left && P.X <= Guard.Right && P.Y >= Guard.Top && P.Y <= Guard.Bottom;
}

// Appends to Out the parts of every piece of In that lie inside Guard: a piece that leaves the
// guard ends at its edge, and the part that comes back starts a new piece there. A piece of
// one point is passed on when the point is inside.
LX_CHARTLIB_EXPORT void LxClipPolylines(const TLxPixelPolylines &In, const TRect &Guard, TLxPixelPolylines &Out);

// Appends to Out the polygon Points clipped to Guard (one piece, or none when nothing of it is
// inside). Scratch holds intermediate points between calls.
LX_CHARTLIB_EXPORT void LxClipPolygon(std::span<const TPoint> Points, const TRect &Guard, TLxPixelPolylines &Out,
                   std::vector<TPoint> &Scratch);

} // namespace lx
