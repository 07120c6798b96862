/*
 * Keeps a picture as a premultiplied 32-bit QImage that can be painted on, drawn, loaded, saved
 * and copied from other graphics. The canvas is created on first use and paints directly on
 * FImage, so the two share pixels. FinishPainting must therefore run before FImage is read or
 * replaced, which Image(), SetSize and SetImage do themselves. New pixels from files, other
 * graphics or callers arrive through SetImage, which enforces the format and the size limit.
 * DrawnImage applies the transparent colour to a copy at drawing time, so the stored pixels keep
 * their colours.
 */
#include "TBitmap.h"

#include "EInvalidGraphic.h"
#include "TCanvas.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace lx {

namespace {

// DrawnImage reads each pixel as one 32-bit QRgb and relies on this format.
constexpr QImage::Format BitmapFormat = QImage::Format_ARGB32_Premultiplied;

int ClampSide(int Value)
{
    return std::clamp(Value, 0, TBitmap::MaxSide);
}

} // namespace

TBitmap::TBitmap(const TConstruction &Construction) : TGraphic(Construction) { }

TBitmap::TBitmap(int Width, int Height, const TConstruction &Construction) : TGraphic(Construction)
{
    SetSize(Width, Height);
}

TBitmap::TBitmap(const QImage &Image, const TConstruction &Construction) : TGraphic(Construction)
{
    SetImage(Image);
}

TBitmap::~TBitmap()
{
    // The canvas's painter must end before the image it paints on goes.
    FCanvas.reset();
}

// Does nothing until a canvas exists. The canvas object itself survives, so pointers handed out by
// Canvas() stay valid.
void TBitmap::FinishPainting() const
{
    if (FCanvas)
        FCanvas->ReleaseHandle();
}

void TBitmap::SetSize(int Width, int Height)
{
    const int w = ClampSide(Width);
    const int h = ClampSide(Height);
    // The parameters hide the methods of the same name, hence this->. An unchanged size returns
    // early and keeps pixels and painter untouched.
    if (w == this->Width() && h == this->Height())
        return;
    FinishPainting();
    QImage image;
    // If either side is 0 the image stays null, which drops the old content.
    if (w > 0 && h > 0) {
        image = QImage(w, h, BitmapFormat);
        if (image.isNull())
            throw EInvalidGraphic(
                QStringLiteral("Out of memory for a %1 x %2 bitmap").arg(w).arg(h));
        image.fill(Qt::white);
        if (!FImage.isNull()) {
            QPainter p(&image);
            // Source mode copies the old pixels with their alpha instead of blending them into the
            // white. They stay at the top left; a smaller size cuts them off and a larger one
            // leaves white around them.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, FImage);
        }
    }
    FImage = image;
    Changed();
}

TCanvas *TBitmap::Canvas()
{
    // The canvas keeps the address of the FImage member, not of its pixels, so later assignments
    // to FImage do not leave it with a stale pointer.
    if (!FCanvas)
        FCanvas = std::make_unique<TCanvas>(&FImage);
    return FCanvas.get();
}

const QImage &TBitmap::Image() const
{
    FinishPainting();
    return FImage;
}

void TBitmap::SetImage(const QImage &Value)
{
    FinishPainting();
    // A null image empties the bitmap; an oversized one is cropped to its top left part, not
    // scaled.
    if (Value.isNull())
        FImage = QImage();
    else if (Value.width() > MaxSide || Value.height() > MaxSide)
        FImage = Value.copy(0, 0, ClampSide(Value.width()), ClampSide(Value.height()))
                     .convertToFormat(BitmapFormat);
    else
        FImage = Value.convertToFormat(BitmapFormat);
    Changed();
}

TColor TBitmap::TransparentColor() const
{
    // clDefault means that no colour was chosen, and the bottom left pixel then supplies it. The
    // result can thus change with the picture.
    if (FTransparentColor != clDefault || FImage.isNull())
        return FTransparentColor;
    return QColorToColor(Image().pixelColor(0, FImage.height() - 1));
}

void TBitmap::SetTransparentColor(TColor Value)
{
    if (!AcceptColor(Value, "lx::TBitmap::SetTransparentColor"))
        return;
    if (Value == FTransparentColor)
        return;
    FTransparentColor = Value;
    Changed();
}

QImage TBitmap::DrawnImage() const
{
    const QImage &image = Image();
    if (!Transparent() || image.isNull())
        return image;
    const TColor key = TransparentColor();
    if (key == clNone)
        return image;
    // A deep copy, since the loop below writes to the pixels and must not touch FImage.
    QImage masked = image.copy();
    const QRgb keyRgb = ColorToQColor(key).rgb();
    for (int y = 0; y < masked.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            // Only fully opaque pixels can match. Their premultiplied colour equals the plain one,
            // so comparing with keyRgb is exact; partly transparent pixels are left alone.
            if ((line[x] | 0xFF000000u) == keyRgb && qAlpha(line[x]) == 255)
                line[x] = 0;
        }
    }
    return masked;
}

void TBitmap::Draw(TCanvas *Canvas, const TRect &Rect) const
{
    const TRect r = Rect.Normalized();
    if (!Canvas || Empty() || r.IsEmpty())
        return;
    // Drawing a bitmap onto its own canvas reads a copy taken before painting starts.
    QImage image = DrawnImage();
    if (Canvas == FCanvas.get())
        image = image.copy();
    Canvas->DrawImage(r, image);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const
{
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(this);
    return copy;
}

void TBitmap::LoadFromFile(const QString &FileName)
{
    QImageReader reader(FileName);
    QImage image = reader.read();
    // Throws before SetImage, so a failed load leaves the current picture in place.
    if (image.isNull())
        throw EInvalidGraphic(QStringLiteral("Cannot read the picture \"%1\": %2")
                                  .arg(FileName, reader.errorString()));
    SetImage(image);
}

void TBitmap::SaveToFile(const QString &FileName) const
{
    const QByteArray suffix = QFileInfo(FileName).suffix().toLower().toLatin1();
    // The suffix selects the format if Qt can write it; otherwise, as for a name without a suffix,
    // the file is written as BMP under the given name.
    const bool known = QImageWriter::supportedImageFormats().contains(suffix);
    QImageWriter writer(FileName, known ? suffix : QByteArray("bmp"));
    if (!writer.write(Image()))
        throw EInvalidGraphic(QStringLiteral("Cannot write the picture \"%1\": %2")
                                  .arg(FileName, writer.errorString()));
}

void TBitmap::Assign(const TPersistent *Source)
{
    if (auto bitmap = dynamic_cast<const TBitmap *>(Source)) {
        if (bitmap == this)
            return;
        // Set directly, as SetImage below reports the change. Copying the field rather than
        // TransparentColor() keeps clDefault as it is.
        FTransparentColor = bitmap->FTransparentColor;
        SetTransparent(bitmap->Transparent());
        SetImage(bitmap->Image());
        return;
    }
    if (auto graphic = dynamic_cast<const TGraphic *>(Source)) {
        // Any other graphic is drawn onto a temporary bitmap of its own size, limited to MaxSide.
        TBitmap copy(graphic->Width(), graphic->Height());
        if (!copy.Empty()) {
            // SetSize filled the bitmap with white, so it is cleared first to keep areas the
            // graphic does not paint transparent.
            copy.FImage.fill(Qt::transparent);
            graphic->Draw(copy.Canvas(), TRect(0, 0, copy.Width(), copy.Height()));
        }
        SetTransparent(graphic->Transparent());
        SetImage(copy.Image());
        return;
    }
    TGraphic::Assign(Source);
}

} // namespace lx
