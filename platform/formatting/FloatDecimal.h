#pragma once

#include "LxPlatformExport.h"

#include <string>

namespace lx {

// A finite double as decimal digits: |Value| = 0.Digits x 10^Exponent.
// Digits holds no leading or trailing zeros; it is empty for a value that is (or rounded to)
// zero, and then Exponent is 0.
struct LX_PLATFORM_EXPORT TFloatRec
{
    int Exponent = 0;
    bool Negative = false;
    std::string Digits;

    bool IsZero() const { return Digits.empty(); }
};

// The maximum number of significant digits the formatting routines work with.
constexpr int MaxFloatPrecision = 18;

// The decimal digits of a finite Value rounded to at most Precision significant digits
// (clamped to 1..18) and to at most Decimals digits after the decimal point.
//
// Rounding works on the exact decimal expansion of the double and takes halves away from zero,
// as the classic Pascal run time does: 0.125 (exact in binary) rounds to 0.13, 2.5 to 3 and
// -2.5 to -3, while 1.005, whose double is 1.00499999999999989..., rounds to 1.00. Unlike the
// classic routine there is no intermediate rounding to 18 digits first, so a value just below
// a half never rounds up. Negative keeps the sign of Value, also when the digits rounded to
// zero. NaN and infinities must be handled by the caller; they give an empty record.
LX_PLATFORM_EXPORT TFloatRec FloatToDecimal(double Value, int Precision, int Decimals);

} // namespace lx
