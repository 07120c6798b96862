#pragma once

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

bool IsLeapYear(int Year);
// 0 for a month outside 1..12.
int DaysInAMonth(int Year, int Month);

// Year 1..9999, Month 1..12, Day within the month; EncodeDate raises EConvertError
// "Invalid argument to date encode" otherwise.
bool TryEncodeDate(int Year, int Month, int Day, TDateTime &Date);
TDateTime EncodeDate(int Year, int Month, int Day);
// Hour 0..23, Min and Sec 0..59, MSec 0..999; EncodeTime raises EConvertError
// "Invalid argument to time encode" otherwise.
bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime &Time);
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);
// Date and time joined with the sign rule above; raises like the two encoders.
TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec);

// The parts of a date-time, rounded to the nearest millisecond (halves to even). A value
// outside MinDateTime..MaxDateTime (or NaN) decodes to all zeros and DecodeDateFully then
// returns false (its DOW is 0 too).
void DecodeDate(TDateTime DateTime, int &Year, int &Month, int &Day);
// DOW is 1 for Sunday .. 7 for Saturday; returns whether the year is a leap year.
bool DecodeDateFully(TDateTime DateTime, int &Year, int &Month, int &Day, int &DOW);
void DecodeTime(TDateTime DateTime, int &Hour, int &Min, int &Sec, int &MSec);
void DecodeDateTime(TDateTime DateTime, int &Year, int &Month, int &Day, int &Hour, int &Min,
                    int &Sec, int &MSec);
// 1 for Sunday .. 7 for Saturday, 0 for a value that does not decode.
int DayOfWeek(TDateTime DateTime);

// The date part (midnight) and the time part (fraction only, always >= 0).
TDateTime DateOf(TDateTime DateTime);
TDateTime TimeOf(TDateTime DateTime);

// The machine's local clock.
TDateTime Now();
TDateTime Date();
TDateTime Time();

// Wall-clock conversions. The QDateTime is in local time; a TDateTime that does not decode
// gives an invalid QDateTime, and an invalid QDateTime gives 0.
QDateTime DateTimeToQDateTime(TDateTime DateTime);
TDateTime QDateTimeToDateTime(const QDateTime &DateTime);

} // namespace lx
