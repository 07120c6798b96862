#include "FormatFloat.h"

#include <gtest/gtest.h>

#include <limits>

using namespace lx;

namespace {

struct TFormatFloatCase
{
    const char *Pattern;
    double Value;
    const char *Expected;
};

void PrintTo(const TFormatFloatCase &Case, std::ostream *Out)
{
    *Out << '"' << Case.Pattern << "\" " << Case.Value;
}

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

const TFormatFloatCase FormatFloatCases[] = {
    // empty pattern: general format
    { "", 1234.5, "1234.5" },
    { "", 0.1, "0.1" },
    { "", 1e20, "1E20" },
    // digit placeholders
    { "0", 0, "0" },
    { "0", 1234.4, "1234" },
    { "00000", 42, "00042" },
    { "0.000", 1.5, "1.500" },
    { "0.##", 1, "1" },
    { "0.##", 1.5, "1.5" },
    { "0.##", 0.999, "1" },
    { "#.##", 0, "" },
    { "#.##", 0.5, ".5" },
    { "#", 7, "7" },
    { "00-00", 1234, "12-34" },
    { "0-0", 12345, "1234-5" },
    // thousands
    { "#,##0.###", 1234567.891, "1,234,567.891" },
    { "#,##0.###", 1234.5, "1,234.5" },
    { "#,##0.###", 0, "0" },
    { "#,##0.###", -1234.5678, "-1,234.568" },
    { "#,##0", 999.5, "1,000" },
    { "#,##0", 999, "999" },
    { "0,", 1234567, "1,234,567" },
    { "#,##0.00", 1e15, "1,000,000,000,000,000.00" },
    // rounding: halves away from zero on the exact value of the double
    { "0", 0.5, "1" },
    { "0", -0.5, "-1" },
    { "0", 2.5, "3" },
    { "0", 1234.5, "1235" },
    { "0", -1234.5, "-1235" },
    { "0.00", 0.125, "0.13" },
    { "0.00", -0.125, "-0.13" },
    { "0.00", 1.005, "1.00" },
    { "0.00", 2.675, "2.67" },
    { "0.000000", 5e-7, "0.000000" },
    { "0.000000", 1.5e-6, "0.000002" },
    { "0.0", 9.96, "10.0" },
    // values that round to zero lose their sign or take the zero section
    { "#,##0.###", 0.0004, "0" },
    { "#,##0.###", -0.0004, "0" },
    { "0.00", -0.0, "0.00" },
    { "0.0;-0.0;'zero'", 0.01, "zero" },
    { "0.0;(0.0)", -0.01, "0.0" },
    // sections
    { "#,##0.00;(#,##0.00)", 1234.5, "1,234.50" },
    { "#,##0.00;(#,##0.00)", -1234.5, "(1,234.50)" },
    { "0.0;-0.0;'zero'", 0, "zero" },
    { "0.0;-0.0;'zero'", -3, "-3.0" },
    { "0.0;;'nil'", -2, "-2.0" },
    { "0.0;;'nil'", 0, "nil" },
    { "0.0;'neg'", 0, "0.0" },
    { "0.0;'a;b'", -1, "a;b" },
    { ";0.0", 1, "1" },
    // exponents
    { "0.00E+00", 12345, "1.23E+04" },
    { "0.00E+00", 0.00012345, "1.23E-04" },
    { "0.00E-00", 12345, "1.23E04" },
    { "0.00E-0", 0.00012345, "1.23E-4" },
    { "0.###e+0", 1500, "1.5e+3" },
    { "0.00E+00", 0, "0.00E+00" },
    { "0.00E+00", -12345, "-1.23E+04" },
    { "0.0E+00", 1e308, "1.0E+308" },
    { "0.0E+00", 9.96, "1.0E+01" },
    { "0.0E+0", 5e-324, "4.9E-324" },
    { "00.0E+0", 12345, "12.3E+3" },
    { "0E+0 'x'", 25, "3E+1 x" },
    // literals
    { "'Total: '0.0", 5, "Total: 5.0" },
    { "\"kg\" 0", 5, "kg 5" },
    { "0 \xC2\xB0""C", 21.4, "21 \xC2\xB0""C" },
    { "0%", 45, "45%" },
    { "0.0'.'", 2, "2.0." },
    { "0 'E+00'", 3, "3 E+00" },
    { "'unclosed 0", 3, "unclosed 0" },
    { "x", 3, "x" },
    { "%.4f", 3.14159, "%4f" },
    // big and small numbers
    { "#,##0", 1e308, "1E308" },
    { "#,##0", -1e308, "-1E308" },
    { "#,##0", 1e18, "1E18" },
    { "#,##0", 123456789012345678.0, "123,456,789,012,345,680" },
    { "0.00", 5e-324, "0.00" },
    { "0.00", std::numeric_limits<double>::max(), "1.79769313486232E308" },
    // special values
    { "0.00", Nan, "NAN" },
    { "0.00", Inf, "INF" },
    { "0.00", -Inf, "-INF" },
    { "", Nan, "NAN" },
};

class FormatFloatTable : public testing::TestWithParam<TFormatFloatCase>
{
};

TEST_P(FormatFloatTable, WritesThePattern)
{
    const TFormatFloatCase &c = GetParam();
    EXPECT_EQ(FormatFloat(QString::fromUtf8(c.Pattern), c.Value).toStdString(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Patterns, FormatFloatTable, testing::ValuesIn(FormatFloatCases));

} // namespace

TEST(FormatFloat, UsesTheSeparatorsOfTheSettings)
{
    TFormatSettings settings;
    settings.DecimalSeparator = QLatin1Char(',');
    settings.ThousandSeparator = QLatin1Char('.');
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.00"), 1234567.891, settings),
              QStringLiteral("1.234.567,89"));
    EXPECT_EQ(FormatFloat(QString(), 2.5, settings), QStringLiteral("2,5"));
    settings.ThousandSeparator = QChar();
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0"), 1234567, settings), QStringLiteral("1234567"));
}

TEST(FormatFloat, LongPatternsAreWrittenInFull)
{
    const QString manyIntegerPlaces(10000, QLatin1Char('#'));
    EXPECT_EQ(FormatFloat(manyIntegerPlaces, 1234), QStringLiteral("1234"));

    const QString manyZeros(10000, QLatin1Char('0'));
    const QString padded = FormatFloat(manyZeros, 1234);
    EXPECT_EQ(padded.size(), 10000);
    EXPECT_TRUE(padded.endsWith(QStringLiteral("01234")));

    const QString manyDecimals = QStringLiteral("0.") + manyZeros;
    const QString decimals = FormatFloat(manyDecimals, 1.5);
    EXPECT_EQ(decimals.size(), 10002);
    EXPECT_TRUE(decimals.startsWith(QStringLiteral("1.5000")));

    const QString grouped = QStringLiteral("#,") + manyZeros;
    EXPECT_EQ(FormatFloat(grouped, 1).size(), 10000 + 9999 / 3);

    const QString manyLiterals = QString(10000, QLatin1Char('x')) + QStringLiteral("0");
    EXPECT_EQ(FormatFloat(manyLiterals, 5).size(), 10001);
}
