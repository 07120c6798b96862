/*
 * Converts between TDateTime day counts, calendar fields and QDateTime. Reading goes through
 * Decode, which rounds to whole milliseconds once and then splits them, so the Decode functions,
 * DayOfWeek and DateTimeToQDateTime agree on the result. Writing checks its input and joins day
 * and time in JoinDateAndTime, which keeps the sign rule for days before 1899-12-30. DateOf and
 * TimeOf split the double directly, without that rounding.
 */
#include "DateTime.h"

#include "Exception.h"
#include "MathUtils.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace lx {

namespace {

// Julian day number of 1899-12-30, day 0 of TDateTime.
constexpr qint64 JulianDayOfZero = 2415019;
constexpr int64_t MSecsPerDayInt = 86400000;

struct TDecoded
{
    bool Valid = false;
    int Year = 0, Month = 0, Day = 0, DOW = 0;
    int Hour = 0, Min = 0, Sec = 0, MSec = 0;
};

TDecoded Decode(TDateTime DateTime)
{
    TDecoded d;
    // The bounds also reject NaN and keep the millisecond count far inside int64.
    if (!(DateTime >= MinDateTime - 1.0 && DateTime <= MaxDateTime + 1.0))
        return d;
    // Rounding comes before the split so that a carry reaches the date: 0.999999999 becomes
    // 86400000 ms, which is day 1 at 00:00, not 24:00 on day 0.
    const int64_t total = Round(DateTime * MSecsPerDay);
    const int64_t days = total / MSecsPerDayInt; // toward zero, as the integer part
    // The time counts forward also for negative values: -1.25 is -108000000 ms, giving day -1 and
    // 21600000 ms, which is 06:00.
    const int64_t time = std::llabs(total) % MSecsPerDayInt;
    const QDate date = QDate::fromJulianDay(JulianDayOfZero + days);
    // The bounds above leave a day of slack at each end, since times on the first day lie below
    // MinDateTime (-693593.5 is noon of 0001-01-01); the year test makes the exact cut.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return d;
    d.Valid = true;
    d.Year = date.year();
    d.Month = date.month();
    d.Day = date.day();
    d.DOW = date.dayOfWeek() % 7 + 1; // Qt: Monday 1 .. Sunday 7
    d.Hour = static_cast<int>(time / 3600000);
    d.Min = static_cast<int>(time / 60000 % 60);
    d.Sec = static_cast<int>(time / 1000 % 60);
    d.MSec = static_cast<int>(time % 1000);
    return d;
}

TDateTime JoinDateAndTime(TDateTime Date, TDateTime Time)
{
    // -1 joined with 0.25 must give -1.25; adding would give -0.75, which reads as 18:00 on day 0.
    return Date < 0 ? Date - Time : Date + Time;
}

} // namespace

bool IsLeapYear(int Year)
{
    return (Year % 4 == 0) && ((Year % 100 != 0) || (Year % 400 == 0));
}

int DaysInAMonth(int Year, int Month)
{
    static constexpr int days[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (Month < 1 || Month > 12)
        return 0;
    return Month == 2 && IsLeapYear(Year) ? 29 : days[Month - 1];
}

bool TryEncodeDate(int Year, int Month, int Day, TDateTime &Date)
{
    // A month outside 1..12 has 0 days, so the day test rejects it too. Date is left untouched on
    // failure.
    if (Year < 1 || Year > 9999 || Day < 1 || Day > DaysInAMonth(Year, Month))
        return false;
    Date = static_cast<double>(QDate(Year, Month, Day).toJulianDay() - JulianDayOfZero);
    return true;
}

TDateTime EncodeDate(int Year, int Month, int Day)
{
    TDateTime result = 0;
    if (!TryEncodeDate(Year, Month, Day, result))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return result;
}

bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime &Time)
{
    if (Hour < 0 || Hour > 23 || Min < 0 || Min > 59 || Sec < 0 || Sec > 59 || MSec < 0
        || MSec > 999)
        return false;
    Time = (((Hour * 60.0 + Min) * 60.0 + Sec) * 1000.0 + MSec) / MSecsPerDay;
    return true;
}

TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec)
{
    TDateTime result = 0;
    if (!TryEncodeTime(Hour, Min, Sec, MSec, result))
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return result;
}

TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec)
{
    return JoinDateAndTime(EncodeDate(Year, Month, Day), EncodeTime(Hour, Min, Sec, MSec));
}

void DecodeDate(TDateTime DateTime, int &Year, int &Month, int &Day)
{
    int dow = 0;
    DecodeDateFully(DateTime, Year, Month, Day, dow);
}

bool DecodeDateFully(TDateTime DateTime, int &Year, int &Month, int &Day, int &DOW)
{
    const TDecoded d = Decode(DateTime);
    Year = d.Year;
    Month = d.Month;
    Day = d.Day;
    DOW = d.DOW;
    // The Valid test matters: a failed decode leaves Year at 0, which IsLeapYear would accept, 0
    // being divisible by 400.
    return d.Valid && IsLeapYear(d.Year);
}

void DecodeTime(TDateTime DateTime, int &Hour, int &Min, int &Sec, int &MSec)
{
    const TDecoded d = Decode(DateTime);
    Hour = d.Hour;
    Min = d.Min;
    Sec = d.Sec;
    MSec = d.MSec;
}

void DecodeDateTime(TDateTime DateTime, int &Year, int &Month, int &Day, int &Hour, int &Min,
                    int &Sec, int &MSec)
{
    const TDecoded d = Decode(DateTime);
    Year = d.Year;
    Month = d.Month;
    Day = d.Day;
    Hour = d.Hour;
    Min = d.Min;
    Sec = d.Sec;
    MSec = d.MSec;
}

int DayOfWeek(TDateTime DateTime)
{
    return Decode(DateTime).DOW;
}

TDateTime DateOf(TDateTime DateTime)
{
    return std::trunc(DateTime);
}

TDateTime TimeOf(TDateTime DateTime)
{
    return std::fabs(DateTime - std::trunc(DateTime));
}

TDateTime Now()
{
    return QDateTimeToDateTime(QDateTime::currentDateTime());
}

TDateTime Date()
{
    // Date and Time each read the clock, so a pair taken across midnight may not match; take Now
    // once and split it when both are needed.
    return DateOf(Now());
}

TDateTime Time()
{
    return TimeOf(Now());
}

QDateTime DateTimeToQDateTime(TDateTime DateTime)
{
    const TDecoded d = Decode(DateTime);
    if (!d.Valid)
        return QDateTime();
    return QDateTime(QDate(d.Year, d.Month, d.Day), QTime(d.Hour, d.Min, d.Sec, d.MSec));
}

TDateTime QDateTimeToDateTime(const QDateTime &DateTime)
{
    if (!DateTime.isValid())
        return 0.0;
    // Takes the fields as the QDateTime states them, without a time zone conversion or a year
    // check.
    const double days = static_cast<double>(DateTime.date().toJulianDay() - JulianDayOfZero);
    const double time = DateTime.time().msecsSinceStartOfDay() / MSecsPerDay;
    return JoinDateAndTime(days, time);
}

} // namespace lx
