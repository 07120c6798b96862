#pragma once

#include "LxPlatformExport.h"

#include "FormatSettings.h"
#include "TVarRec.h"

#include <QString>

#include <type_traits>
#include <vector>

namespace lx {

// Classic Format: "%" [index ":"] ["-"] [width] ["." precision] type, where index, width and
// precision are digits or "*" (taken from the next argument, which must be an integer), and
// type (either case) is one of
//   d  decimal integer; precision = minimum digits     u  the same, unsigned
//   x  upper-case hexadecimal integer (min. digits)    p  pointer, 16 hexadecimal digits
//   e  FloatToStrF ffExponent, precision digits (default 15), 3 exponent digits
//   f  ffFixed, precision decimals (default 2)          g  ffGeneral (default 15 digits)
//   n  ffNumber (default 2 decimals)                    m  ffCurrency (CurrencyDecimals)
//   s  string or character; precision = maximum characters
// f, n and m work with 18 significant digits, so "%.0f" writes integers below 1e18 in full.
// Integer types take integer arguments only, float types float arguments only (as the classic
// routine: "%f" of 1 is an error, write 1.0).
// "%%" writes "%". An index sets the argument for this and the following specifiers. Width
// pads with blanks on the left, or on the right with "-"; a negative "*" width also pads on
// the right. Width and precision above 1000000 are refused.
// Raises EConvertError "Format '<Fmt>' invalid or incompatible with argument" for a bad
// specifier or an argument of the wrong type, and "No argument for format '<Fmt>'" when the
// arguments run out.
LX_PLATFORM_EXPORT QString Format(const QString &Fmt, const std::vector<TVarRec> &Args);
LX_PLATFORM_EXPORT QString Format(const QString &Fmt, const std::vector<TVarRec> &Args,
               const TFormatSettings &Settings);

template<class... TArgs>
    requires(std::is_constructible_v<TVarRec, const TArgs &> && ...)
QString Format(const QString &Fmt, const TArgs &...Args)
{
    return Format(Fmt, std::vector<TVarRec>{ TVarRec(Args)... });
}

} // namespace lx
