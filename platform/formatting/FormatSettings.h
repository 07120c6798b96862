#pragma once

#include "LxPlatformExport.h"

#include <QChar>
#include <QString>

#include <array>

namespace lx {

// The separators, patterns and names that the number and date-time formatting routines read.
// The defaults are fixed (English names, '.' decimals, ',' thousands, day/month/year dates)
// and never taken from the machine's locale, so that output is the same everywhere.
// Name arrays are 0-based: month 1 is index 0, day 1 (Sunday) is index 0.
struct LX_PLATFORM_EXPORT TFormatSettings
{
    QString CurrencyString = QStringLiteral("$");
    // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
    int CurrencyFormat = 0;
    // 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$", 6 "1-$", 7 "1$-", 8 "-1 $",
    // 9 "-$ 1", 10 "1 $-", 11 "$ 1-", 12 "$ -1", 13 "1- $", 14 "($ 1)", 15 "(1 $)".
    int NegCurrFormat = 0;
    int CurrencyDecimals = 2;
    // A null ThousandSeparator means no grouping.
    QChar ThousandSeparator = QLatin1Char(',');
    QChar DecimalSeparator = QLatin1Char('.');
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QChar ListSeparator = QLatin1Char(',');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("dddd, d mmmm yyyy");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    std::array<QString, 12> ShortMonthNames = DefaultShortMonthNames();
    std::array<QString, 12> LongMonthNames = DefaultLongMonthNames();
    std::array<QString, 7> ShortDayNames = DefaultShortDayNames();
    std::array<QString, 7> LongDayNames = DefaultLongDayNames();
    int TwoDigitYearCenturyWindow = 50;

    static std::array<QString, 12> DefaultShortMonthNames();
    static std::array<QString, 12> DefaultLongMonthNames();
    static std::array<QString, 7> DefaultShortDayNames();
    static std::array<QString, 7> DefaultLongDayNames();
};

// The settings used by the overloads that take none. Immutable: pass a TFormatSettings of your
// own to format differently.
LX_PLATFORM_EXPORT const TFormatSettings &DefaultFormatSettings();

} // namespace lx
