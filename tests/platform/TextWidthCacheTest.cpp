#include "TCanvas.h"
#include "TTextWidthCache.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

using namespace lx;

namespace {

QFont SizedFont(double Points, bool Bold = false)
{
    QFont font;
    font.setPointSizeF(Points);
    font.setBold(Bold);
    return font;
}

TEST(TextWidthCacheTest, WidthsAreTheFontsAdvances)
{
    QImage image(10, 10, QImage::Format_RGB32);
    const QFont font = SizedFont(11);
    const QFontMetrics metrics(font, &image);
    auto widths = TTextWidthCache::For(font, &image);
    for (const QString &text : {QString(), QStringLiteral("0"), QStringLiteral("-1.953"), QStringLiteral("Wide text W")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(TTextWidthCache::Width(*widths, metrics, text), metrics.horizontalAdvance(text));
        EXPECT_EQ(TTextWidthCache::Width(*widths, metrics, text), metrics.horizontalAdvance(text));
    }
}

TEST(TextWidthCacheTest, OneTablePerFontAndResolution)
{
    QImage screen(10, 10, QImage::Format_RGB32);
    QImage print(10, 10, QImage::Format_RGB32);
    print.setDotsPerMeterX(23622); // 600 dpi
    print.setDotsPerMeterY(23622);
    const auto table = TTextWidthCache::For(SizedFont(9), &screen);
    EXPECT_EQ(TTextWidthCache::For(SizedFont(9), &screen), table);
    EXPECT_NE(TTextWidthCache::For(SizedFont(9, true), &screen), table);
    EXPECT_NE(TTextWidthCache::For(SizedFont(10), &screen), table);
    EXPECT_NE(TTextWidthCache::For(SizedFont(9), &print), table);
}

// A width measured in one font is not reused once the canvas's font changes.
TEST(TextWidthCacheTest, CanvasMeasuresAgainAfterAFontChange)
{
    QImage image(10, 10, QImage::Format_RGB32);
    TCanvas canvas(&image);
    const QString text = QStringLiteral("Measured 123");
    canvas.Font()->SetHeight(-10);
    const int small = canvas.TextWidth(text);
    EXPECT_EQ(small, QFontMetrics(canvas.Font()->ToQFont(), &image).horizontalAdvance(text));
    canvas.Font()->SetHeight(-30);
    const int large = canvas.TextWidth(text);
    EXPECT_EQ(large, QFontMetrics(canvas.Font()->ToQFont(), &image).horizontalAdvance(text));
    EXPECT_GT(large, small);
    canvas.Font()->SetHeight(-10);
    EXPECT_EQ(canvas.TextWidth(text), small);
}

} // namespace
