#pragma once

#include "LxPlatformExport.h"

#include "FormatSettings.h"

#include <QString>

#include <cstdint>

namespace lx {

// Decimal text of an integer: "-42".
LX_PLATFORM_EXPORT QString IntToStr(int64_t Value);
// Upper-case hexadecimal, padded with zeros to at least Digits (at most 16) digits. A negative
// value is written as its 64-bit two's complement: IntToHex(-1, 2) = "FFFFFFFFFFFFFFFF".
LX_PLATFORM_EXPORT QString IntToHex(int64_t Value, int Digits);

// Integer text: optional leading blanks, an optional sign, then decimal digits or a hexadecimal
// number written "$1F", "0x1F" or "0X1F". Nothing may follow the digits. StrToInt and
// TryStrToInt take the 32-bit range, where hexadecimal may give the full 32 bits ("$FFFFFFFF"
// is -1); the Int64 forms take the 64-bit range likewise.
// StrToInt raises EConvertError "'<text>' is not a valid integer value".
LX_PLATFORM_EXPORT int StrToInt(const QString &S);
LX_PLATFORM_EXPORT int StrToIntDef(const QString &S, int Default);
LX_PLATFORM_EXPORT bool TryStrToInt(const QString &S, int &Value);
LX_PLATFORM_EXPORT int64_t StrToInt64(const QString &S);
LX_PLATFORM_EXPORT int64_t StrToInt64Def(const QString &S, int64_t Default);
LX_PLATFORM_EXPORT bool TryStrToInt64(const QString &S, int64_t &Value);

// Float text: optional blanks around it, an optional sign, digits with at most one decimal
// separator (the settings' DecimalSeparator; at least one digit in all) and an optional
// exponent "E[+-]digits". No thousands separators, no other trailing text. A value beyond the
// double range is refused; one below the smallest denormal becomes 0. "NAN" and "INF" are not
// accepted. StrToFloat raises EConvertError "'<text>' is not a valid floating point value".
LX_PLATFORM_EXPORT double StrToFloat(const QString &S);
LX_PLATFORM_EXPORT double StrToFloat(const QString &S, const TFormatSettings &Settings);
LX_PLATFORM_EXPORT double StrToFloatDef(const QString &S, double Default);
LX_PLATFORM_EXPORT double StrToFloatDef(const QString &S, double Default, const TFormatSettings &Settings);
LX_PLATFORM_EXPORT bool TryStrToFloat(const QString &S, double &Value);
LX_PLATFORM_EXPORT bool TryStrToFloat(const QString &S, double &Value, const TFormatSettings &Settings);

} // namespace lx
