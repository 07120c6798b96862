#include "Exception.h"
#include "Format.h"
#include "FormatDateTime.h"
#include "FormatFloat.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace lx;

namespace {

// Random text over Alphabet, at most MaxLength characters, from a fixed seed.
class TRandomText
{
public:
    explicit TRandomText(const char *Alphabet) : FAlphabet(QString::fromLatin1(Alphabet)) { }

    QString Next(int MaxLength)
    {
        std::uniform_int_distribution<int> length(0, MaxLength);
        std::uniform_int_distribution<int> pick(0, static_cast<int>(FAlphabet.size()) - 1);
        QString text;
        for (int n = length(FEngine); n > 0; --n)
            text += FAlphabet[pick(FEngine)];
        return text;
    }

private:
    QString FAlphabet;
    std::mt19937 FEngine{ 20240305 };
};

const double SampleValues[] = { 0.0, -0.0, 1.0, -1.5, 0.125, 1234567.891, -9.99e-7, 1e308,
                                -1e-308, 5e-324, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity() };

} // namespace

TEST(FormattingRobustness, AnyFloatPatternGivesBoundedText)
{
    TRandomText patterns("0#.,;Ee+-'\"x% ");
    for (int i = 0; i < 2000; ++i) {
        const QString pattern = patterns.Next(24);
        for (double value : SampleValues) {
            const QString text = FormatFloat(pattern, value);
            // Digits beyond the placeholders are at most the 19 integer digits of a fixed
            // value; grouping adds a third; the general format is short.
            EXPECT_LE(text.size(), pattern.size() + 40) << pattern.toStdString() << " " << value;
        }
    }
}

TEST(FormattingRobustness, AnyFormatStringWritesOrRaisesConvertError)
{
    TRandomText formats("%%%:.-*0123456789dDuxefgnmsp z");
    const std::vector<TVarRec> args{ 3, -2.5, "text", 'c', int64_t(-7), nullptr, 12 };
    for (int i = 0; i < 5000; ++i) {
        const QString fmt = formats.Next(12);
        try {
            const QString text = Format(fmt, args);
            EXPECT_LT(text.size(), 20000000);
        } catch (const EConvertError &) {
        }
    }
}

TEST(FormattingRobustness, AnyDateTimePatternGivesBoundedText)
{
    TRandomText patterns("dmyhnszatcAMP/:'\" x");
    const TDateTime value = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);
    for (int i = 0; i < 2000; ++i) {
        const QString pattern = patterns.Next(20);
        // The longest expansions are names and the nested patterns of the settings.
        EXPECT_LE(FormatDateTime(pattern, value).size(), 60 * (pattern.size() + 1))
                << pattern.toStdString();
    }
}
