/*
 * Expands specifiers of the form %[index:][-][width][.precision]type, taking values from a list of
 * TVarRec. Run copies plain text and hands each specifier to WriteSpecifier, which has ReadSpec
 * parse it, NextArg fetch the value and Convert render it, then pads the text. Two cursors link
 * these steps: FPos in the format string and FArgIndex in the arguments, so the order of the reads
 * decides which argument is used. Errors throw EConvertError, and no partial text is returned.
 */
#include "Format.h"

#include "Exception.h"
#include "FloatToStr.h"
#include "StrConvert.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace lx {

namespace {

// Widths and precisions beyond this are refused rather than allocated.
constexpr int64_t MaxFieldSize = 1000000;

// One "%..." specifier after parsing.
struct TSpec
{
    bool LeftAlign = false;
    int64_t Width = -1; // -1: none
    int64_t Precision = -1; // -1: none
    QChar Type;
};

class TFormatter
{
public:
    TFormatter(const QString &Fmt, const std::vector<TVarRec> &Args,
               const TFormatSettings &Settings)
        : FFmt(Fmt), FArgs(Args), FSettings(Settings)
    {
    }

    QString Run()
    {
        FOut.reserve(FFmt.size() + 16);
        while (FPos < FFmt.size()) {
            // A "%" that ends the string also goes to WriteSpecifier, where ReadSpec raises.
            const QChar c = FFmt[FPos++];
            if (c != QLatin1Char('%'))
                FOut += c;
            else if (FPos < FFmt.size() && FFmt[FPos] == QLatin1Char('%'))
                FOut += FFmt[FPos++];
            else
                WriteSpecifier();
        }
        return FOut;
    }

private:
    [[noreturn]] void RaiseInvalid() const
    {
        throw EConvertError(
                QStringLiteral("Format '%1' invalid or incompatible with argument").arg(FFmt));
    }

    [[noreturn]] void RaiseMissing() const
    {
        throw EConvertError(QStringLiteral("No argument for format '%1'").arg(FFmt));
    }

    bool AtDigit() const
    {
        return FPos < FFmt.size() && FFmt[FPos].unicode() >= '0' && FFmt[FPos].unicode() <= '9';
    }

    bool AtChar(char C) const { return FPos < FFmt.size() && FFmt[FPos] == QLatin1Char(C); }

    const TVarRec &NextArg()
    {
        // Also catches an index set too high by "n:", which ReadSpec does not check.
        if (FArgIndex >= FArgs.size())
            RaiseMissing();
        return FArgs[FArgIndex++];
    }

    // Digits or "*" (the next argument, an integer), or nothing.
    std::optional<int64_t> ReadField()
    {
        if (AtChar('*')) {
            ++FPos;
            const TVarRec &arg = NextArg();
            if (!arg.IsInteger())
                RaiseInvalid();
            const int64_t value = arg.AsInt64();
            // A negative value passes, as its meaning depends on the field: ReadSpec takes it as
            // left alignment for a width, as none for a precision and as an error for an index.
            if (value > MaxFieldSize || value < -MaxFieldSize)
                RaiseInvalid();
            return value;
        }
        if (!AtDigit())
            return std::nullopt;
        int64_t value = 0;
        while (AtDigit()) {
            value = value * 10 + (FFmt[FPos++].unicode() - '0');
            // Tested after each digit, so a long run of digits stops here before value can
            // overflow.
            if (value > MaxFieldSize)
                RaiseInvalid();
        }
        return value;
    }

    TSpec ReadSpec()
    {
        TSpec spec;
        // The first number may be an index or a width; only a ":" after it tells. "%1:-8.3d" reads
        // 1, moves it to FArgIndex, then finds "-", width 8, precision 3 and type d.
        std::optional<int64_t> field = ReadField();
        if (AtChar(':')) {
            ++FPos;
            if (!field || *field < 0)
                RaiseInvalid();
            // The index stays in force for what follows: after "%1:s" a plain "%s" takes argument
            // 2.
            FArgIndex = static_cast<std::size_t>(*field);
            field.reset();
        }
        if (AtChar('-')) {
            // A number already read here is a width, and "-" must come before it: "%8-d" raises.
            if (field)
                RaiseInvalid();
            ++FPos;
            spec.LeftAlign = true;
        }
        if (!field)
            field = ReadField();
        if (field && *field < 0) { // a negative "*" width aligns left
            spec.LeftAlign = true;
            field = -*field;
        }
        spec.Width = field.value_or(-1);
        if (AtChar('.')) {
            ++FPos;
            const std::optional<int64_t> precision = ReadField();
            // A bare "." and a negative "*" both count as no precision.
            spec.Precision = precision && *precision >= 0 ? *precision : -1;
        }
        if (FPos >= FFmt.size())
            RaiseInvalid();
        spec.Type = FFmt[FPos++].toLower();
        return spec;
    }

    void WriteSpecifier()
    {
        const TSpec spec = ReadSpec();
        // ReadSpec must finish first, because each "*" takes its argument ahead of the value:
        // "%*d" with 6 and 42 gives 42 after four spaces.
        QString text = Convert(spec, NextArg());
        // Width is a minimum: longer text stays whole, and -1 never pads. Padding is with spaces,
        // so "%05d" is not zero-filled; "%.5d" is.
        if (spec.Width > text.size()) {
            const QString padding(spec.Width - text.size(), QLatin1Char(' '));
            text = spec.LeftAlign ? text + padding : padding + text;
        }
        FOut += text;
    }

    QString Convert(const TSpec &Spec, const TVarRec &Arg) const
    {
        switch (Spec.Type.unicode()) {
        case 'd': return Decimal(Spec, Arg);
        case 'u': return Unsigned(Spec, Arg);
        case 'x': return Hexadecimal(Spec, Arg);
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm': return Float(Spec, Arg);
        case 's': return Text(Spec, Arg);
        case 'p': return Pointer(Arg);
        default: RaiseInvalid();
        }
    }

    // Digits padded with zeros to at least Precision.
    static QString MinimumDigits(QString Digits, int64_t Precision)
    {
        if (Precision > Digits.size())
            Digits.prepend(QString(Precision - Digits.size(), QLatin1Char('0')));
        return Digits;
    }

    QString Decimal(const TSpec &Spec, const TVarRec &Arg) const
    {
        if (!Arg.IsInteger())
            RaiseInvalid();
        if (Arg.VType() == TVarRec::vtUInt64)
            return MinimumDigits(QString::number(Arg.AsUnsigned()), Spec.Precision);
        const int64_t value = Arg.AsInt64();
        // The magnitude as unsigned, so that INT64_MIN has one too.
        const uint64_t magnitude = value < 0 ? ~static_cast<uint64_t>(value) + 1
                                             : static_cast<uint64_t>(value);
        // The sign goes on after the zeros, outside the count: -42 with "%.4d" gives "-0042".
        const QString digits = MinimumDigits(QString::number(magnitude), Spec.Precision);
        return value < 0 ? QLatin1Char('-') + digits : digits;
    }

    QString Unsigned(const TSpec &Spec, const TVarRec &Arg) const
    {
        if (!Arg.IsInteger())
            RaiseInvalid();
        return MinimumDigits(QString::number(Arg.AsUnsigned()), Spec.Precision);
    }

    QString Hexadecimal(const TSpec &Spec, const TVarRec &Arg) const
    {
        if (!Arg.IsInteger())
            RaiseInvalid();
        return MinimumDigits(QString::number(Arg.AsUnsigned(), 16).toUpper(), Spec.Precision);
    }

    QString Float(const TSpec &Spec, const TVarRec &Arg) const
    {
        if (Arg.VType() != TVarRec::vtExtended)
            RaiseInvalid();
        const double value = Arg.AsDouble();
        // The cap makes the value fit an int, and -1 passes through to select the defaults below.
        // FloatToStrF clamps further, so "%.50f" writes 18 decimals.
        const int precision = static_cast<int>(std::min<int64_t>(Spec.Precision, 100));
        switch (Spec.Type.unicode()) {
        case 'e':
            // Precision counts all significant digits here, not decimals: 1234.5 with "%.3e" gives
            // "1.23E+003".
            return FloatToStrF(value, ffExponent, precision < 0 ? 15 : precision, 3, FSettings);
        case 'g':
            return FloatToStrF(value, ffGeneral, precision < 0 ? 15 : precision, 0, FSettings);
        case 'f': return FloatToStrF(value, ffFixed, 18, precision < 0 ? 2 : precision, FSettings);
        case 'n':
            return FloatToStrF(value, ffNumber, 18, precision < 0 ? 2 : precision, FSettings);
        default:
            return FloatToStrF(value, ffCurrency, 18,
                               precision < 0 ? FSettings.CurrencyDecimals : precision, FSettings);
        }
    }

    QString Text(const TSpec &Spec, const TVarRec &Arg) const
    {
        QString text;
        if (Arg.VType() == TVarRec::vtString)
            text = Arg.AsString();
        else if (Arg.VType() == TVarRec::vtChar)
            text = Arg.AsChar();
        else
            RaiseInvalid();
        // For text the precision is a maximum: "%.3s" cuts "abcdef" to "abc", before
        // WriteSpecifier pads it.
        if (Spec.Precision >= 0 && Spec.Precision < text.size())
            text.truncate(Spec.Precision);
        return text;
    }

    QString Pointer(const TVarRec &Arg) const
    {
        if (Arg.VType() != TVarRec::vtPointer)
            RaiseInvalid();
        const auto address = reinterpret_cast<std::uintptr_t>(Arg.AsPointer());
        // Asks for two hex digits for each byte of a pointer; Width still applies, a precision is
        // ignored.
        return IntToHex(static_cast<int64_t>(address), 2 * static_cast<int>(sizeof(void *)));
    }

    // These refer to the caller's objects, so a TFormatter must not outlive them; Format uses one
    // within a single statement.
    const QString &FFmt;
    const std::vector<TVarRec> &FArgs;
    const TFormatSettings &FSettings;
    QString FOut;
    qsizetype FPos = 0;
    std::size_t FArgIndex = 0;
};

} // namespace

QString Format(const QString &Fmt, const std::vector<TVarRec> &Args)
{
    return Format(Fmt, Args, DefaultFormatSettings());
}

QString Format(const QString &Fmt, const std::vector<TVarRec> &Args,
               const TFormatSettings &Settings)
{
    return TFormatter(Fmt, Args, Settings).Run();
}

} // namespace lx
