#pragma once

#include "LxChartlibExport.h"

// Arithmetic helpers of the axis scale: rounding to pixels and range arithmetic that stays
// finite for ranges whose width does not fit in a double (for example -1e308 .. 1e308).

#include <cstdint>

namespace lx {

// Pixels farther than this from the origin are clamped; drawing code can still add, subtract
// and mirror such coordinates without overflowing an int.
inline constexpr std::int64_t LxAxisPixelLimit = std::int64_t(1) << 30;

// Rounds to the nearest integer with halves to even and clamps to +-LxAxisPixelLimit; NaN
// gives Fallback.
LX_CHARTLIB_EXPORT std::int64_t AxisRound(double X, std::int64_t Fallback = 0);

// Clamps an integer pixel into +-LxAxisPixelLimit.
LX_CHARTLIB_EXPORT int AxisPixel(std::int64_t P);

// Mirrors P inside [Lo, Hi]: Lo + Hi - P.
inline std::int64_t AxisMirror(std::int64_t P, std::int64_t Lo, std::int64_t Hi)
{
    return Lo + Hi - P;
}

// (V - A) / (B - A), also for a width that overflows.
LX_CHARTLIB_EXPORT double AxisFraction(double V, double A, double B);

// A + S * (B - A), also for a width that overflows.
LX_CHARTLIB_EXPORT double AxisLerp(double A, double B, double S);

// (B - A) / 2 + A, also for a width that overflows.
LX_CHARTLIB_EXPORT double AxisMidpoint(double A, double B);

// A + B - V: V reflected inside [A, B].
LX_CHARTLIB_EXPORT double AxisReflect(double V, double A, double B);

// Infinities become the largest finite double of their sign; other values are unchanged.
LX_CHARTLIB_EXPORT double AxisClampInfinite(double V);

// True when A and B are finite, A < B and B - A is finite.
LX_CHARTLIB_EXPORT bool IsUsableAxisRange(double A, double B);

} // namespace lx
