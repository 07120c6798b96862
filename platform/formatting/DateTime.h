#pragma once

#include "LxPlatformExport.h"

#include <QDateTime>

namespace lx {

// A date and time as days since 1899-12-30 00:00: the integer part counts days, the fraction
// is the time of day. Before 1899-12-30 the integer part is negative and the fraction still
// adds time: -1.25 is 1899-12-29 06:00.
using TDateTime = double;

constexpr double HoursPerDay = 24.0;
constexpr double MinsPerDay = 24.0 * 60.0;
constexpr double SecsPerDay = 24.0 * 60.0 * 60.0;
constexpr double MSecsPerDay = 24.0 * 60.0 * 60.0 * 1000.0;
// 0001-01-01 00:00 and 9999-12-31 23:59:59.999, the range that decodes.
constexpr TDateTime MinDateTime = -693593.0;
constexpr TDateTime MaxDateTime = 2958465.99999999;

LX_PLATFORM_EXPORT bool IsLeapYear(int Year);
// 0 for a month outside 1..12.
LX_PLATFORM_EXPORT int DaysInAMonth(int Year, int Month);

// Year 1..9999, Month 1..12, Day within the month; EncodeDate raises EConvertError
// "Invalid argument to date encode" otherwise.
LX_PLATFORM_EXPORT bool TryEncodeDate(int Year, int Month, int Day, TDateTime &Date);
LX_PLATFORM_EXPORT TDateTime EncodeDate(int Year, int Month, int Day);
// Hour 0..23, Min and Sec 0..59, MSec 0..999; EncodeTime raises EConvertError
// "Invalid argument to time encode" otherwise.
LX_PLATFORM_EXPORT bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime &Time);
LX_PLATFORM_EXPORT TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);
// Date and time joined with the sign rule above; raises like the two encoders.
LX_PLATFORM_EXPORT TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec);

// The parts of a date-time, rounded to the nearest millisecond (halves to even). A value
// outside MinDateTime..MaxDateTime (or NaN) decodes to all zeros and DecodeDateFully then
// returns false (its DOW is 0 too).
LX_PLATFORM_EXPORT void DecodeDate(TDateTime DateTime, int &Year, int &Month, int &Day);
// DOW is 1 for Sunday .. 7 for Saturday; returns whether the year is a leap year.
LX_PLATFORM_EXPORT bool DecodeDateFully(TDateTime DateTime, int &Year, int &Month, int &Day, int &DOW);
LX_PLATFORM_EXPORT void DecodeTime(TDateTime DateTime, int &Hour, int &Min, int &Sec, int &MSec);
LX_PLATFORM_EXPORT void DecodeDateTime(TDateTime DateTime, int &Year, int &Month, int &Day, int &Hour, int &Min,
                    int &Sec, int &MSec);
// 1 for Sunday .. 7 for Saturday, 0 for a value that does not decode.
LX_PLATFORM_EXPORT int DayOfWeek(TDateTime DateTime);

// The date part (midnight) and the time part (fraction only, always >= 0).
LX_PLATFORM_EXPORT TDateTime DateOf(TDateTime DateTime);
LX_PLATFORM_EXPORT TDateTime TimeOf(TDateTime DateTime);

// The machine's local clock.
LX_PLATFORM_EXPORT TDateTime Now();
LX_PLATFORM_EXPORT TDateTime Date();
LX_PLATFORM_EXPORT TDateTime Time();

// Wall-clock conversions. The QDateTime is in local time; a TDateTime that does not decode
// gives an invalid QDateTime, and an invalid QDateTime gives 0.
LX_PLATFORM_EXPORT QDateTime DateTimeToQDateTime(TDateTime DateTime);
LX_PLATFORM_EXPORT TDateTime QDateTimeToDateTime(const QDateTime &DateTime);

} // namespace lx
