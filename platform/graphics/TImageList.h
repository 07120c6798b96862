#pragma once

#include "LxPlatformExport.h"

#include "TColor.h"
#include "TObject.h"
#include "TComponent.h"

#include <QImage>

#include <vector>

namespace lx {

class TBitmap;
class TCanvas;

// A list of images of one size (16 x 16 unless set), drawn by index. A component, so that
// whoever draws from it can ask to be told when it is destroyed (FreeNotification).
class LX_PLATFORM_EXPORT TImageList : public TComponent
{
    Q_GADGET
    LX_PERSISTENT
public:
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)

    // Largest side of an image.
    static constexpr int MaxSide = 4096;

    explicit TImageList(TComponent *AOwner = nullptr, const TConstruction &Construction = {});
    TImageList(int Width, int Height, TComponent *AOwner = nullptr,
               const TConstruction &Construction = {});
    ~TImageList() override;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Changing the size clears the list. Sizes are kept within 1 to MaxSide.
    void SetWidth(int Value) { SetSize(Value, FHeight); }
    void SetHeight(int Value) { SetSize(FWidth, Value); }
    void SetSize(int Width, int Height);
    int Count() const { return static_cast<int>(FImages.size()); }

    // Adds the images of Image: a bitmap wider than Width holds several images side by side,
    // a narrower or shorter one is placed at the top-left of a transparent cell. Where Mask is
    // given, its white pixels make the image transparent. Returns the index of the first image
    // added, or -1 when Image is empty.
    int Add(const TBitmap *Image, const TBitmap *Mask = nullptr);
    // As Add, with the pixels of MaskColor made transparent.
    int AddMasked(const TBitmap *Image, TColor MaskColor);
    // Raises EListError for an index outside 0 to Count - 1.
    void Delete(int Index);
    void Clear();

    // Draws image Index with its top-left at (X, Y); a disabled image is drawn greyed. An
    // index outside the list draws nothing.
    void Draw(TCanvas *Canvas, int X, int Y, int Index, bool Enabled = true) const;
    // Copies image Index into Bitmap (sized to the list's images); false for a bad index.
    bool GetBitmap(int Index, TBitmap *Bitmap) const;

    void Assign(const TPersistent *Source) override;

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

private:
    int AddImage(QImage Image);
    void Changed();

    int FWidth = 16;
    int FHeight = 16;
    std::vector<QImage> FImages;
    TNotifyEvent FOnChange;
};

} // namespace lx
