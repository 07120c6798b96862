#include "TTextWidthCache.h"

#include <QPaintDevice>

#include <vector>

namespace lx {

namespace {

constexpr std::size_t MaxFonts = 32;
constexpr qsizetype MaxTexts = 4096;

struct TFontWidths
{
    QFont Font;
    int DpiX = 0;
    int DpiY = 0;
    std::shared_ptr<TTextWidthCache::TWidths> Widths;
};

std::vector<TFontWidths> &Tables()
{
    thread_local std::vector<TFontWidths> tables;
    return tables;
}

} // namespace

std::shared_ptr<TTextWidthCache::TWidths> TTextWidthCache::For(const QFont &Font, const QPaintDevice *Device)
{
    const int dpiX = Device ? Device->logicalDpiX() : 0;
    const int dpiY = Device ? Device->logicalDpiY() : 0;
    std::vector<TFontWidths> &tables = Tables();
    for (const TFontWidths &t : tables)
        if (t.DpiX == dpiX && t.DpiY == dpiY && t.Font == Font)
            return t.Widths;
    if (tables.size() >= MaxFonts)
        tables.erase(tables.begin());
    tables.push_back({Font, dpiX, dpiY, std::make_shared<TWidths>()});
    return tables.back().Widths;
}

int TTextWidthCache::Width(TWidths &Widths, const QFontMetrics &Metrics, const QString &Text)
{
    if (const auto found = Widths.constFind(Text); found != Widths.cend())
        return *found;
    if (Widths.size() >= MaxTexts)
        Widths.clear();
    const int width = Metrics.horizontalAdvance(Text);
    Widths.insert(Text, width);
    return width;
}

} // namespace lx
