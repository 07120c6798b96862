#include "Exception.h"
#include "StrConvert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using namespace lx;

namespace {

struct TIntCase
{
    const char *Text;
    std::optional<int> Expected;
};

void PrintTo(const TIntCase &Case, std::ostream *Out)
{
    *Out << '"' << Case.Text << '"';
}

const TIntCase IntCases[] = {
    { "0", 0 },
    { "42", 42 },
    { "-42", -42 },
    { "+7", 7 },
    { "  12", 12 },
    { "007", 7 },
    { "$FF", 255 },
    { "$ff", 255 },
    { "-$10", -16 },
    { "$FFFFFFFF", -1 },
    { "0x10", 16 },
    { "0X1f", 31 },
    { "2147483647", 2147483647 },
    { "-2147483648", std::numeric_limits<int>::min() },
    { "2147483648", std::nullopt },
    { "-2147483649", std::nullopt },
    { "99999999999999999999999", std::nullopt },
    { "$100000000", std::nullopt },
    { "", std::nullopt },
    { " ", std::nullopt },
    { "abc", std::nullopt },
    { "12a", std::nullopt },
    { "12 ", std::nullopt },
    { "1 2", std::nullopt },
    { "$", std::nullopt },
    { "-", std::nullopt },
    { "1.5", std::nullopt },
    { "1e3", std::nullopt },
    { "--1", std::nullopt },
};

class StrToIntTable : public testing::TestWithParam<TIntCase>
{
};

TEST_P(StrToIntTable, ReadsDecimalAndHexadecimal)
{
    const TIntCase &c = GetParam();
    const QString text = QString::fromUtf8(c.Text);
    int value = 12345;
    EXPECT_EQ(TryStrToInt(text, value), c.Expected.has_value());
    if (c.Expected) {
        EXPECT_EQ(value, *c.Expected);
        EXPECT_EQ(StrToInt(text), *c.Expected);
        EXPECT_EQ(StrToIntDef(text, -99), *c.Expected);
    } else {
        EXPECT_EQ(value, 12345); // untouched
        EXPECT_THROW(StrToInt(text), EConvertError);
        EXPECT_EQ(StrToIntDef(text, -99), -99);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntTable, testing::ValuesIn(IntCases));

struct TFloatCase
{
    const char *Text;
    std::optional<double> Expected;
};

void PrintTo(const TFloatCase &Case, std::ostream *Out)
{
    *Out << '"' << Case.Text << '"';
}

const TFloatCase FloatCases[] = {
    { "1.5", 1.5 },
    { "-2.5e3", -2500.0 },
    { "2.5E-3", 0.0025 },
    { "1e+2", 100.0 },
    { " 3 ", 3.0 },
    { ".5", 0.5 },
    { "5.", 5.0 },
    { "+0.25", 0.25 },
    { "0.1", 0.1 },
    { "1e308", 1e308 },
    { "1e-400", 0.0 },
    { "0001.5000", 1.5 },
    { "1e309", std::nullopt },
    { "-1e309", std::nullopt },
    { "1,5", std::nullopt },
    { "1,000.5", std::nullopt },
    { "abc", std::nullopt },
    { "", std::nullopt },
    { ".", std::nullopt },
    { "1e", std::nullopt },
    { "1e+", std::nullopt },
    { "e5", std::nullopt },
    { "1.2.3", std::nullopt },
    { "NAN", std::nullopt },
    { "INF", std::nullopt },
    { "0x10", std::nullopt },
    { "1.5x", std::nullopt },
};

class StrToFloatTable : public testing::TestWithParam<TFloatCase>
{
};

TEST_P(StrToFloatTable, ReadsDecimalText)
{
    const TFloatCase &c = GetParam();
    const QString text = QString::fromUtf8(c.Text);
    double value = 12345;
    EXPECT_EQ(TryStrToFloat(text, value), c.Expected.has_value());
    if (c.Expected) {
        EXPECT_EQ(value, *c.Expected);
        EXPECT_EQ(StrToFloat(text), *c.Expected);
        EXPECT_EQ(StrToFloatDef(text, -99), *c.Expected);
    } else {
        EXPECT_EQ(value, 12345.0); // untouched
        EXPECT_THROW(StrToFloat(text), EConvertError);
        EXPECT_EQ(StrToFloatDef(text, -99), -99.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToFloatTable, testing::ValuesIn(FloatCases));

template<class F>
QString MessageOf(F Call)
{
    try {
        Call();
    } catch (const EConvertError &e) {
        return e.Message();
    }
    return QString();
}

} // namespace

TEST(StrConvert, ErrorMessagesQuoteTheText)
{
    EXPECT_EQ(MessageOf([] { StrToInt(QStringLiteral("abc")); }),
              QStringLiteral("'abc' is not a valid integer value"));
    EXPECT_EQ(MessageOf([] { StrToInt64(QStringLiteral("1x")); }),
              QStringLiteral("'1x' is not a valid integer value"));
    EXPECT_EQ(MessageOf([] { StrToFloat(QStringLiteral("abc")); }),
              QStringLiteral("'abc' is not a valid floating point value"));
}

TEST(StrConvert, FloatsUseTheDecimalSeparatorOfTheSettings)
{
    TFormatSettings settings;
    settings.DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(StrToFloat(QStringLiteral("1,5"), settings), 1.5);
    double value = 0;
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("1.5"), value, settings));
    EXPECT_EQ(StrToFloatDef(QStringLiteral("1.5"), 7.0, settings), 7.0);
    EXPECT_THROW(StrToFloat(QStringLiteral("1.5"), settings), EConvertError);
}

TEST(StrConvert, SixtyFourBitIntegers)
{
    EXPECT_EQ(StrToInt64(QStringLiteral("-9223372036854775808")),
              std::numeric_limits<int64_t>::min());
    EXPECT_EQ(StrToInt64(QStringLiteral("$FFFFFFFFFFFFFFFF")), -1);
    EXPECT_EQ(StrToInt64(QStringLiteral("4294967296")), 4294967296LL);
    EXPECT_EQ(StrToInt64Def(QStringLiteral("9223372036854775808"), 5), 5);
    EXPECT_EQ(IntToStr(-42), QStringLiteral("-42"));
    EXPECT_EQ(IntToHex(255, 4), QStringLiteral("00FF"));
    EXPECT_EQ(IntToHex(-1, 2), QStringLiteral("FFFFFFFFFFFFFFFF"));
}
