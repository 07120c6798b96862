#include "FormatDateTime.h"

#include <gtest/gtest.h>

#include <limits>

using namespace lx;

namespace {

struct TDateTimeCase
{
    const char *Pattern;
    const char *Expected;
};

void PrintTo(const TDateTimeCase &Case, std::ostream *Out)
{
    *Out << '"' << Case.Pattern << '"';
}

// Tuesday 2024-03-05 14:07:09.045
TDateTime Sample()
{
    return EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);
}

const TDateTimeCase DateTimeCases[] = {
    { "d", "5" },
    { "dd", "05" },
    { "ddd", "Tue" },
    { "dddd", "Tuesday" },
    { "ddddd", "05/03/2024" },
    { "dddddd", "Tuesday, 5 March 2024" },
    { "m", "3" },
    { "mm", "03" },
    { "mmm", "Mar" },
    { "mmmm", "March" },
    { "MMMM", "March" },
    { "yy", "24" },
    { "yyyy", "2024" },
    { "h", "14" },
    { "hh", "14" },
    { "n", "7" },
    { "nn", "07" },
    { "s", "9" },
    { "ss", "09" },
    { "z", "45" },
    { "zzz", "045" },
    { "hh:mm", "14:07" },
    { "h:m:s", "14:7:9" },
    { "hh mmmm", "14 07" },
    { "hh 'h' mm", "14 h 07" },
    { "mm/dd hh:nn mm", "03/05 14:07 03" },
    { "h:nn am/pm", "2:07 pm" },
    { "hh AM/PM", "02 PM" },
    { "h a/p", "2 p" },
    { "h A/P", "2 P" },
    { "h ampm", "2 PM" },
    { "hh 'x' ampm", "02 x PM" },
    { "hh:nn h:nn am/pm", "14:07 2:07 pm" },
    { "c", "05/03/2024 14:07:09" },
    { "", "05/03/2024 14:07:09" },
    { "t", "14:07" },
    { "tt", "14:07:09" },
    { "yyyy-mm-dd", "2024-03-05" },
    { "yyyy/mm/dd", "2024/03/05" },
    { "'Day' d", "Day 5" },
    { "\"at\" hh", "at 14" },
    { "'d' \"m\" d", "d m 5" },
    { "'unclosed d", "unclosed d" },
    { "dd.mm.yyyy", "05.03.2024" },
    { "x", "x" },
    { "a", "a" },
};

class FormatDateTimeTable : public testing::TestWithParam<TDateTimeCase>
{
};

TEST_P(FormatDateTimeTable, WritesThePattern)
{
    const TDateTimeCase &c = GetParam();
    EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.Pattern), Sample()).toStdString(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Patterns, FormatDateTimeTable, testing::ValuesIn(DateTimeCases));

} // namespace

TEST(FormatDateTime, TwelveHourClockAroundMidnightAndNoon)
{
    const TDateTime day = EncodeDate(2024, 3, 5);
    const QString pattern = QStringLiteral("h:nn am/pm");
    EXPECT_EQ(FormatDateTime(pattern, day), QStringLiteral("12:00 am"));
    EXPECT_EQ(FormatDateTime(pattern, day + EncodeTime(0, 30, 0, 0)), QStringLiteral("12:30 am"));
    EXPECT_EQ(FormatDateTime(pattern, day + EncodeTime(12, 0, 0, 0)), QStringLiteral("12:00 pm"));
    EXPECT_EQ(FormatDateTime(pattern, day + EncodeTime(23, 59, 0, 0)), QStringLiteral("11:59 pm"));
}

TEST(FormatDateTime, CLeavesOutAMidnightTime)
{
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), EncodeDate(2000, 1, 1)),
              QStringLiteral("01/01/2000"));
    EXPECT_EQ(DateTimeToStr(EncodeDate(2000, 1, 1) + 0.5), QStringLiteral("01/01/2000 12:00:00"));
    EXPECT_EQ(DateToStr(EncodeDate(2000, 1, 1) + 0.5), QStringLiteral("01/01/2000"));
    EXPECT_EQ(TimeToStr(0.75), QStringLiteral("18:00:00"));
}

TEST(FormatDateTime, UsesTheSeparatorsAndNamesOfTheSettings)
{
    TFormatSettings settings;
    settings.DateSeparator = QLatin1Char('-');
    settings.TimeSeparator = QLatin1Char('.');
    settings.LongMonthNames[2] = QStringLiteral("M\u00E4rz");
    settings.TimeAMString = QStringLiteral("vorm.");
    settings.TimePMString = QStringLiteral("nachm.");
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), Sample(), settings),
              QStringLiteral("05-03-2024 14.07"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("d mmmm"), Sample(), settings),
              QStringLiteral("5 M\u00E4rz"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("h ampm"), Sample(), settings),
              QStringLiteral("2 nachm."));
}

TEST(FormatDateTime, DatesBeforeDayZeroAddTheirTime)
{
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), -1.25),
              QStringLiteral("29/12/1899 06:00"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd"), 0.0), QStringLiteral("1899-12-30"));
}

TEST(FormatDateTime, SelfReferringSettingsPatternsEnd)
{
    TFormatSettings settings;
    settings.ShortDateFormat = QStringLiteral("c");
    settings.LongTimeFormat = QStringLiteral("tt");
    const QString text = FormatDateTime(QStringLiteral("c"), Sample(), settings);
    EXPECT_LT(text.size(), 100);
}

TEST(FormatDateTime, ValuesThatDoNotDecodeWriteZeros)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), nan),
              QStringLiteral("00/00/0000 00:00"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dddd mmmm"), 1e300), QStringLiteral(" "));
}
