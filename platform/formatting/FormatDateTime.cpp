/*
 * Turns a date-time into text by walking a pattern once from left to right. FormatDateTime decodes
 * the value into TParts a single time and hands it with the settings to a TDateTimeWriter, whose
 * Append consumes one quoted text, letter run or plain character after another and adds the output
 * to FOut. Tokens such as c, t and ddddd call Append again on a pattern from the settings, one
 * level deeper, so nested text lands in the same output. DateTimeToStr, DateToStr and TimeToStr
 * pass fixed patterns to the same routine.
 */
#include "FormatDateTime.h"

namespace lx {

namespace {

// Patterns taken from the settings nest at most this deep.
constexpr int MaxNesting = 2;

// Fields start at zero, which is no valid month or day of week; the name lookups below test for
// that before indexing.
struct TParts
{
    int Year = 0, Month = 0, Day = 0, DOW = 0;
    int Hour = 0, Min = 0, Sec = 0, MSec = 0;
    bool Midnight = true;
};

TParts PartsOf(TDateTime DateTime)
{
    TParts p;
    DecodeDateFully(DateTime, p.Year, p.Month, p.Day, p.DOW);
    DecodeTime(DateTime, p.Hour, p.Min, p.Sec, p.MSec);
    // Taken from the decoded fields, not from the raw value, so c leaves out the time exactly when
    // hours to milliseconds are all zero.
    p.Midnight = p.Hour == 0 && p.Min == 0 && p.Sec == 0 && p.MSec == 0;
    return p;
}

QChar Upper(QChar C)
{
    const char16_t u = C.unicode();
    // Only ASCII letters fold ('m' 109 becomes 'M' 77), so other letters cannot turn into a token
    // and are copied as written.
    return (u >= 'a' && u <= 'z') ? QChar(u - 32) : C;
}

bool IsAsciiLetter(QChar C)
{
    const char16_t u = Upper(C).unicode();
    return u >= 'A' && u <= 'Z';
}

bool StartsWithNoCase(const QString &Format, qsizetype Pos, QLatin1String Text)
{
    return Format.mid(Pos, Text.size()).compare(Text, Qt::CaseInsensitive) == 0;
}

class TDateTimeWriter
{
public:
    TDateTimeWriter(const TParts &Parts, const TFormatSettings &Settings)
        : FParts(Parts), FSettings(Settings)
    {
    }

    QString Result() const { return FOut; }

    void Append(const QString &Format, int Level)
    {
        // Level 0 is the caller's pattern, 1 and 2 come from the settings. If ShortDateFormat were
        // itself "ddddd", levels 1 and 2 would each call on and level 3 would stop here.
        if (Level > MaxNesting)
            return;
        // Local to each call, so an h in the outer pattern does not turn an m in a nested one into
        // minutes.
        QChar lastToken;
        qsizetype i = 0;
        const qsizetype n = Format.size();
        while (i < n) {
            const QChar c = Format[i];
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                i = AppendQuoted(Format, i);
                continue;
            }
            QChar token = Upper(c);
            // In "hh:mm mm" the first mm follows H and becomes N; lastToken is then N, so the
            // second mm is the month again.
            if (token == QLatin1Char('M') && lastToken == QLatin1Char('H'))
                token = QLatin1Char('N');
            // Separators and quoted text leave lastToken alone, which lets the h in "h:mm" still
            // reach the m; another ASCII letter between them, even one merely copied, breaks the
            // link.
            if (IsAsciiLetter(c))
                lastToken = token;
            i = AppendToken(Format, i, token, Level);
        }
    }

private:
    qsizetype AppendQuoted(const QString &Format, qsizetype Pos)
    {
        const QChar quote = Format[Pos];
        qsizetype i = Pos + 1;
        while (i < Format.size() && Format[i] != quote)
            FOut += Format[i++];
        // Without a closing quote i is the size here and the result is one past it, which still
        // ends the loop in Append.
        return i + 1;
    }

    // Number of times the letter at Pos repeats (case-insensitive).
    static int RunLength(const QString &Format, qsizetype Pos)
    {
        const QChar letter = Upper(Format[Pos]);
        int count = 1;
        while (Pos + count < Format.size() && Upper(Format[Pos + count]) == letter)
            ++count;
        return count;
    }

    void AppendNumber(int Value, int Width)
    {
        // rightJustified pads but does not cut: 7 in width 2 gives "07", 123 in width 1 stays
        // "123".
        FOut += QString::number(Value).rightJustified(Width, QLatin1Char('0'));
    }

    // Returns the position after the token.
    qsizetype AppendToken(const QString &Format, qsizetype Pos, QChar Token, int Level)
    {
        switch (Token.unicode()) {
        case 'Y': return AppendYear(Format, Pos);
        case 'M': return AppendMonth(Format, Pos);
        case 'D': return AppendDay(Format, Pos, Level);
        case 'H': return AppendHour(Format, Pos);
        case 'N': return AppendTwoForm(Format, Pos, FParts.Min);
        case 'S': return AppendTwoForm(Format, Pos, FParts.Sec);
        case 'Z': {
            const int count = RunLength(Format, Pos);
            // z and zz write 7 ms as "7", zzz and longer runs write "007".
            AppendNumber(FParts.MSec, count >= 3 ? 3 : 1);
            return Pos + count;
        }
        case 'T': {
            const int count = RunLength(Format, Pos);
            Append(count >= 2 ? FSettings.LongTimeFormat : FSettings.ShortTimeFormat, Level + 1);
            return Pos + count;
        }
        case 'C':
            AppendC(Level);
            return Pos + RunLength(Format, Pos);
        case 'A': return AppendAmPm(Format, Pos);
        case '/':
            FOut += FSettings.DateSeparator;
            return Pos + 1;
        case ':':
            FOut += FSettings.TimeSeparator;
            return Pos + 1;
        default:
            FOut += Format[Pos];
            return Pos + 1;
        }
    }

    void AppendC(int Level)
    {
        Append(FSettings.ShortDateFormat, Level + 1);
        if (!FParts.Midnight) {
            FOut += QLatin1Char(' ');
            Append(FSettings.LongTimeFormat, Level + 1);
        }
    }

    qsizetype AppendTwoForm(const QString &Format, qsizetype Pos, int Value)
    {
        const int count = RunLength(Format, Pos);
        AppendNumber(Value, count >= 2 ? 2 : 1);
        return Pos + count;
    }

    qsizetype AppendYear(const QString &Format, qsizetype Pos)
    {
        const int count = RunLength(Format, Pos);
        if (count <= 2)
            AppendNumber(FParts.Year % 100, 2);
        else
            AppendNumber(FParts.Year, 4);
        return Pos + count;
    }

    qsizetype AppendMonth(const QString &Format, qsizetype Pos)
    {
        const int count = RunLength(Format, Pos);
        const int index = FParts.Month - 1;
        if (count <= 2)
            AppendNumber(FParts.Month, count);
        else if (index >= 0 && index < 12)
            FOut += count == 3 ? FSettings.ShortMonthNames[index] : FSettings.LongMonthNames[index];
        return Pos + count;
    }

    qsizetype AppendDay(const QString &Format, qsizetype Pos, int Level)
    {
        const int count = RunLength(Format, Pos);
        // DOW is 1 for Sunday, so an undecoded 0 gives -1 and the range test below writes no name.
        const int index = FParts.DOW - 1;
        switch (count) {
        case 1:
        case 2: AppendNumber(FParts.Day, count); break;
        case 3:
        case 4:
            if (index >= 0 && index < 7)
                FOut += count == 3 ? FSettings.ShortDayNames[index] : FSettings.LongDayNames[index];
            break;
        case 5: Append(FSettings.ShortDateFormat, Level + 1); break;
        default: Append(FSettings.LongDateFormat, Level + 1); break;
        }
        return Pos + count;
    }

    // Whether an am/pm, a/p or ampm marker follows before the next h outside quotes.
    static bool UsesTwelveHourClock(const QString &Format, qsizetype Pos)
    {
        QChar quote;
        for (qsizetype i = Pos; i < Format.size(); ++i) {
            const QChar c = Format[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                continue;
            }
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (Upper(c) == QLatin1Char('H')) {
                // A later hour token searches for its own marker: in "h n h am/pm" the first hour
                // stays on the 24-hour clock and the second uses 12.
                return false;
            } else if (Upper(c) == QLatin1Char('A')) {
                return StartsWithNoCase(Format, i, QLatin1String("am/pm"))
                        || StartsWithNoCase(Format, i, QLatin1String("a/p"))
                        || StartsWithNoCase(Format, i, QLatin1String("ampm"));
            }
        }
        return false;
    }

    qsizetype AppendHour(const QString &Format, qsizetype Pos)
    {
        const int count = RunLength(Format, Pos);
        int hour = FParts.Hour;
        // The search starts after this run, since its own h would end it at once, and it sees only
        // this pattern, not the one it is nested in.
        if (UsesTwelveHourClock(Format, Pos + count)) {
            // 0 becomes 12 and 13 becomes 1, while 12 itself stays.
            if (hour == 0)
                hour = 12;
            else if (hour > 12)
                hour -= 12;
        }
        AppendNumber(hour, count >= 2 ? 2 : 1);
        return Pos + count;
    }

    qsizetype AppendAmPm(const QString &Format, qsizetype Pos)
    {
        const bool pm = FParts.Hour >= 12;
        if (StartsWithNoCase(Format, Pos, QLatin1String("am/pm"))) {
            // Copying from the pattern keeps its letter case: "AM/PM" at 15:00 copies two
            // characters from offset 3, "PM".
            FOut += Format.mid(pm ? Pos + 3 : Pos, 2);
            return Pos + 5;
        }
        if (StartsWithNoCase(Format, Pos, QLatin1String("a/p"))) {
            FOut += Format[pm ? Pos + 2 : Pos];
            return Pos + 3;
        }
        if (StartsWithNoCase(Format, Pos, QLatin1String("ampm"))) {
            FOut += pm ? FSettings.TimePMString : FSettings.TimeAMString;
            return Pos + 4;
        }
        // An a that starts no marker is plain text; one letter is consumed, so the next is read as
        // a token of its own.
        FOut += Format[Pos];
        return Pos + 1;
    }

    const TParts &FParts;
    const TFormatSettings &FSettings;
    QString FOut;
};

} // namespace

QString FormatDateTime(const QString &Format, TDateTime DateTime)
{
    return FormatDateTime(Format, DateTime, DefaultFormatSettings());
}

QString FormatDateTime(const QString &Format, TDateTime DateTime, const TFormatSettings &Settings)
{
    const TParts parts = PartsOf(DateTime);
    TDateTimeWriter writer(parts, Settings);
    writer.Append(Format.isEmpty() ? QStringLiteral("c") : Format, 0);
    return writer.Result();
}

QString DateTimeToStr(TDateTime DateTime)
{
    return DateTimeToStr(DateTime, DefaultFormatSettings());
}

QString DateTimeToStr(TDateTime DateTime, const TFormatSettings &Settings)
{
    return FormatDateTime(QStringLiteral("c"), DateTime, Settings);
}

QString DateToStr(TDateTime DateTime)
{
    return DateToStr(DateTime, DefaultFormatSettings());
}

QString DateToStr(TDateTime DateTime, const TFormatSettings &Settings)
{
    return FormatDateTime(QStringLiteral("ddddd"), DateTime, Settings);
}

QString TimeToStr(TDateTime DateTime)
{
    return TimeToStr(DateTime, DefaultFormatSettings());
}

QString TimeToStr(TDateTime DateTime, const TFormatSettings &Settings)
{
    // tt selects LongTimeFormat; the date part does not show unless that pattern asks for it.
    return FormatDateTime(QStringLiteral("tt"), DateTime, Settings);
}

} // namespace lx
