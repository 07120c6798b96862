#pragma once

#include "LxPlatformExport.h"

#include <cstdint>

namespace lx {

// Rounding and integer helpers with the classic Pascal semantics.
//
// Conversions to int64_t raise EInvalidOp "Invalid floating point operation" for NaN, an
// infinity or a result outside the int64 range; they never have undefined behaviour.

// Nearest integer, halves to the even neighbour (banker's rounding): 0.5 -> 0, 1.5 -> 2,
// 2.5 -> 2, -2.5 -> -2. Independent of the floating-point rounding mode.
LX_PLATFORM_EXPORT int64_t Round(double Value);
// The same rounding kept as a double (no range limit); NaN and infinities pass through.
LX_PLATFORM_EXPORT double RoundHalfEven(double Value);
// Drops the fraction (toward zero).
LX_PLATFORM_EXPORT int64_t Trunc(double Value);
// Smallest integer >= Value / largest integer <= Value.
LX_PLATFORM_EXPORT int64_t Ceil(double Value);
LX_PLATFORM_EXPORT int64_t Floor(double Value);
// Integer part and fractional part as doubles, both carrying the sign of Value:
// Int(-2.7) = -2, Frac(-2.7) = -0.7. Frac of an infinity is NaN.
LX_PLATFORM_EXPORT double Int(double Value);
LX_PLATFORM_EXPORT double Frac(double Value);

LX_PLATFORM_EXPORT bool IsNan(double Value);
// True for +inf and -inf.
LX_PLATFORM_EXPORT bool IsInfinite(double Value);
// -1, 0 or 1; 0 also for NaN.
LX_PLATFORM_EXPORT int Sign(double Value);
LX_PLATFORM_EXPORT int Sign(int64_t Value);

// The smaller / larger of two values; for doubles A < B decides, so a NaN in B wins Min and
// Max (as the classic routines do), a NaN in A loses.
LX_PLATFORM_EXPORT int Min(int A, int B);
LX_PLATFORM_EXPORT int64_t Min(int64_t A, int64_t B);
LX_PLATFORM_EXPORT double Min(double A, double B);
LX_PLATFORM_EXPORT int Max(int A, int B);
LX_PLATFORM_EXPORT int64_t Max(int64_t A, int64_t B);
LX_PLATFORM_EXPORT double Max(double A, double B);

// Value limited to Min..Max (Min first, so Max wins when Min > Max).
LX_PLATFORM_EXPORT int EnsureRange(int Value, int Min, int Max);
LX_PLATFORM_EXPORT int64_t EnsureRange(int64_t Value, int64_t Min, int64_t Max);
LX_PLATFORM_EXPORT double EnsureRange(double Value, double Min, double Max);
// Min <= Value <= Max.
LX_PLATFORM_EXPORT bool InRange(int Value, int Min, int Max);
LX_PLATFORM_EXPORT bool InRange(int64_t Value, int64_t Min, int64_t Max);
LX_PLATFORM_EXPORT bool InRange(double Value, double Min, double Max);

// |A - B| <= Epsilon; an Epsilon of 0 means 1e-12 relative to the smaller magnitude (and at
// least 1e-12). Equal values, infinities included, are always the same; an infinity is
// never the same as another value, and NaN never the same as anything.
LX_PLATFORM_EXPORT bool SameValue(double A, double B, double Epsilon = 0.0);

// Base raised to Exponent; Power(x, 0) = 1 for every x. IEEE results otherwise (a negative base
// with a fractional exponent gives NaN).
LX_PLATFORM_EXPORT double Power(double Base, double Exponent);
// Base raised to an integer exponent by repeated squaring; a negative exponent gives 1 / result.
LX_PLATFORM_EXPORT double IntPower(double Base, int Exponent);
// Logarithms; IEEE results for zero (-inf) and negative arguments (NaN).
LX_PLATFORM_EXPORT double Log10(double X);
LX_PLATFORM_EXPORT double Log2(double X);
LX_PLATFORM_EXPORT double LogN(double Base, double X);

// Value rounded to a multiple of 10^Digits (Digits = -2: two decimals).
// RoundTo takes halves to even, SimpleRoundTo away from zero. Digits is limited to -37..37;
// values too large to have a fraction at that position come back unchanged.
LX_PLATFORM_EXPORT double RoundTo(double Value, int Digits);
LX_PLATFORM_EXPORT double SimpleRoundTo(double Value, int Digits = -2);

// Integer division cutting toward zero and the remainder with the dividend's sign:
// Div(-7, 2) = -3, Mod(-7, 2) = -1, Mod(7, -2) = 1. A zero divisor raises EDivByZero.
// Div(INT64_MIN, -1) wraps to INT64_MIN (two's complement, as without overflow checks) and the
// matching Mod is 0.
LX_PLATFORM_EXPORT int64_t Div(int64_t Dividend, int64_t Divisor);
LX_PLATFORM_EXPORT int64_t Mod(int64_t Dividend, int64_t Divisor);
LX_PLATFORM_EXPORT void DivMod(int64_t Dividend, int64_t Divisor, int64_t &Result, int64_t &Remainder);

} // namespace lx
