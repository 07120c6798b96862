#include "TPicture.h"

#include "EInvalidGraphic.h"
#include "TBitmap.h"
#include "TSvgGraphic.h"

#include <QFileInfo>

namespace lx {

TPicture::TPicture() = default;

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
        throw EInvalidGraphic(QStringLiteral("Cannot save an empty picture to \"%1\"").arg(FileName));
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
