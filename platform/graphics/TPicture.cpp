#include "TPicture.h"

#include "EInvalidGraphic.h"
#include "TBitmap.h"
#include "TSvgGraphic.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

namespace lx {

TPicture::TPicture(const TConstruction &Construction) : TPersistent(Construction) { }

TPicture::~TPicture() = default;

void TPicture::Hold(std::unique_ptr<TGraphic> Graphic)
{
    if (Graphic)
        Graphic->SetOnChange([this](TObject *) { Changed(); });
    FGraphic = std::move(Graphic);
    Changed();
}

void TPicture::Changed()
{
    if (FOnChange)
        FOnChange(this);
}

void TPicture::SetGraphic(const TGraphic *Value)
{
    if (Value == FGraphic.get())
        return;
    Hold(Value ? Value->Clone() : nullptr);
}

TBitmap *TPicture::Bitmap()
{
    if (auto bitmap = dynamic_cast<TBitmap *>(FGraphic.get()))
        return bitmap;
    auto bitmap = std::make_unique<TBitmap>();
    if (FGraphic)
        bitmap->Assign(FGraphic.get());
    TBitmap *result = bitmap.get();
    Hold(std::move(bitmap));
    return result;
}

void TPicture::SetBitmap(const TBitmap *Value)
{
    SetGraphic(Value);
}

int TPicture::Width() const
{
    return FGraphic ? FGraphic->Width() : 0;
}

int TPicture::Height() const
{
    return FGraphic ? FGraphic->Height() : 0;
}

namespace {

const QLatin1String SvgPrefix("data:image/svg+xml;base64,");
const QLatin1String PngPrefix("data:image/png;base64,");

QByteArray PngBytes(const QImage &Image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

QString TPicture::Data() const
{
    if (!FGraphic || FGraphic->Empty())
        return QString();
    if (auto *svg = dynamic_cast<const TSvgGraphic *>(FGraphic.get()))
        return SvgPrefix + QString::fromLatin1(svg->Data().toBase64());
    if (auto *bitmap = dynamic_cast<const TBitmap *>(FGraphic.get()))
        return PngPrefix + QString::fromLatin1(PngBytes(bitmap->Image()).toBase64());
    TBitmap rendered;
    rendered.Assign(FGraphic.get());
    return PngPrefix + QString::fromLatin1(PngBytes(rendered.Image()).toBase64());
}

void TPicture::SetData(const QString &Value)
{
    if (Value.isEmpty()) {
        if (FGraphic)
            Hold(nullptr);
        return;
    }
    const auto decode = [&Value](QLatin1String Prefix) {
        return QByteArray::fromBase64(Value.mid(Prefix.size()).toLatin1(),
                                      QByteArray::AbortOnBase64DecodingErrors);
    };
    if (Value.startsWith(SvgPrefix)) {
        auto svg = std::make_unique<TSvgGraphic>();
        svg->SetData(decode(SvgPrefix));
        if (svg->Empty())
            throw EInvalidGraphic(QStringLiteral("The picture data holds no SVG image"));
        Hold(std::move(svg));
        return;
    }
    if (Value.startsWith(PngPrefix)) {
        QImage image;
        if (!image.loadFromData(decode(PngPrefix), "PNG"))
            throw EInvalidGraphic(QStringLiteral("The picture data holds no PNG image"));
        Hold(std::make_unique<TBitmap>(image));
        return;
    }
    throw EInvalidGraphic(QStringLiteral("Picture data must be a PNG or SVG data URL"));
}

void TPicture::LoadFromFile(const QString &FileName)
{
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    std::unique_ptr<TGraphic> graphic;
    if (suffix == QLatin1String("svg") || suffix == QLatin1String("svgz"))
        graphic = std::make_unique<TSvgGraphic>();
    else
        graphic = std::make_unique<TBitmap>();
    graphic->LoadFromFile(FileName);
    Hold(std::move(graphic));
}

void TPicture::SaveToFile(const QString &FileName) const
{
    if (!FGraphic)
        throw EInvalidGraphic(
            QStringLiteral("Cannot save an empty picture to \"%1\"").arg(FileName));
    FGraphic->SaveToFile(FileName);
}

void TPicture::Assign(const TPersistent *Source)
{
    if (!Source) {
        SetGraphic(nullptr);
        return;
    }
    if (auto picture = dynamic_cast<const TPicture *>(Source)) {
        if (picture != this)
            SetGraphic(picture->Graphic());
        return;
    }
    if (auto graphic = dynamic_cast<const TGraphic *>(Source)) {
        SetGraphic(graphic);
        return;
    }
    TPersistent::Assign(Source);
}

} // namespace lx
