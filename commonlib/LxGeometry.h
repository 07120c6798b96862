#pragma once

#include "LxCommonlibExport.h"

#include "LxCommonConsts.h"

#include <QPoint>
#include <QRect>

#include <vector>

namespace lx {

// A point of doubles, in value space or in pixels.
struct LX_COMMONLIB_EXPORT TLxPoint
{
    double X = 0;
    double Y = 0;
    friend bool operator==(const TLxPoint &, const TLxPoint &) = default;
};

// A rectangle of doubles; in value space the smaller vertical value is stored as Top.
struct LX_COMMONLIB_EXPORT TLxRect
{
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
    friend bool operator==(const TLxRect &, const TLxRect &) = default;
};

using TLxPoints = std::vector<TLxPoint>;

LX_COMMONLIB_EXPORT TLxPoint LxPoint(double X, double Y);
LX_COMMONLIB_EXPORT TLxRect LxRect(double Left, double Top, double Right, double Bottom);

// Rounds each coordinate to the nearest integer, halves to even.
LX_COMMONLIB_EXPORT QPoint LxPointToPoint(const TLxPoint &P);

// The rectangle with Left <= Right and Top <= Bottom.
LX_COMMONLIB_EXPORT TLxRect FixRect(const TLxRect &R);
LX_COMMONLIB_EXPORT QRect FixRect(const QRect &R);

// True when P lies inside R, edges included; R need not be normalised.
LX_COMMONLIB_EXPORT bool PtInLxRect(const TLxPoint &P, const TLxRect &R);

// True when A and B overlap (touching edges count); Out receives the overlap, or an empty
// rectangle at the origin when they do not.
LX_COMMONLIB_EXPORT bool IntersectRect(const TLxRect &A, const TLxRect &B, TLxRect &Out);

// The point of R's border that Where names (cpCenter gives the centre).
LX_COMMONLIB_EXPORT QPoint GetPointOnRect(const QRect &R, TConnectionPoint Where);

} // namespace lx
