#pragma once

#include "LxPlatformExport.h"

#include "FormatSettings.h"

#include <QString>

namespace lx {

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// General format with 15 significant digits: "1234.5", "0.0001", "1E-5", "1.5E20", "1E308".
LX_PLATFORM_EXPORT QString FloatToStr(double Value);
LX_PLATFORM_EXPORT QString FloatToStr(double Value, const TFormatSettings &Settings);

// Value written in one of the classic float formats. Precision (significant digits) is clamped
// to 1..18.
// - ffGeneral: shortest text with Precision digits; scientific when the value has more than
//   Precision integer digits or is below 0.0001. Digits (0..4) is the minimum number of exponent
//   digits; a positive exponent has no sign: "1E20", "4.5E-5".
// - ffExponent: "-d.ddd...E+ddd" with Precision digits in all and at least Digits (0..4)
//   exponent digits; the exponent sign is always written.
// - ffFixed: "-ddd.ddd" with Digits (0..18) decimals; scientific (as ffExponent, with Digits
//   clamped to 0..4 exponent digits) when the value has more than Precision integer digits.
// - ffNumber: ffFixed with thousands separators.
// - ffCurrency: ffNumber placed around the settings' CurrencyString by CurrencyFormat and
//   NegCurrFormat.
// A value that rounds to zero has no minus sign. NaN gives "NAN", infinities "INF" and "-INF".
LX_PLATFORM_EXPORT QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);
LX_PLATFORM_EXPORT QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits,
                    const TFormatSettings &Settings);

// "NAN", "INF", "-INF" for the special values, an empty string for a finite value.
LX_PLATFORM_EXPORT QString SpecialFloatText(double Value);

} // namespace lx
