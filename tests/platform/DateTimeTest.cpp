#include "DateTime.h"
#include "Exception.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

using namespace lx;

TEST(DateTime, EncodesDaysSinceTheEndOf1899)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDate(2000, 1, 1), 36526.0);
    EXPECT_EQ(EncodeDate(1, 1, 1), MinDateTime);
    EXPECT_EQ(EncodeDate(2024, 2, 29), 45351.0);
    EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
}

TEST(DateTime, RefusesInvalidParts)
{
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(2023, 13, 1), EConvertError);
    EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
    EXPECT_THROW(EncodeDate(10000, 1, 1), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
    TDateTime value = 7;
    EXPECT_FALSE(TryEncodeDate(1900, 2, 29, value));
    EXPECT_EQ(value, 7.0);
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29, value));
    try {
        EncodeDate(2023, 2, 29);
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid argument to date encode"));
    }
}

TEST(DateTime, DecodesToTheNearestMillisecond)
{
    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0, dow = 0;
    DecodeDate(36526.75, y, m, d);
    EXPECT_EQ((std::array{ y, m, d }), (std::array{ 2000, 1, 1 }));
    DecodeTime(36526.75, h, n, s, ms);
    EXPECT_EQ((std::array{ h, n, s, ms }), (std::array{ 18, 0, 0, 0 }));

    const TDateTime last = EncodeDateTime(2024, 12, 31, 23, 59, 59, 999);
    DecodeDateTime(last, y, m, d, h, n, s, ms);
    EXPECT_EQ((std::array{ y, m, d, h, n, s, ms }), (std::array{ 2024, 12, 31, 23, 59, 59, 999 }));

    // Less than half a millisecond before midnight is already the next day.
    DecodeDateTime(EncodeDate(2024, 1, 1) - 0.1 / MSecsPerDay, y, m, d, h, n, s, ms);
    EXPECT_EQ((std::array{ y, m, d, h, n, s, ms }), (std::array{ 2024, 1, 1, 0, 0, 0, 0 }));

    EXPECT_TRUE(DecodeDateFully(EncodeDate(2024, 3, 5), y, m, d, dow));
    EXPECT_EQ(dow, 3); // Tuesday
    EXPECT_FALSE(DecodeDateFully(EncodeDate(2023, 3, 5), y, m, d, dow));
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 3)), 1); // Sunday
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 9)), 7); // Saturday
}

TEST(DateTime, ValuesOutsideTheCalendarDecodeToZeros)
{
    int y = 1, m = 1, d = 1, h = 1, n = 1, s = 1, ms = 1;
    for (double value : { std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(), 1e300, MinDateTime - 2.0 }) {
        DecodeDateTime(value, y, m, d, h, n, s, ms);
        EXPECT_EQ((std::array{ y, m, d, h, n, s, ms }), (std::array{ 0, 0, 0, 0, 0, 0, 0 }));
        EXPECT_EQ(DayOfWeek(value), 0);
    }
}

TEST(DateTime, DateAndTimeParts)
{
    EXPECT_EQ(DateOf(36526.75), 36526.0);
    EXPECT_EQ(TimeOf(36526.75), 0.75);
    EXPECT_EQ(TimeOf(-1.25), 0.25);
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_EQ(DaysInAMonth(2024, 2), 29);
    EXPECT_EQ(DaysInAMonth(2024, 13), 0);
}

TEST(DateTime, NowFollowsTheLocalClock)
{
    const QDateTime before = QDateTime::currentDateTime();
    const TDateTime now = Now();
    const QDateTime after = QDateTime::currentDateTime();
    const QDateTime converted = DateTimeToQDateTime(now);
    EXPECT_GE(before.msecsTo(converted), -1);
    EXPECT_GE(converted.msecsTo(after), -1);
    EXPECT_EQ(QDateTimeToDateTime(DateTimeToQDateTime(36526.75)), 36526.75);
    EXPECT_FALSE(DateTimeToQDateTime(1e300).isValid());
}
