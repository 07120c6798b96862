#pragma once

#include "LxPlatformExport.h"

#include "TObject.h"
#include "TPersistent.h"
#include "TRect.h"

#include <QString>

#include <memory>

namespace lx {

class TCanvas;

// A picture that can draw itself on a canvas: a bitmap, a vector drawing or an image list's
// frame. Width and Height are its natural size in pixels; an empty graphic draws nothing.
// OnChange is raised after every change of content or setting.
class LX_PLATFORM_EXPORT TGraphic : public TPersistent
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TGraphic(const TConstruction &Construction = {}) : TPersistent(Construction) { }
    ~TGraphic() override;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool Empty() const = 0;
    // Drawing with a transparent graphic leaves the background visible where the picture has
    // transparent pixels, or (for a bitmap without alpha) where it has the colour of its
    // bottom-left pixel.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    // Draws the graphic stretched into Rect; an empty Rect or graphic draws nothing.
    virtual void Draw(TCanvas *Canvas, const TRect &Rect) const = 0;

    // A new graphic of the same class with this one's content and settings.
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    // Raise EInvalidGraphic when the file cannot be read or written.
    virtual void LoadFromFile(const QString &FileName) = 0;
    virtual void SaveToFile(const QString &FileName) const = 0;

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

protected:
    virtual void Changed();

private:
    bool FTransparent = false;
    TNotifyEvent FOnChange;
};

} // namespace lx
