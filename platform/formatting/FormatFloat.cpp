/*
 * Writes a double through a pattern of up to three sections for positive, negative and zero
 * values. FormatFloat picks a section, ScanSection counts its placeholders, and RoundForPattern
 * turns the magnitude into decimal digits limited by those counts. TPatternWriter then walks the
 * same section again and puts digits in place of the placeholders. Scan and writer must treat
 * quotes, the first point and exponent markers alike, or the counts would not fit the digits
 * written. The sign is handled apart from the digits.
 */
#include "FormatFloat.h"

#include "FloatDecimal.h"
#include "FloatToStr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace lx {

namespace {

// Values this large are written in the general format unless the pattern is scientific.
constexpr int MaxFixedExponent = 18;

struct TSectionRange
{
    qsizetype Begin = 0;
    qsizetype End = 0;
    bool IsEmpty() const { return Begin == End; }
};

// What a scan of one section found.
struct TPattern
{
    TSectionRange Range;
    int IntPlaces = 0; // digit placeholders before the decimal point
    int FracPlaces = 0; // digit placeholders after it
    int ForcedInt = 0; // integer places from the first '0' to the units
    int ForcedFrac = 0; // decimal places up to the last '0'
    bool Thousands = false;
    bool Scientific = false;
};

bool IsQuote(QChar C)
{
    return C == QLatin1Char('"') || C == QLatin1Char('\'');
}

// Index just past the closing quote of the quoted text starting at Pos (or End).
qsizetype SkipQuoted(const QString &Format, qsizetype Pos, qsizetype End)
{
    const QChar quote = Format[Pos];
    qsizetype i = Pos + 1;
    while (i < End && Format[i] != quote)
        ++i;
    return std::min(i + 1, End);
}

// Count of the '0' exponent digits after an exponent marker at Pos ("E+00" gives 2), or -1
// when Pos does not start an exponent marker.
int ExponentDigitsAt(const QString &Format, qsizetype Pos, qsizetype End)
{
    const QChar c = Format[Pos];
    if ((c != QLatin1Char('E') && c != QLatin1Char('e')) || Pos + 1 >= End)
        return -1;
    const QChar sign = Format[Pos + 1];
    if (sign != QLatin1Char('+') && sign != QLatin1Char('-'))
        return -1;
    int zeros = 0;
    // At most four zeros belong to the marker; a fifth is left for the caller, which treats it as
    // a placeholder. "E+" alone gives 0 and is still a marker, as only -1 means none.
    for (qsizetype i = Pos + 2; i < End && zeros < 4 && Format[i] == QLatin1Char('0'); ++i)
        ++zeros;
    return zeros;
}

// Text from a third unquoted ';' on belongs to no section. "0.0;(0.0)" gives [0,3), [4,9) and the
// empty [9,9).
std::array<TSectionRange, 3> SplitSections(const QString &Format)
{
    std::array<TSectionRange, 3> sections;
    const qsizetype end = Format.size();
    qsizetype pos = 0;
    for (int s = 0; s < 3; ++s) {
        sections[s].Begin = pos;
        qsizetype i = pos;
        while (i < end && Format[i] != QLatin1Char(';'))
            i = IsQuote(Format[i]) ? SkipQuoted(Format, i, end) : i + 1;
        sections[s].End = i;
        if (i >= end) {
            for (int rest = s + 1; rest < 3; ++rest)
                sections[rest] = TSectionRange{ end, end };
            break;
        }
        pos = i + 1;
    }
    return sections;
}

// "#,##0.0#" gives IntPlaces 4, ForcedInt 1, FracPlaces 2, ForcedFrac 1 and Thousands.
TPattern ScanSection(const QString &Format, TSectionRange Range)
{
    TPattern p;
    p.Range = Range;
    bool afterPoint = false;
    bool exponentSeen = false;
    int firstIntZero = -1;
    qsizetype i = Range.Begin;
    while (i < Range.End) {
        const QChar c = Format[i];
        if (IsQuote(c)) {
            i = SkipQuoted(Format, i, Range.End);
            continue;
        }
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (afterPoint) {
                ++p.FracPlaces;
                if (c == QLatin1Char('0'))
                    p.ForcedFrac = p.FracPlaces;
            } else {
                // From the first '0' on, the integer places are forced, even where '#' follows:
                // "0##" forces three.
                if (c == QLatin1Char('0') && firstIntZero < 0)
                    firstIntZero = p.IntPlaces;
                ++p.IntPlaces;
            }
        } else if (c == QLatin1Char('.')) {
            afterPoint = true;
        } else if (c == QLatin1Char(',')) {
            p.Thousands = true;
        } else if (!exponentSeen) {
            const int zeros = ExponentDigitsAt(Format, i, Range.End);
            if (zeros >= 0) {
                // A second marker is plain text from here on, and its zeros count as placeholders;
                // FExponentWritten makes the writer do the same.
                exponentSeen = true;
                p.Scientific = true;
                i += 2 + zeros;
                continue;
            }
        }
        ++i;
    }
    if (firstIntZero >= 0)
        p.ForcedInt = p.IntPlaces - firstIntZero;
    return p;
}

// Writes one number with one scanned section.
class TPatternWriter
{
public:
    // The arguments are kept by reference and must outlive the writer. The counters and FOut start
    // fresh only here, so call Write once per object.
    TPatternWriter(const QString &Format, const TPattern &Pattern, const TFloatRec &Rec,
                   bool WriteMinus, const TFormatSettings &Settings)
        : FFormat(Format), FPattern(Pattern), FRec(Rec), FSettings(Settings)
    {
        const int digitCount = static_cast<int>(Rec.Digits.size());
        if (Pattern.Scientific) {
            // The digits fill the integer placeholders and the exponent makes up for it: 12345
            // under "0.00E+00" has digits 123 and Exponent 5, so FExponent is 5 - 1 = 4 and the
            // text is "1.23E+04".
            FIntDigits = Pattern.IntPlaces;
            FFracShown = std::max(Pattern.ForcedFrac, digitCount - Pattern.IntPlaces);
            FExponent = Rec.IsZero() ? 0 : Rec.Exponent - Pattern.IntPlaces;
        } else {
            // Rec.Exponent counts the digits before the decimal point and is zero or less for
            // values under 1. 0.05 under "0.00" has Exponent -1: ForcedInt gives one integer
            // digit, and two decimals are shown.
            FIntDigits = std::max({ Rec.Exponent, Pattern.ForcedInt, 0 });
            FFracShown = std::max(Pattern.ForcedFrac, digitCount - Rec.Exponent);
        }
        FFracShown = std::min(FFracShown, Pattern.FracPlaces);
        FOut.reserve(Pattern.Range.End - Pattern.Range.Begin + 24);
        if (WriteMinus)
            FOut += QLatin1Char('-');
    }

    QString Write()
    {
        qsizetype i = FPattern.Range.Begin;
        const qsizetype end = FPattern.Range.End;
        while (i < end) {
            const QChar c = FFormat[i];
            if (IsQuote(c)) {
                const qsizetype close = SkipQuoted(FFormat, i, end);
                // For a lone quote at the end, close is i + 1 and close - 1 is the opening quote
                // itself; the first test keeps it from counting as the closing one, which would
                // give mid a length of -1, meaning all the rest.
                const bool closed = close > i + 1 && FFormat[close - 1] == c;
                FOut += FFormat.mid(i + 1, close - i - 1 - (closed ? 1 : 0));
                i = close;
                continue;
            }
            if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
                PutPlaceholder();
            } else if (c == QLatin1Char('.')) {
                PutDecimalPoint();
            } else if (c == QLatin1Char(',')) {
                // grouping is decided by the scan; the comma itself is not written
            } else if (FPattern.Scientific && !FExponentWritten) {
                const int zeros = ExponentDigitsAt(FFormat, i, end);
                if (zeros >= 0) {
                    PutExponent(c, FFormat[i + 1], zeros);
                    i += 2 + zeros;
                    continue;
                }
                FOut += c;
            } else {
                FOut += c;
            }
            ++i;
        }
        return FOut;
    }

private:
    // Digit of the integer place Place (1 = units).
    QChar IntegerDigit(int Place) const
    {
        const int index = FPattern.Scientific ? FPattern.IntPlaces - Place : FRec.Exponent - Place;
        return DigitAt(index);
    }

    QChar FractionDigit(int Place) const
    {
        const int first = FPattern.Scientific ? FPattern.IntPlaces : FRec.Exponent;
        return DigitAt(first + Place - 1);
    }

    QChar DigitAt(int Index) const
    {
        // Places beyond the stored digits on either side are zeros: 1.5 under "0.000" gives
        // "1.500".
        if (Index < 0 || Index >= static_cast<int>(FRec.Digits.size()))
            return QLatin1Char('0');
        return QLatin1Char(FRec.Digits[Index]);
    }

    void PutIntegerDigit(int Place)
    {
        FOut += IntegerDigit(Place);
        // The separator follows places 4, 7, 10 and so on, counted from the units, so grouping
        // does not depend on where the comma stood in the pattern.
        if (FPattern.Thousands && !FSettings.ThousandSeparator.isNull() && Place > 1
            && (Place - 1) % 3 == 0)
            FOut += FSettings.ThousandSeparator;
    }

    // Integer digits that have no placeholder of their own go before the first one.
    void PutExtraIntegerDigits()
    {
        // For 123 under "0" this writes places 3 and 2, and the single placeholder writes place 1.
        for (int place = FIntDigits; place > FPattern.IntPlaces; --place)
            PutIntegerDigit(place);
    }

    void PutPlaceholder()
    {
        if (!FPointSeen) {
            const int place = FPattern.IntPlaces - FIntSeen;
            if (FIntSeen == 0)
                PutExtraIntegerDigits();
            ++FIntSeen;
            if (place <= FIntDigits)
                PutIntegerDigit(place);
            return;
        }
        ++FFracSeen;
        if (FFracSeen <= FFracShown)
            FOut += FractionDigit(FFracSeen);
    }

    void PutDecimalPoint()
    {
        if (FPointSeen)
            return; // only the first point is the decimal point
        FPointSeen = true;
        // With no integer placeholder, as in ".00", the integer digits would otherwise be lost:
        // 12.5 gives "12.50". A section with no placeholders at all writes none.
        if (FPattern.IntPlaces == 0 && FPattern.FracPlaces > 0)
            PutExtraIntegerDigits();
        if (FFracShown > 0)
            FOut += FSettings.DecimalSeparator;
    }

    void PutExponent(QChar Marker, QChar SignMode, int MinDigits)
    {
        FExponentWritten = true;
        FOut += Marker;
        if (FExponent < 0)
            FOut += QLatin1Char('-');
        else if (SignMode == QLatin1Char('+'))
            FOut += QLatin1Char('+');
        QString digits = QString::number(std::abs(FExponent));
        if (digits.size() < MinDigits)
            FOut += QString(MinDigits - digits.size(), QLatin1Char('0'));
        FOut += digits;
    }

    const QString &FFormat;
    const TPattern &FPattern;
    const TFloatRec &FRec;
    const TFormatSettings &FSettings;
    QString FOut;
    int FIntDigits = 0; // integer digits to write (fixed: the value's or the forced count)
    int FFracShown = 0; // decimal places to write
    int FExponent = 0;
    int FIntSeen = 0;
    int FFracSeen = 0;
    bool FPointSeen = false;
    bool FExponentWritten = false;
};

TFloatRec RoundForPattern(double Magnitude, const TPattern &Pattern)
{
    // Scientific rounds to as many significant digits as there are placeholders, fixed to the
    // number of decimal placeholders.
    if (Pattern.Scientific)
        return FloatToDecimal(Magnitude, Pattern.IntPlaces + Pattern.FracPlaces, 9999);
    return FloatToDecimal(Magnitude, MaxFloatPrecision, Pattern.FracPlaces);
}

} // namespace

QString FormatFloat(const QString &Format, double Value)
{
    return FormatFloat(Format, Value, DefaultFormatSettings());
}

QString FormatFloat(const QString &Format, double Value, const TFormatSettings &Settings)
{
    if (!std::isfinite(Value))
        return SpecialFloatText(Value);
    const auto sections = SplitSections(Format);
    // Tested before the sign, so an empty first section gives the general format even when a
    // negative section exists.
    if (sections[0].IsEmpty())
        return FloatToStr(Value, Settings);

    int index = Value > 0 ? 0 : (Value < 0 ? 1 : 2);
    if (sections[index].IsEmpty())
        index = 0;
    TPattern pattern = ScanSection(Format, sections[index]);
    TFloatRec rec = RoundForPattern(std::fabs(Value), pattern);

    if (!pattern.Scientific && rec.Exponent > MaxFixedExponent)
        return FloatToStr(Value, Settings);
    // -0.001 under "0.00;(0.00)" rounds to zero, so it moves from the negative section to the
    // first one and comes out as "0.00", without parentheses or minus.
    if (rec.IsZero() && index != 2) {
        index = sections[2].IsEmpty() ? 0 : 2;
        pattern = ScanSection(Format, sections[index]);
        rec = TFloatRec();
    }
    // A negative section supplies its own sign text, so '-' is added only when the first section
    // stands in for it.
    const bool minus = Value < 0 && index == 0 && !rec.IsZero();
    return TPatternWriter(Format, pattern, rec, minus, Settings).Write();
}

} // namespace lx
