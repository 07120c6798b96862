#include "Exception.h"
#include "Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace lx;

namespace {

struct TFormatCase
{
    const char *Fmt;
    std::vector<TVarRec> Args;
    const char *Expected;
};

void PrintTo(const TFormatCase &Case, std::ostream *Out)
{
    *Out << '"' << Case.Fmt << '"';
}

const TFormatCase FormatCases[] = {
    // integers
    { "%d", { 42 }, "42" },
    { "%D", { 42 }, "42" },
    { "%5d|", { 42 }, "   42|" },
    { "%-5d|", { 42 }, "42   |" },
    { "%.4d", { -42 }, "-0042" },
    { "%d", { std::numeric_limits<int64_t>::min() }, "-9223372036854775808" },
    { "%d", { std::numeric_limits<uint64_t>::max() }, "18446744073709551615" },
    { "%u", { -1 }, "4294967295" },
    { "%u", { int64_t(-1) }, "18446744073709551615" },
    { "%x", { 255 }, "FF" },
    { "%.4x", { 255 }, "00FF" },
    { "%x", { -1 }, "FFFFFFFF" },
    { "%x", { int64_t(-1) }, "FFFFFFFFFFFFFFFF" },
    // floats
    { "%e", { 1234.5 }, "1.23450000000000E+003" },
    { "%.3e", { 1234.5 }, "1.23E+003" },
    { "%e", { -0.00125 }, "-1.25000000000000E-003" },
    { "%f", { 3.14159 }, "3.14" },
    { "%.4f", { 3.14159 }, "3.1416" },
    { "%.0f", { 2.5 }, "3" },
    { "%.2f", { -0.001 }, "0.00" },
    { "%10.3f|", { -3.14159 }, "    -3.142|" },
    { "%.0f", { 1e17 }, "100000000000000000" },
    { "%g", { 1234.5 }, "1234.5" },
    { "%g", { 1e20 }, "1E20" },
    { "%.3g", { 1234.5 }, "1.23E3" },
    { "%n", { 1234567.891 }, "1,234,567.89" },
    { "%.0n", { 1234567.891 }, "1,234,568" },
    { "%m", { 1234.5 }, "$1,234.50" },
    { "%m", { -1234.5 }, "($1,234.50)" },
    { "%f", { std::numeric_limits<double>::quiet_NaN() }, "NAN" },
    { "%.2f %%", { 25.0 }, "25.00 %" },
    { "%.2f", { 1.0f }, "1.00" },
    // strings and characters
    { "%s", { "abc" }, "abc" },
    { "%s", { QString::fromUtf8("\xC3\xA4\xC3\xB6") }, "\xC3\xA4\xC3\xB6" },
    { "%.2s", { "abc" }, "ab" },
    { "%5s|", { "abc" }, "  abc|" },
    { "%-5s|", { "abc" }, "abc  |" },
    { "%s", { QChar(u'x') }, "x" },
    { "%s", { 'y' }, "y" },
    { "[%s]", { "" }, "[]" },
    // pointers
    { "%p", { nullptr }, "0000000000000000" },
    // indexes and "*"
    { "%1:s %0:s", { "a", "b" }, "b a" },
    { "%1:s %s", { "a", "b", "c" }, "b c" },
    { "%0:s%0:s", { "ab" }, "abab" },
    { "%0:-4d|", { 7 }, "7   |" },
    { "%*d", { 5, 42 }, "   42" },
    { "%-*d|", { 4, 7 }, "7   |" },
    { "%*d|", { -4, 7 }, "7   |" },
    { "%.*f", { 1, 2.25 }, "2.3" },
    { "%*.*f", { 8, 3, 3.14159 }, "   3.142" },
    // plain text
    { "100%% sure", {}, "100% sure" },
    { "no specifiers", { 1 }, "no specifiers" },
    { "", {}, "" },
};

class FormatTable : public testing::TestWithParam<TFormatCase>
{
};

TEST_P(FormatTable, WritesTheArguments)
{
    const TFormatCase &c = GetParam();
    EXPECT_EQ(Format(QString::fromUtf8(c.Fmt), c.Args).toStdString(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Specifiers, FormatTable, testing::ValuesIn(FormatCases));

struct TBadFormatCase
{
    const char *Fmt;
    std::vector<TVarRec> Args;
    const char *Message;
};

void PrintTo(const TBadFormatCase &Case, std::ostream *Out)
{
    *Out << '"' << Case.Fmt << '"';
}

const TBadFormatCase BadFormatCases[] = {
    { "%d", { 1.5 }, "Format '%d' invalid or incompatible with argument" },
    { "%x", { "a" }, "Format '%x' invalid or incompatible with argument" },
    { "%f", { 1 }, "Format '%f' invalid or incompatible with argument" },
    { "%s", { 5 }, "Format '%s' invalid or incompatible with argument" },
    { "%s", { true }, "Format '%s' invalid or incompatible with argument" },
    { "%p", { 5 }, "Format '%p' invalid or incompatible with argument" },
    { "a %q", { 5 }, "Format 'a %q' invalid or incompatible with argument" },
    { "50%", {}, "Format '50%' invalid or incompatible with argument" },
    { "%5", { 1 }, "Format '%5' invalid or incompatible with argument" },
    { "%*d", { "x", 1 }, "Format '%*d' invalid or incompatible with argument" },
    { "%99999999d", { 1 }, "Format '%99999999d' invalid or incompatible with argument" },
    { "%*d", { 99999999, 1 }, "Format '%*d' invalid or incompatible with argument" },
    { "%5-d", { 1 }, "Format '%5-d' invalid or incompatible with argument" },
    { "%d", {}, "No argument for format '%d'" },
    { "%d %d", { 1 }, "No argument for format '%d %d'" },
    { "%3:d", { 1 }, "No argument for format '%3:d'" },
    { "%*d", {}, "No argument for format '%*d'" },
};

class BadFormatTable : public testing::TestWithParam<TBadFormatCase>
{
};

TEST_P(BadFormatTable, RaisesConvertError)
{
    const TBadFormatCase &c = GetParam();
    try {
        Format(QString::fromUtf8(c.Fmt), c.Args);
        ADD_FAILURE() << "no exception";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message().toStdString(), c.Message);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, BadFormatTable, testing::ValuesIn(BadFormatCases));

} // namespace

TEST(Format, TakesArgumentsDirectlyAndUsesTheSettings)
{
    EXPECT_EQ(Format(QStringLiteral("%s=%d (%.1f)"), "x", 3, 0.25), QStringLiteral("x=3 (0.3)"));
    EXPECT_EQ(Format(QStringLiteral("plain")), QStringLiteral("plain"));

    TFormatSettings settings;
    settings.DecimalSeparator = QLatin1Char(',');
    settings.ThousandSeparator = QLatin1Char(' ');
    settings.CurrencyString = QStringLiteral("EUR");
    settings.CurrencyFormat = 3;
    EXPECT_EQ(Format(QStringLiteral("%n|%m|%f"), { 1234.5, 2.0, 0.5 }, settings),
              QStringLiteral("1 234,50|2,00 EUR|0,50"));
}

TEST(Format, WritesAPointerInHexadecimal)
{
    int object = 0;
    const QString text = Format(QStringLiteral("%p"), { static_cast<const void *>(&object) });
    EXPECT_EQ(text.size(), 16);
    bool ok = false;
    EXPECT_EQ(text.toULongLong(&ok, 16), reinterpret_cast<std::uintptr_t>(&object));
    EXPECT_TRUE(ok);
}
