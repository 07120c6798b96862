/*
 * Writes doubles as text in the general, exponent, fixed, number and currency formats. The
 * FloatToStr overloads lead to FloatToStrF, which turns away NaN and infinities, clamps the limits
 * and picks a formatter. The formatter has FloatToDecimal round the value to a TFloatRec and then
 * only places digits: DigitAt supplies zeros on both sides of the stored digits, so the helpers
 * need no bounds checks of their own. Separators and currency layout come from the TFormatSettings
 * passed along.
 */
#include "FloatToStr.h"

#include "FloatDecimal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lx {

namespace {

// The digit of Rec at position Index (0 = first significant digit), '0' beyond the digits.
QChar DigitAt(const TFloatRec &Rec, int Index)
{
    // A negative Index is a real case: it stands for the zeros between the decimal point and the
    // first significant digit, as in 0.05.
    if (Index < 0 || Index >= static_cast<int>(Rec.Digits.size()))
        return QLatin1Char('0');
    return QLatin1Char(Rec.Digits[Index]);
}

QString ExponentText(int Exponent, bool AlwaysSign, int MinDigits)
{
    QString digits = QString::number(std::abs(Exponent));
    if (digits.size() < MinDigits)
        digits.prepend(QString(MinDigits - digits.size(), QLatin1Char('0')));
    if (Exponent < 0)
        return QLatin1Char('-') + digits;
    return AlwaysSign ? QLatin1Char('+') + digits : digits;
}

// The integer digits of Rec, grouped with Separator when it is not null; "0" for none.
QString IntegerDigits(const TFloatRec &Rec, QChar Separator)
{
    QString out;
    const int count = std::max(Rec.Exponent, 0);
    if (count == 0)
        return QStringLiteral("0");
    out.reserve(count + count / 3);
    for (int i = 0; i < count; ++i) {
        out += DigitAt(Rec, i);
        const int place = count - i; // 1 = units
        // A separator follows a digit that has a multiple of three digits after it, but not the
        // units: for 1234567 that is at places 7 and 4, giving 1,234,567 with a comma.
        if (!Separator.isNull() && place > 1 && (place - 1) % 3 == 0)
            out += Separator;
    }
    return out;
}

QString FractionDigits(const TFloatRec &Rec, int Count)
{
    QString out;
    out.reserve(Count);
    // Rec.Exponent is the index of the first decimal. For 0.05 (Digits "5", Exponent -1) and Count
    // 2 the indexes are -1 and 0, giving "05".
    for (int j = 0; j < Count; ++j)
        out += DigitAt(Rec, Rec.Exponent + j);
    return out;
}

QString Sign(const TFloatRec &Rec)
{
    return Rec.Negative && !Rec.IsZero() ? QStringLiteral("-") : QString();
}

QString FormatGeneral(double Value, int Precision, int Digits, const TFormatSettings &Settings)
{
    // The 9999 leaves the rounding to Precision alone.
    const TFloatRec rec = FloatToDecimal(Value, Precision, 9999);
    if (rec.IsZero())
        return QStringLiteral("0");
    const int count = static_cast<int>(rec.Digits.size());
    QString out = Sign(rec);
    // Exponent is one more than the written power of ten: 0.0001 has Exponent -3 and stays
    // positional, 0.00001 has -4 and becomes "1E-5".
    if (rec.Exponent > Precision || rec.Exponent < -3) {
        out += DigitAt(rec, 0);
        if (count > 1)
            out += Settings.DecimalSeparator + QString::fromLatin1(rec.Digits.c_str() + 1);
        out += QLatin1Char('E') + ExponentText(rec.Exponent - 1, false, Digits);
        return out;
    }
    out += IntegerDigits(rec, QChar());
    // Digits carries no trailing zeros, so this is the shortest fraction: 1234.5 has 5 digits and
    // Exponent 4, so one decimal; 1500 has 2 and 4, so none.
    const int decimals = count - rec.Exponent;
    if (decimals > 0)
        out += Settings.DecimalSeparator + FractionDigits(rec, decimals);
    return out;
}

QString FormatExponent(double Value, int Precision, int Digits, const TFormatSettings &Settings)
{
    const TFloatRec rec = FloatToDecimal(Value, Precision, 9999);
    QString out = Sign(rec);
    out += DigitAt(rec, 0);
    if (Precision > 1) {
        out += Settings.DecimalSeparator;
        for (int i = 1; i < Precision; ++i)
            out += DigitAt(rec, i);
    }
    // Zero has Exponent 0, which would otherwise be written as E-1.
    const int exponent = rec.IsZero() ? 0 : rec.Exponent - 1;
    out += QLatin1Char('E') + ExponentText(exponent, true, Digits);
    return out;
}

// ffFixed and ffNumber; Rec is already rounded. Returns the unsigned text.
QString FixedDigits(const TFloatRec &Rec, int Digits, QChar Separator,
                    const TFormatSettings &Settings)
{
    QString out = IntegerDigits(Rec, Separator);
    if (Digits > 0)
        out += Settings.DecimalSeparator + FractionDigits(Rec, Digits);
    return out;
}

QString PlaceCurrency(const QString &Amount, bool Negative, const TFormatSettings &Settings)
{
    const QString &c = Settings.CurrencyString;
    if (!Negative) {
        switch (Settings.CurrencyFormat) {
        case 1: return Amount + c;
        case 2: return c + QLatin1Char(' ') + Amount;
        case 3: return Amount + QLatin1Char(' ') + c;
        default: return c + Amount;
        }
    }
    const QString a = Amount;
    // With "$" and 5: format 1 gives "-$5", 5 gives "-5$" and 8 gives "-5 $". 0 and numbers
    // outside 1..15 end in the default, "($5)".
    switch (Settings.NegCurrFormat) {
    case 1: return QLatin1Char('-') + c + a;
    case 2: return c + QLatin1Char('-') + a;
    case 3: return c + a + QLatin1Char('-');
    case 4: return QLatin1Char('(') + a + c + QLatin1Char(')');
    case 5: return QLatin1Char('-') + a + c;
    case 6: return a + QLatin1Char('-') + c;
    case 7: return a + c + QLatin1Char('-');
    case 8: return QLatin1Char('-') + a + QLatin1Char(' ') + c;
    case 9: return QLatin1Char('-') + c + QLatin1Char(' ') + a;
    case 10: return a + QLatin1Char(' ') + c + QLatin1Char('-');
    case 11: return c + QLatin1Char(' ') + a + QLatin1Char('-');
    case 12: return c + QLatin1Char(' ') + QLatin1Char('-') + a;
    case 13: return a + QLatin1Char('-') + QLatin1Char(' ') + c;
    case 14: return QLatin1Char('(') + c + QLatin1Char(' ') + a + QLatin1Char(')');
    case 15: return QLatin1Char('(') + a + QLatin1Char(' ') + c + QLatin1Char(')');
    default: return QLatin1Char('(') + c + a + QLatin1Char(')');
    }
}

QString FormatFixedFamily(double Value, TFloatFormat Format, int Precision, int Digits,
                          const TFormatSettings &Settings)
{
    const TFloatRec rec = FloatToDecimal(Value, Precision, Digits);
    // The test uses the rounded value: 999.96 with Precision 3 and Digits 1 rounds to 1000,
    // Exponent 4, and is written "1.00E+3". ffNumber and ffCurrency lose their thousands
    // separators and currency string here.
    if (rec.Exponent > Precision)
        return FormatExponent(Value, Precision, std::min(Digits, 4), Settings);
    const QChar separator = Format == ffFixed ? QChar() : Settings.ThousandSeparator;
    const QString amount = FixedDigits(rec, Digits, separator, Settings);
    const bool negative = rec.Negative && !rec.IsZero();
    if (Format == ffCurrency)
        return PlaceCurrency(amount, negative, Settings);
    return negative ? QLatin1Char('-') + amount : amount;
}

} // namespace

QString SpecialFloatText(double Value)
{
    if (std::isnan(Value))
        return QStringLiteral("NAN");
    if (std::isinf(Value))
        return Value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return QString();
}

QString FloatToStr(double Value)
{
    return FloatToStr(Value, DefaultFormatSettings());
}

QString FloatToStr(double Value, const TFormatSettings &Settings)
{
    // 15 digits hide binary noise, so 0.1 + 0.2 gives "0.3"; the text need not read back as the
    // same double.
    return FloatToStrF(Value, ffGeneral, 15, 0, Settings);
}

QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits)
{
    return FloatToStrF(Value, Format, Precision, Digits, DefaultFormatSettings());
}

QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits,
                    const TFormatSettings &Settings)
{
    // FloatToDecimal gives an empty record for these values, which would be written as zero.
    if (!std::isfinite(Value))
        return SpecialFloatText(Value);
    // FloatToDecimal clamps by itself too, but the formatters compare and loop with Precision and
    // must use the same number.
    const int precision = std::clamp(Precision, 1, MaxFloatPrecision);
    switch (Format) {
    case ffGeneral:
        return FormatGeneral(Value, precision, std::clamp(Digits, 0, 4), Settings);
    case ffExponent:
        return FormatExponent(Value, precision, std::clamp(Digits, 0, 4), Settings);
    case ffFixed:
    case ffNumber:
    case ffCurrency:
        return FormatFixedFamily(Value, Format, precision, std::clamp(Digits, 0, 18), Settings);
    }
    return FormatGeneral(Value, precision, 0, Settings);
}

} // namespace lx
