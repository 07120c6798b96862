#pragma once

#include "LxPlatformExport.h"

#include "TGraphic.h"
#include "TObject.h"
#include "TPersistent.h"

#include <memory>

namespace lx {

class TBitmap;

// Holds one graphic of any class (or none) and owns it. Setting a graphic copies it; changes
// of the held graphic and of the picture raise OnChange.
class LX_PLATFORM_EXPORT TPicture : public TPersistent
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(QString Data READ Data WRITE SetData)
public:
    explicit TPicture(const TConstruction &Construction = {});
    ~TPicture() override;

    // nullptr when the picture is empty.
    TGraphic *Graphic() const { return FGraphic.get(); }
    // Holds a copy of Value; nullptr empties the picture.
    void SetGraphic(const TGraphic *Value);

    // The graphic as a bitmap: a picture that holds another kind of graphic holds a bitmap
    // rendered from it from then on, and an empty picture gets an empty bitmap.
    TBitmap *Bitmap();
    void SetBitmap(const TBitmap *Value);

    int Width() const;
    int Height() const;

    // By extension: ".svg" and ".svgz" give a vector graphic, anything else a bitmap (PNG,
    // JPEG, BMP and the other Qt image formats). A file that cannot be read raises
    // EInvalidGraphic and leaves the picture as it was.
    void LoadFromFile(const QString &FileName);
    // Raises EInvalidGraphic for an empty picture or a file that cannot be written.
    void SaveToFile(const QString &FileName) const;

    // The graphic as a data URL, which is how documents carry pictures: an SVG picture as
    // "data:image/svg+xml;base64,...", any other as "data:image/png;base64,..." (rendered to a
    // bitmap when it is not one); empty for an empty picture. SetData raises EInvalidGraphic for
    // text that holds no picture and leaves the picture as it was.
    QString Data() const;
    void SetData(const QString &Value);

    // From another picture or any graphic; nullptr empties the picture.
    void Assign(const TPersistent *Source) override;

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

private:
    void Hold(std::unique_ptr<TGraphic> Graphic);
    void Changed();

    std::unique_ptr<TGraphic> FGraphic;
    TNotifyEvent FOnChange;
};

} // namespace lx
