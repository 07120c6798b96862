#include "FloatDecimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lx {

namespace {

// Number of significant decimal digits in the exact expansion of the finite, non-zero
// Magnitude whose decimal exponent (of the first digit, d.ddd x 10^X) is DecimalExponent.
// A double is M x 2^E with M odd; for E < 0 its expansion ends exactly -E places after the
// decimal point, for E >= 0 it is an integer.
int ExactDigitCount(double Magnitude, int DecimalExponent)
{
    int binaryExponent = 0;
    const double mantissa = std::frexp(Magnitude, &binaryExponent); // Magnitude = m x 2^e
    auto bits = static_cast<long long>(std::ldexp(mantissa, 53));
    binaryExponent -= 53;
    while ((bits & 1) == 0) {
        bits >>= 1;
        ++binaryExponent;
    }
    const int fractionDigits = binaryExponent < 0 ? -binaryExponent : 0;
    return std::max(1, DecimalExponent + 1 + fractionDigits);
}

// The exponent of to_chars' scientific text [First, Last) ("1.5e-07" gives -7).
int ScientificExponent(const char *First, const char *Last)
{
    const char *e = std::find(First, Last, 'e');
    if (e == Last)
        return 0;
    const char *digits = e + 1;
    if (digits != Last && *digits == '+')
        ++digits;
    int exponent = 0;
    std::from_chars(digits, Last, exponent);
    return exponent;
}

// All significant digits of |Value| (finite, non-zero), without rounding.
TFloatRec ExactDigits(double Value)
{
    const double magnitude = std::fabs(Value);
    // The longest expansion (the smallest denormal) has 751 significant digits.
    char buffer[1100];
    auto probe = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                               std::chars_format::scientific, 0);
    const int decimalExponent = ScientificExponent(buffer, probe.ptr);
    const int count = ExactDigitCount(magnitude, decimalExponent);
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, count - 1);
    TFloatRec rec;
    rec.Digits.reserve(count);
    const char *p = buffer;
    for (; p != written.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            rec.Digits.push_back(*p);
    }
    // The probe may have rounded up to the next power of ten (one digit too many, a trailing
    // zero); the full expansion is exact, so its exponent is the true one.
    rec.Exponent = ScientificExponent(buffer, written.ptr) + 1;
    return rec;
}

void TrimTrailingZeros(TFloatRec &Rec)
{
    const auto last = Rec.Digits.find_last_not_of('0');
    if (last == std::string::npos) {
        Rec.Digits.clear();
        Rec.Exponent = 0;
        return;
    }
    Rec.Digits.resize(last + 1);
}

// Keeps the first Count digits, rounding half away from zero on the digit after them.
void RoundToDigitCount(TFloatRec &Rec, int Count)
{
    if (Count >= static_cast<int>(Rec.Digits.size()))
        return;
    if (Count < 0) {
        Rec.Digits.clear();
        return;
    }
    const bool roundUp = Rec.Digits[Count] >= '5';
    Rec.Digits.resize(Count);
    if (!roundUp)
        return;
    int i = Count - 1;
    while (i >= 0 && Rec.Digits[i] == '9') {
        Rec.Digits[i] = '0';
        --i;
    }
    if (i >= 0) {
        ++Rec.Digits[i];
    } else {
        // All nines (or no digit kept at all): the carry makes a new leading 1.
        Rec.Digits.insert(Rec.Digits.begin(), '1');
        ++Rec.Exponent;
    }
}

} // namespace

TFloatRec FloatToDecimal(double Value, int Precision, int Decimals)
{
    TFloatRec rec;
    if (!std::isfinite(Value))
        return rec;
    if (Value == 0.0) {
        rec.Negative = std::signbit(Value);
        return rec;
    }
    rec = ExactDigits(Value);
    rec.Negative = Value < 0;
    const int precision = std::clamp(Precision, 1, MaxFloatPrecision);
    // Exponent is within about +-330, so the clamp keeps the sum far from overflow.
    const int decimals = std::clamp(Decimals, -1000, 1000);
    RoundToDigitCount(rec, std::min(precision, rec.Exponent + decimals));
    TrimTrailingZeros(rec);
    return rec;
}

} // namespace lx
