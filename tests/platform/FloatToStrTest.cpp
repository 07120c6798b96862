#include "FloatToStr.h"

#include <gtest/gtest.h>

#include <limits>

using namespace lx;

namespace {

struct TFloatToStrCase
{
    double Value;
    TFloatFormat Format;
    int Precision;
    int Digits;
    const char *Expected;
};

void PrintTo(const TFloatToStrCase &Case, std::ostream *Out)
{
    *Out << Case.Value << " format " << Case.Format << " " << Case.Precision << "/" << Case.Digits;
}

const TFloatToStrCase FloatToStrCases[] = {
    // general: fixed while the integer digits fit and the value is at least 0.0001
    { 0, ffGeneral, 15, 0, "0" },
    { 1234.5, ffGeneral, 15, 0, "1234.5" },
    { -1234.5, ffGeneral, 15, 0, "-1234.5" },
    { 1.0 / 3.0, ffGeneral, 15, 0, "0.333333333333333" },
    { 2.0 / 3.0, ffGeneral, 15, 0, "0.666666666666667" },
    { 0.1 + 0.2, ffGeneral, 15, 0, "0.3" },
    { 0.0001, ffGeneral, 15, 0, "0.0001" },
    { 0.00001, ffGeneral, 15, 0, "1E-5" },
    { 123456789012345.0, ffGeneral, 15, 0, "123456789012345" },
    { 1e15, ffGeneral, 15, 0, "1E15" },
    { 1.5e20, ffGeneral, 15, 0, "1.5E20" },
    { -1e-300, ffGeneral, 15, 0, "-1E-300" },
    { 1.5e20, ffGeneral, 15, 3, "1.5E020" },
    { 12345.678, ffGeneral, 4, 0, "1.235E4" },
    { 1234.5678, ffGeneral, 4, 0, "1235" },
    { 9.9999, ffGeneral, 3, 0, "10" },
    // exponent: Precision digits in all, the exponent always signed
    { 1234.5678, ffExponent, 4, 2, "1.235E+03" },
    { -0.00012, ffExponent, 3, 0, "-1.20E-4" },
    { 0, ffExponent, 3, 3, "0.00E+000" },
    { 5, ffExponent, 1, 1, "5E+0" },
    // fixed, number, currency
    { 1234.5678, ffFixed, 15, 2, "1234.57" },
    { 1234.5678, ffFixed, 15, 0, "1235" },
    { 2.5, ffFixed, 15, 0, "3" },
    { -0.001, ffFixed, 15, 2, "0.00" },
    { 0.5, ffFixed, 15, 3, "0.500" },
    { 1234.5678, ffFixed, 4, 2, "1235.00" },
    { 1e20, ffFixed, 15, 2, "1.00000000000000E+20" },
    { 1234.5678, ffNumber, 15, 2, "1,234.57" },
    { -1234567.0, ffNumber, 15, 0, "-1,234,567" },
    { 999.999, ffNumber, 15, 2, "1,000.00" },
    { 1234.5678, ffCurrency, 15, 2, "$1,234.57" },
    { -1234.5678, ffCurrency, 15, 2, "($1,234.57)" },
    { -0.001, ffCurrency, 15, 2, "$0.00" },
    // out-of-range arguments are clamped
    { 1.5, ffFixed, 15, 99, "1.500000000000000000" },
    { 1234.5, ffGeneral, 0, 0, "1E3" },
    { 1234.5, ffGeneral, 99, 0, "1234.5" },
    // special values
    { std::numeric_limits<double>::quiet_NaN(), ffFixed, 15, 2, "NAN" },
    { std::numeric_limits<double>::infinity(), ffGeneral, 15, 0, "INF" },
    { -std::numeric_limits<double>::infinity(), ffNumber, 15, 2, "-INF" },
};

class FloatToStrTable : public testing::TestWithParam<TFloatToStrCase>
{
};

TEST_P(FloatToStrTable, WritesTheFormat)
{
    const TFloatToStrCase &c = GetParam();
    EXPECT_EQ(FloatToStrF(c.Value, c.Format, c.Precision, c.Digits).toStdString(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, FloatToStrTable, testing::ValuesIn(FloatToStrCases));

} // namespace

TEST(FloatToStr, IsTheGeneralFormatWithFifteenDigits)
{
    EXPECT_EQ(FloatToStr(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(FloatToStr(1e100), QStringLiteral("1E100"));
    EXPECT_EQ(FloatToStr(-2.5), QStringLiteral("-2.5"));
    TFormatSettings settings;
    settings.DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(FloatToStr(-2.5, settings), QStringLiteral("-2,5"));
    EXPECT_EQ(FloatToStr(1.5e-7, settings), QStringLiteral("1,5E-7"));
}

TEST(FloatToStr, CurrencyFollowsThePlacementOfTheSettings)
{
    struct TPlacement
    {
        int Positive;
        int Negative;
        const char *PositiveText;
        const char *NegativeText;
    };
    const TPlacement placements[] = {
        { 0, 0, "$1.50", "($1.50)" },  { 1, 1, "1.50$", "-$1.50" },
        { 2, 5, "$ 1.50", "-1.50$" },  { 3, 8, "1.50 $", "-1.50 $" },
        { 0, 15, "$1.50", "(1.50 $)" }, { 0, 3, "$1.50", "$1.50-" },
    };
    TFormatSettings settings;
    for (const TPlacement &p : placements) {
        settings.CurrencyFormat = p.Positive;
        settings.NegCurrFormat = p.Negative;
        EXPECT_EQ(FloatToStrF(1.5, ffCurrency, 15, 2, settings).toStdString(), p.PositiveText);
        EXPECT_EQ(FloatToStrF(-1.5, ffCurrency, 15, 2, settings).toStdString(), p.NegativeText);
    }
}
