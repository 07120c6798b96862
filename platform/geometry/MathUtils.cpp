#include "MathUtils.h"

#include "EDivByZero.h"
#include "EInvalidOp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lx {

namespace {

// 2^63 is exactly representable; every double below it converts to int64_t without overflow.
constexpr double TwoPow63 = 9223372036854775808.0;

int64_t ToInt64Checked(double Integral)
{
    // Written so that NaN fails the test.
    if (!(Integral < TwoPow63 && Integral >= -TwoPow63))
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
    return static_cast<int64_t>(Integral);
}

// Classic resolution of SameValue for doubles.
constexpr double DoubleResolution = 1e-12;

void CheckDivisor(int64_t Divisor)
{
    if (Divisor == 0)
        throw EDivByZero(QStringLiteral("Division by zero"));
}

double PowerOfTen(int Digits)
{
    return IntPower(10.0, Digits);
}

} // namespace

double RoundHalfEven(double Value)
{
    if (!std::isfinite(Value))
        return Value;
    const double lower = std::floor(Value);
    const double diff = Value - lower; // exact for every finite double
    if (diff > 0.5)
        return lower + 1.0;
    if (diff < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

int64_t Round(double Value)
{
    return ToInt64Checked(RoundHalfEven(Value));
}

int64_t Trunc(double Value)
{
    return ToInt64Checked(std::trunc(Value));
}

int64_t Ceil(double Value)
{
    return ToInt64Checked(std::ceil(Value));
}

int64_t Floor(double Value)
{
    return ToInt64Checked(std::floor(Value));
}

double Int(double Value)
{
    return std::trunc(Value);
}

double Frac(double Value)
{
    return Value - std::trunc(Value);
}

bool IsNan(double Value)
{
    return std::isnan(Value);
}

bool IsInfinite(double Value)
{
    return std::isinf(Value);
}

int Sign(double Value)
{
    return Value > 0 ? 1 : (Value < 0 ? -1 : 0);
}

int Sign(int64_t Value)
{
    return Value > 0 ? 1 : (Value < 0 ? -1 : 0);
}

int Min(int A, int B)
{
    return A < B ? A : B;
}

int64_t Min(int64_t A, int64_t B)
{
    return A < B ? A : B;
}

double Min(double A, double B)
{
    return A < B ? A : B;
}

int Max(int A, int B)
{
    return A > B ? A : B;
}

int64_t Max(int64_t A, int64_t B)
{
    return A > B ? A : B;
}

double Max(double A, double B)
{
    return A > B ? A : B;
}

namespace {

template<class T>
T Limited(T Value, T Min, T Max)
{
    if (Value < Min)
        Value = Min;
    if (Value > Max)
        Value = Max;
    return Value;
}

} // namespace

int EnsureRange(int Value, int Min, int Max)
{
    return Limited(Value, Min, Max);
}

int64_t EnsureRange(int64_t Value, int64_t Min, int64_t Max)
{
    return Limited(Value, Min, Max);
}

double EnsureRange(double Value, double Min, double Max)
{
    return Limited(Value, Min, Max);
}

bool InRange(int Value, int Min, int Max)
{
    return Value >= Min && Value <= Max;
}

bool InRange(int64_t Value, int64_t Min, int64_t Max)
{
    return Value >= Min && Value <= Max;
}

bool InRange(double Value, double Min, double Max)
{
    return Value >= Min && Value <= Max;
}

bool SameValue(double A, double B, double Epsilon)
{
    if (A == B)
        return true;
    // An infinite magnitude would make the relative epsilon infinite too.
    if (!std::isfinite(A) || !std::isfinite(B))
        return false;
    if (Epsilon == 0.0)
        Epsilon = std::max(std::min(std::fabs(A), std::fabs(B)) * DoubleResolution,
                           DoubleResolution);
    return std::fabs(A - B) <= Epsilon;
}

double Power(double Base, double Exponent)
{
    if (Exponent == 0.0)
        return 1.0;
    return std::pow(Base, Exponent);
}

double IntPower(double Base, int Exponent)
{
    // Work on the magnitude as int64 so that INT_MIN does not overflow when negated.
    int64_t remaining = Exponent < 0 ? -static_cast<int64_t>(Exponent) : Exponent;
    double result = 1.0;
    double factor = Base;
    while (remaining > 0) {
        if (remaining & 1)
            result *= factor;
        factor *= factor;
        remaining >>= 1;
    }
    return Exponent < 0 ? 1.0 / result : result;
}

double Log10(double X)
{
    return std::log10(X);
}

double Log2(double X)
{
    return std::log2(X);
}

double LogN(double Base, double X)
{
    return std::log(X) / std::log(Base);
}

namespace {

// Value rounded to a multiple of 10^Digits, RoundScaled rounding Value / 10^Digits to an integer.
template<class RoundScaledFn>
double RoundToMultiple(double Value, int Digits, RoundScaledFn RoundScaled)
{
    if (!std::isfinite(Value) || Digits < -37 || Digits > 37)
        return Value;
    const double factor = PowerOfTen(Digits);
    const double scaled = Value / factor;
    if (std::fabs(scaled) >= TwoPow63)
        return Value;
    return RoundScaled(scaled) * factor;
}

} // namespace

double RoundTo(double Value, int Digits)
{
    return RoundToMultiple(Value, Digits, RoundHalfEven);
}

// The sign of Value, not of the quotient, picks the direction: a quotient that underflowed to
// -0 rounds as the negative value it came from, and -0 itself comes back as +0.
double SimpleRoundTo(double Value, int Digits)
{
    return RoundToMultiple(Value, Digits, [Value](double Scaled) {
        return Value < 0 ? std::trunc(Scaled - 0.5) : std::trunc(Scaled + 0.5);
    });
}

int64_t Div(int64_t Dividend, int64_t Divisor)
{
    CheckDivisor(Divisor);
    if (Divisor == -1)
        return Dividend == std::numeric_limits<int64_t>::min() ? Dividend : -Dividend;
    return Dividend / Divisor; // C++ division already truncates toward zero
}

int64_t Mod(int64_t Dividend, int64_t Divisor)
{
    CheckDivisor(Divisor);
    if (Divisor == -1)
        return 0;
    return Dividend % Divisor; // C++ remainder already has the dividend's sign
}

void DivMod(int64_t Dividend, int64_t Divisor, int64_t &Result, int64_t &Remainder)
{
    Result = Div(Dividend, Divisor);
    Remainder = Mod(Dividend, Divisor);
}

} // namespace lx
