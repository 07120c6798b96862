#include "FloatDecimal.h"
#include "FormatDateTime.h"
#include "FormatFloat.h"
#include "StrConvert.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace lx;

TEST(FormatSettings, DefaultsDoNotFollowTheMachineLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const TFormatSettings &settings = DefaultFormatSettings();
    EXPECT_EQ(settings.DecimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(settings.ThousandSeparator, QLatin1Char(','));
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.00"), 1234.5), QStringLiteral("1,234.50"));
    EXPECT_EQ(StrToFloat(QStringLiteral("1234.5")), 1234.5);
    EXPECT_EQ(FormatDateTime(QStringLiteral("dddd d mmmm"), EncodeDate(2024, 3, 5)),
              QStringLiteral("Tuesday 5 March"));
    QLocale::setDefault(saved);
}

TEST(FormatSettings, NamesAreComplete)
{
    const TFormatSettings settings;
    EXPECT_EQ(settings.ShortMonthNames[11], QStringLiteral("Dec"));
    EXPECT_EQ(settings.LongMonthNames[0], QStringLiteral("January"));
    EXPECT_EQ(settings.ShortDayNames[0], QStringLiteral("Sun"));
    EXPECT_EQ(settings.LongDayNames[6], QStringLiteral("Saturday"));
}

TEST(FloatDecimal, KeepsTheExactDigitsUpToThePrecision)
{
    TFloatRec rec = FloatToDecimal(0.1, 18, 100);
    EXPECT_EQ(rec.Digits, "100000000000000006"); // 0.1000000000000000055511...
    EXPECT_EQ(rec.Exponent, 0);

    rec = FloatToDecimal(-999.96, 18, 1);
    EXPECT_EQ(rec.Digits, "1");
    EXPECT_EQ(rec.Exponent, 4);
    EXPECT_TRUE(rec.Negative);

    rec = FloatToDecimal(-0.004, 18, 2);
    EXPECT_TRUE(rec.IsZero());
    EXPECT_TRUE(rec.Negative);

    rec = FloatToDecimal(5e-324, 18, 1000);
    EXPECT_EQ(rec.Digits, "494065645841246544");
    EXPECT_EQ(rec.Exponent, -323);

    rec = FloatToDecimal(9.5, 1, 1000);
    EXPECT_EQ(rec.Digits, "1");
    EXPECT_EQ(rec.Exponent, 2);
}
