/*
 * Converts between QString text and integers or doubles. Integer readers go through
 * TryStrToSigned, where ParseInteger collects sign, base and magnitude before the result is fitted
 * to the signed type. Float readers go through TryStrToFloat, which rewrites the text with
 * NormaliseFloatText, hands it to std::from_chars and asks IsOverflow what an out-of-range result
 * means. The Try forms return false on bad text, the plain forms throw EConvertError and the Def
 * forms return the caller's default. Nothing is stored between calls, but the float overloads
 * without settings read DefaultFormatSettings() each time.
 */
#include "StrConvert.h"

#include "Exception.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace lx {

namespace {

bool IsBlank(QChar C)
{
    return C == QLatin1Char(' ') || C == QLatin1Char('\t');
}

// Gives -1 for anything that is not a hexadecimal digit, so ParseInteger can use one call both to
// test and to convert.
int HexValue(QChar C)
{
    const char16_t u = C.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool IsDigit(QChar C)
{
    return C.unicode() >= '0' && C.unicode() <= '9';
}

// Parses integer text into a magnitude no larger than Limit (for decimal) or HexLimit (for
// hexadecimal, whose bits are then reinterpreted by the caller).
bool ParseInteger(const QString &S, uint64_t DecimalPositiveLimit, uint64_t HexLimit,
                  bool &Negative, bool &Hex, uint64_t &Magnitude)
{
    qsizetype i = 0;
    const qsizetype n = S.size();
    while (i < n && IsBlank(S[i]))
        ++i;
    Negative = false;
    if (i < n && (S[i] == QLatin1Char('-') || S[i] == QLatin1Char('+'))) {
        Negative = S[i] == QLatin1Char('-');
        ++i;
    }
    // The sign comes before the prefix, so "-$1F" reads as -31 while "$-1F" fails at the minus. A
    // lone "0" stays decimal because the 0x test needs a second character.
    Hex = false;
    if (i < n && S[i] == QLatin1Char('$')) {
        Hex = true;
        ++i;
    } else if (i + 1 < n && S[i] == QLatin1Char('0')
               && (S[i + 1] == QLatin1Char('x') || S[i + 1] == QLatin1Char('X'))) {
        Hex = true;
        i += 2;
    }
    // Refuses "", "-", "$" and "0x". Without this the digit loop would not run and they would pass
    // as 0.
    if (i >= n)
        return false;
    const uint64_t base = Hex ? 16 : 10;
    // A negative decimal may reach one more than the positive limit (INT_MIN).
    const uint64_t limit = Hex ? HexLimit : DecimalPositiveLimit + (Negative ? 1 : 0);
    Magnitude = 0;
    // Trailing blanks are not skipped: in "12 " the blank has no digit value and the whole text is
    // refused.
    for (; i < n; ++i) {
        const int digit = Hex ? HexValue(S[i]) : (IsDigit(S[i]) ? S[i].unicode() - '0' : -1);
        if (digit < 0)
            return false;
        // The overflow test is rearranged so that it cannot overflow itself. With limit 2147483647
        // and magnitude 214748364, digit 7 gives (limit - 7) / 10 = 214748364 and passes, while
        // digit 8 gives 214748363 and is refused.
        if (Magnitude > (limit - static_cast<uint64_t>(digit)) / base)
            return false;
        Magnitude = Magnitude * base + static_cast<uint64_t>(digit);
    }
    return true;
}

[[noreturn]] void RaiseInvalidInteger(const QString &S)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(S));
}

[[noreturn]] void RaiseInvalidFloat(const QString &S)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(S));
}

// Rewrites valid float text in the C form that std::from_chars reads, or returns false.
bool NormaliseFloatText(const QString &S, QChar DecimalSeparator, std::string &Out)
{
    qsizetype i = 0;
    qsizetype n = S.size();
    while (i < n && IsBlank(S[i]))
        ++i;
    // n becomes the end of the trimmed text, which the final i == n test relies on.
    while (n > i && IsBlank(S[n - 1]))
        --n;
    Out.clear();
    if (i < n && (S[i] == QLatin1Char('-') || S[i] == QLatin1Char('+'))) {
        // A plus is dropped because std::from_chars rejects a leading one; in the exponent below
        // it is allowed and kept.
        if (S[i] == QLatin1Char('-'))
            Out += '-';
        ++i;
    }
    // Digits on both sides of the separator count together, so with a comma separator "5," and
    // ",5" are valid but "," alone is not.
    int mantissaDigits = 0;
    bool pointSeen = false;
    for (; i < n; ++i) {
        const QChar c = S[i];
        if (IsDigit(c)) {
            Out += static_cast<char>(c.unicode());
            ++mantissaDigits;
        } else if (c == DecimalSeparator && !pointSeen) {
            pointSeen = true;
            Out += '.';
        } else {
            // A second separator also ends the mantissa here and then fails the final test, as it
            // is no exponent.
            break;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < n && (S[i] == QLatin1Char('e') || S[i] == QLatin1Char('E'))) {
        Out += 'e';
        ++i;
        if (i < n && (S[i] == QLatin1Char('-') || S[i] == QLatin1Char('+'))) {
            Out += static_cast<char>(S[i].unicode());
            ++i;
        }
        int exponentDigits = 0;
        for (; i < n && IsDigit(S[i]); ++i) {
            Out += static_cast<char>(S[i].unicode());
            ++exponentDigits;
        }
        // An "e" must be followed by digits; IsOverflow depends on this when it looks at the
        // character after it.
        if (exponentDigits == 0)
            return false;
    }
    // Anything left over, such as a thousands separator or a unit, makes the text invalid.
    return i == n;
}

// True when normalised float text that from_chars found out of range is too large (rather
// than too small): its first significant digit lies left of the decimal point.
bool IsOverflow(const std::string &Text)
{
    const auto e = Text.find('e');
    const std::string mantissa = Text.substr(0, e);
    const auto point = mantissa.find('.');
    const auto first = mantissa.find_first_of("123456789");
    // An all-zero mantissa is zero whatever its exponent, so it never counts as too large.
    if (first == std::string::npos)
        return false;
    // Position of the first significant digit: 1 for the units, 0 for the first decimal.
    long long order = (point == std::string::npos ? static_cast<long long>(mantissa.size())
                                                  : static_cast<long long>(point))
            - static_cast<long long>(first);
    // The point itself takes up one position, which is given back here. In "0.001" the point is at
    // 1 and the digit at 4, so the order is 1 - 4 + 1 = -2.
    if (point != std::string::npos && first > point)
        ++order;
    long long exponent = 0;
    if (e != std::string::npos) {
        const bool negative = Text[e + 1] == '-';
        for (std::size_t i = e + 1; i < Text.size(); ++i) {
            // Skips the exponent's sign and caps the value, so that a very long exponent cannot
            // overflow the sum.
            if (Text[i] >= '0' && Text[i] <= '9')
                exponent = std::min(exponent * 10 + (Text[i] - '0'), 1000000000LL);
        }
        if (negative)
            exponent = -exponent;
    }
    // "1e400" gives 1 + 400 and is too large; "1e-400" gives 1 - 400 and is too small.
    return order + exponent > 0;
}

} // namespace

QString IntToStr(int64_t Value)
{
    return QString::number(Value);
}

QString IntToHex(int64_t Value, int Digits)
{
    QString text = QString::number(static_cast<uint64_t>(Value), 16).toUpper();
    // The width only pads and never cuts: IntToHex(255, 4) is "00FF", and IntToHex(4096, 2) is
    // still "1000".
    const int width = std::clamp(Digits, 0, 16);
    if (text.size() < width)
        text.prepend(QString(width - text.size(), QLatin1Char('0')));
    return text;
}

namespace {

// Decimal text within the range of Signed; hexadecimal text may use all its bits.
template<class Signed>
bool TryStrToSigned(const QString &S, Signed &Value)
{
    using Unsigned = std::make_unsigned_t<Signed>;
    bool negative = false;
    bool hex = false;
    uint64_t magnitude = 0;
    if (!ParseInteger(S, std::numeric_limits<Signed>::max(), std::numeric_limits<Unsigned>::max(),
                      negative, hex, magnitude))
        return false;
    // Two's complement arithmetic on the unsigned magnitude, then a well-defined conversion.
    const Unsigned low = static_cast<Unsigned>(magnitude);
    // The sign applies to hexadecimal too: for a 32-bit target "-$1" becomes 0xFFFFFFFF, which is
    // -1. The same step turns magnitude 2147483648 into INT_MIN without a signed negation that
    // would overflow.
    const Unsigned bits = negative ? static_cast<Unsigned>(~low + 1u) : low;
    // Value is written only on success, so a failed Try call leaves the caller's variable as it
    // was.
    Value = static_cast<Signed>(bits);
    return true;
}

template<class Signed>
Signed StrToSignedOrRaise(const QString &S)
{
    Signed value = 0;
    if (!TryStrToSigned(S, value))
        RaiseInvalidInteger(S);
    return value;
}

// Signed is deduced from both the default and the result, so the default's type selects the range
// that is checked.
template<class Signed>
Signed StrToSignedOrDefault(const QString &S, Signed Default)
{
    Signed value = 0;
    return TryStrToSigned(S, value) ? value : Default;
}

} // namespace

bool TryStrToInt64(const QString &S, int64_t &Value)
{
    return TryStrToSigned(S, Value);
}

bool TryStrToInt(const QString &S, int &Value)
{
    return TryStrToSigned(S, Value);
}

int StrToInt(const QString &S)
{
    return StrToSignedOrRaise<int>(S);
}

int StrToIntDef(const QString &S, int Default)
{
    return StrToSignedOrDefault(S, Default);
}

int64_t StrToInt64(const QString &S)
{
    return StrToSignedOrRaise<int64_t>(S);
}

int64_t StrToInt64Def(const QString &S, int64_t Default)
{
    return StrToSignedOrDefault(S, Default);
}

bool TryStrToFloat(const QString &S, double &Value, const TFormatSettings &Settings)
{
    std::string text;
    if (!NormaliseFloatText(S, Settings.DecimalSeparator, text))
        return false;
    double result = 0.0;
    const char *first = text.data();
    const char *last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, result);
    // from_chars reports too large and too small with the same error code. Only the too small case
    // is accepted, as a zero that keeps the sign of the text.
    if (ec == std::errc::result_out_of_range && !IsOverflow(text)) {
        Value = text[0] == '-' ? -0.0 : 0.0; // below the smallest denormal
        return true;
    }
    if (ec != std::errc() || ptr != last || !std::isfinite(result))
        return false;
    Value = result;
    return true;
}

bool TryStrToFloat(const QString &S, double &Value)
{
    return TryStrToFloat(S, Value, DefaultFormatSettings());
}

double StrToFloat(const QString &S, const TFormatSettings &Settings)
{
    double value = 0.0;
    if (!TryStrToFloat(S, value, Settings))
        RaiseInvalidFloat(S);
    return value;
}

double StrToFloat(const QString &S)
{
    return StrToFloat(S, DefaultFormatSettings());
}

double StrToFloatDef(const QString &S, double Default, const TFormatSettings &Settings)
{
    double value = 0.0;
    return TryStrToFloat(S, value, Settings) ? value : Default;
}

double StrToFloatDef(const QString &S, double Default)
{
    return StrToFloatDef(S, Default, DefaultFormatSettings());
}

} // namespace lx
