/*
 * Holds a pair of integer coordinates and converts it to and from QPoint without changing the
 * values.
 */
#pragma once

#include "LxPlatformExport.h"

#include <QPoint>

namespace lx {

// An integer point in pixels.
struct LX_PLATFORM_EXPORT TPoint
{
    int X = 0;
    int Y = 0;

    constexpr TPoint() = default;
    constexpr TPoint(int AX, int AY) : X(AX), Y(AY) { }
    // Explicit, so a QPoint never turns into a TPoint unnoticed; FromQPoint does the same
    // conversion by name.
    constexpr explicit TPoint(const QPoint &P) : X(P.x()), Y(P.y()) { }

    constexpr QPoint ToQPoint() const { return QPoint(X, Y); }
    static constexpr TPoint FromQPoint(const QPoint &P) { return TPoint(P.x(), P.y()); }
    friend constexpr bool operator==(const TPoint &, const TPoint &) = default;
};

constexpr TPoint Point(int X, int Y)
{
    return TPoint(X, Y);
}

} // namespace lx
