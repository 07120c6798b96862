#include "EDivByZero.h"
#include "EInvalidOp.h"
#include "MathUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace lx;

namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct TRoundCase
{
    double Value;
    int64_t Round, Trunc, Floor, Ceil;
};

void PrintTo(const TRoundCase &Case, std::ostream *Out)
{
    *Out << Case.Value;
}

const TRoundCase RoundCases[] = {
    { 0.0, 0, 0, 0, 0 },
    { 0.5, 0, 0, 0, 1 },
    { 1.5, 2, 1, 1, 2 },
    { 2.5, 2, 2, 2, 3 },
    { 3.5, 4, 3, 3, 4 },
    { -0.5, 0, 0, -1, 0 },
    { -1.5, -2, -1, -2, -1 },
    { -2.5, -2, -2, -3, -2 },
    { 2.4999999999999996, 2, 2, 2, 3 },
    { 2.7, 3, 2, 2, 3 },
    { -2.7, -3, -2, -3, -2 },
    { 0.49999999999999994, 0, 0, 0, 1 },
    { 4503599627370497.0, 4503599627370497, 4503599627370497, 4503599627370497,
      4503599627370497 },
    { -9223372036854775808.0, INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN },
};

class RoundTable : public testing::TestWithParam<TRoundCase>
{
};

TEST_P(RoundTable, RoundsTruncatesFloorsAndCeils)
{
    const TRoundCase &c = GetParam();
    EXPECT_EQ(Round(c.Value), c.Round);
    EXPECT_EQ(Trunc(c.Value), c.Trunc);
    EXPECT_EQ(Floor(c.Value), c.Floor);
    EXPECT_EQ(Ceil(c.Value), c.Ceil);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundTable, testing::ValuesIn(RoundCases));

} // namespace

TEST(MathUtils, ConversionsWithoutAnIntegerResultRaise)
{
    for (double value : { Nan, Inf, -Inf, 9223372036854775808.0, -1e19, 1e300 }) {
        EXPECT_THROW(Round(value), EInvalidOp) << value;
        EXPECT_THROW(Trunc(value), EInvalidOp) << value;
        EXPECT_THROW(Floor(value), EInvalidOp) << value;
        EXPECT_THROW(Ceil(value), EInvalidOp) << value;
    }
    try {
        Round(Nan);
    } catch (const EInvalidOp &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid floating point operation"));
    }
}

TEST(MathUtils, IntegerAndFractionalParts)
{
    EXPECT_EQ(Int(-2.75), -2.0);
    EXPECT_EQ(Frac(-2.75), -0.75);
    EXPECT_EQ(Int(2.75), 2.0);
    EXPECT_EQ(Frac(2.75), 0.75);
    EXPECT_EQ(Int(1e300), 1e300);
    EXPECT_TRUE(std::isnan(Frac(Inf)));
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(1e300), 1e300);
    EXPECT_TRUE(std::isnan(RoundHalfEven(Nan)));
}

TEST(MathUtils, PowersAndLogarithms)
{
    EXPECT_EQ(Power(0.0, 0.0), 1.0);
    EXPECT_EQ(Power(Nan, 0.0), 1.0);
    EXPECT_EQ(Power(2.0, 10.0), 1024.0);
    EXPECT_DOUBLE_EQ(Power(9.0, 0.5), 3.0);
    EXPECT_TRUE(std::isnan(Power(-8.0, 1.0 / 3.0)));
    EXPECT_EQ(IntPower(2.0, -2), 0.25);
    EXPECT_EQ(IntPower(-3.0, 3), -27.0);
    EXPECT_EQ(IntPower(5.0, 0), 1.0);
    EXPECT_EQ(IntPower(2.0, INT_MIN), 0.0);
    EXPECT_DOUBLE_EQ(Log10(1000.0), 3.0);
    EXPECT_DOUBLE_EQ(LogN(2.0, 8.0), 3.0);
    EXPECT_DOUBLE_EQ(Log2(1024.0), 10.0);
    EXPECT_EQ(Log10(0.0), -Inf);
    EXPECT_TRUE(std::isnan(Log10(-1.0)));
}

TEST(MathUtils, RoundToADecimalPosition)
{
    EXPECT_EQ(RoundTo(2.5, 0), 2.0);
    EXPECT_EQ(SimpleRoundTo(2.5, 0), 3.0);
    EXPECT_EQ(SimpleRoundTo(-2.5, 0), -3.0);
    EXPECT_EQ(RoundTo(1250.0, 2), 1200.0);
    EXPECT_EQ(SimpleRoundTo(1250.0, 2), 1300.0);
    EXPECT_EQ(RoundTo(1234.5, 1), 1230.0);
    EXPECT_DOUBLE_EQ(RoundTo(1.2345, -2), 1.23);
    EXPECT_DOUBLE_EQ(SimpleRoundTo(1.2375), 1.24);
    EXPECT_DOUBLE_EQ(SimpleRoundTo(-1.2375), -1.24);
    EXPECT_EQ(RoundTo(1e300, -2), 1e300);
    EXPECT_EQ(SimpleRoundTo(1.5, 99), 1.5);
    EXPECT_TRUE(std::isnan(RoundTo(Nan, -2)));
}

TEST(MathUtils, ClassificationAndSign)
{
    EXPECT_TRUE(IsNan(Nan));
    EXPECT_FALSE(IsNan(Inf));
    EXPECT_TRUE(IsInfinite(-Inf));
    EXPECT_FALSE(IsInfinite(1e308));
    EXPECT_EQ(Sign(-3.5), -1);
    EXPECT_EQ(Sign(0.0), 0);
    EXPECT_EQ(Sign(-0.0), 0);
    EXPECT_EQ(Sign(2.0), 1);
    EXPECT_EQ(Sign(Nan), 0);
    EXPECT_EQ(Sign(int64_t(-5)), -1);
    EXPECT_EQ(Sign(int64_t(0)), 0);
}

TEST(MathUtils, MinMaxAndRanges)
{
    EXPECT_EQ(Min(3, -2), -2);
    EXPECT_EQ(Max(3, -2), 3);
    EXPECT_EQ(Min(int64_t(1) << 40, int64_t(5)), 5);
    EXPECT_EQ(Max(1.5, 2.5), 2.5);
    EXPECT_EQ(Min(1.5, 2.5), 1.5);
    EXPECT_EQ(EnsureRange(5, 0, 3), 3);
    EXPECT_EQ(EnsureRange(-5, 0, 3), 0);
    EXPECT_EQ(EnsureRange(2, 0, 3), 2);
    EXPECT_EQ(EnsureRange(-1.0, 0.0, 1.0), 0.0);
    EXPECT_EQ(EnsureRange(int64_t(9), int64_t(0), int64_t(4)), 4);
    EXPECT_TRUE(InRange(3, 1, 3));
    EXPECT_FALSE(InRange(4, 1, 3));
    EXPECT_TRUE(InRange(1.0, 1.0, 3.0));
    EXPECT_FALSE(InRange(Nan, 1.0, 3.0));
    EXPECT_TRUE(InRange(int64_t(2), int64_t(1), int64_t(3)));
}

TEST(MathUtils, SameValueAllowsARelativeEpsilon)
{
    EXPECT_TRUE(SameValue(1.0, 1.0 + 1e-13));
    EXPECT_FALSE(SameValue(1.0, 1.0001));
    EXPECT_TRUE(SameValue(1.0, 1.0001, 0.001));
    EXPECT_TRUE(SameValue(1e20, 1e20 * (1 + 1e-13)));
    EXPECT_FALSE(SameValue(1e20, 1e20 * (1 + 1e-11)));
    EXPECT_TRUE(SameValue(0.0, 1e-13));
    EXPECT_TRUE(SameValue(Inf, Inf));
    EXPECT_FALSE(SameValue(Inf, -Inf));
    EXPECT_FALSE(SameValue(Nan, Nan));
}

TEST(MathUtils, IntegerDivisionCutsTowardZero)
{
    EXPECT_EQ(Div(-7, 2), -3);
    EXPECT_EQ(Mod(-7, 2), -1);
    EXPECT_EQ(Mod(7, -2), 1);
    EXPECT_EQ(Div(INT64_MIN, -1), INT64_MIN);
    EXPECT_EQ(Mod(INT64_MIN, -1), 0);
    int64_t q = 0, r = 0;
    DivMod(17, 5, q, r);
    EXPECT_EQ(q, 3);
    EXPECT_EQ(r, 2);
    EXPECT_THROW(Div(1, 0), EDivByZero);
    EXPECT_THROW(Mod(1, 0), EDivByZero);
}
