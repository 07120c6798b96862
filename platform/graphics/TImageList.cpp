#include "TImageList.h"

#include "Exception.h"
#include "TBitmap.h"
#include "TCanvas.h"

#include <QPainter>

#include <algorithm>

namespace lx {

namespace {

constexpr QImage::Format CellFormat = QImage::Format_ARGB32_Premultiplied;

// White mask pixels make the image transparent.
void ApplyMask(QImage &Image, const QImage &Mask)
{
    const QImage mask = Mask.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(Image.width(), mask.width());
    const int h = std::min(Image.height(), mask.height());
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(Image.scanLine(y));
        const auto *maskLine = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qGray(maskLine[x]) >= 128)
                line[x] = 0;
    }
}

void MaskColor(QImage &Image, QRgb Key)
{
    for (int y = 0; y < Image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(Image.scanLine(y));
        for (int x = 0; x < Image.width(); ++x)
            if (qAlpha(line[x]) == 255 && (line[x] | 0xFF000000u) == (Key | 0xFF000000u))
                line[x] = 0;
    }
}

// A grey version with the image's transparency, for disabled images.
QImage Greyed(const QImage &Image)
{
    QImage grey = Image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int g = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return grey;
}

} // namespace

TImageList::TImageList(TComponent *AOwner, const TConstruction &Construction)
    : TComponent(AOwner, Construction)
{
}

TImageList::TImageList(int Width, int Height, TComponent *AOwner, const TConstruction &Construction)
    : TComponent(AOwner, Construction)
{
    SetSize(Width, Height);
}

// Whoever draws from the list is told while it is still whole.
TImageList::~TImageList()
{
    BeforeDestruction();
}

void TImageList::Changed()
{
    if (FOnChange)
        FOnChange(this);
}

void TImageList::SetSize(int Width, int Height)
{
    const int w = std::clamp(Width, 1, MaxSide);
    const int h = std::clamp(Height, 1, MaxSide);
    if (w == FWidth && h == FHeight)
        return;
    FWidth = w;
    FHeight = h;
    FImages.clear();
    Changed();
}

int TImageList::AddImage(QImage Image)
{
    const int count = std::max(1, Image.width() / FWidth);
    const int first = Count();
    for (int i = 0; i < count; ++i) {
        QImage cell(FWidth, FHeight, CellFormat);
        cell.fill(Qt::transparent);
        QPainter p(&cell);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, Image, i * FWidth, 0, FWidth, FHeight);
        p.end();
        FImages.push_back(cell);
    }
    Changed();
    return first;
}

int TImageList::Add(const TBitmap *Image, const TBitmap *Mask)
{
    if (!Image || Image->Empty())
        return -1;
    QImage image = Image->Image().convertToFormat(QImage::Format_ARGB32);
    if (Mask && !Mask->Empty())
        ApplyMask(image, Mask->Image());
    return AddImage(image);
}

int TImageList::AddMasked(const TBitmap *Image, TColor MaskColor)
{
    if (!Image || Image->Empty())
        return -1;
    QImage image = Image->Image().convertToFormat(QImage::Format_ARGB32);
    if (MaskColor != clNone)
        lx::MaskColor(image, ColorToQColor(MaskColor).rgb());
    return AddImage(image);
}

void TImageList::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        throw EListError(QStringLiteral("Image index out of bounds (%1)").arg(Index));
    FImages.erase(FImages.begin() + Index);
    Changed();
}

void TImageList::Clear()
{
    if (FImages.empty())
        return;
    FImages.clear();
    Changed();
}

void TImageList::Draw(TCanvas *Canvas, int X, int Y, int Index, bool Enabled) const
{
    if (!Canvas || Index < 0 || Index >= Count())
        return;
    const QImage &image = FImages[static_cast<std::size_t>(Index)];
    Canvas->DrawImage(Bounds(X, Y, FWidth, FHeight), Enabled ? image : Greyed(image));
}

bool TImageList::GetBitmap(int Index, TBitmap *Bitmap) const
{
    if (!Bitmap || Index < 0 || Index >= Count())
        return false;
    Bitmap->SetImage(FImages[static_cast<std::size_t>(Index)]);
    return true;
}

void TImageList::Assign(const TPersistent *Source)
{
    if (auto list = dynamic_cast<const TImageList *>(Source)) {
        if (list == this)
            return;
        FWidth = list->FWidth;
        FHeight = list->FHeight;
        FImages = list->FImages;
        Changed();
        return;
    }
    TComponent::Assign(Source);
}

} // namespace lx
