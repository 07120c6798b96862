/*
 * Supplies the English month and day names that initialise each new TFormatSettings, and the one
 * shared object used by overloads that take no settings.
 */
#include "FormatSettings.h"

namespace lx {

std::array<QString, 12> TFormatSettings::DefaultShortMonthNames()
{
    // Order matters, as a name is found by position: month 5 reads index 4, "May".
    return { QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
             QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
             QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
             QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec") };
}

std::array<QString, 12> TFormatSettings::DefaultLongMonthNames()
{
    return { QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
             QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
             QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
             QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December") };
}

std::array<QString, 7> TFormatSettings::DefaultShortDayNames()
{
    // Sunday comes first because the date-time writer subtracts one from a day of week that starts
    // at 1.
    return { QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
             QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"),
             QStringLiteral("Sat") };
}

std::array<QString, 7> TFormatSettings::DefaultLongDayNames()
{
    return { QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
             QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
             QStringLiteral("Saturday") };
}

const TFormatSettings &DefaultFormatSettings()
{
    // Built on the first call, thread-safe by the rules of C++, and kept until the program ends,
    // so callers may hold the reference.
    static const TFormatSettings settings;
    return settings;
}

} // namespace lx
