#pragma once

#include "LxPlatformExport.h"

#include "TColor.h"
#include "TGraphic.h"

#include <QImage>

#include <memory>

namespace lx {

class TCanvas;

// A raster picture held in a QImage (32 bits per pixel, premultiplied alpha), with a canvas
// that paints into it. A new or enlarged bitmap is white where it had no pixels before.
class LX_PLATFORM_EXPORT TBitmap : public TGraphic
{
    Q_GADGET
    LX_PERSISTENT
public:
    // Largest side; larger sizes are cut to it so that a wrong size cannot exhaust memory.
    static constexpr int MaxSide = 32768;

    explicit TBitmap(const TConstruction &Construction = {});
    TBitmap(int Width, int Height, const TConstruction &Construction = {});
    explicit TBitmap(const QImage &Image, const TConstruction &Construction = {});
    ~TBitmap() override;

    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }
    bool Empty() const override { return FImage.isNull(); }
    // Negative sizes are taken as 0; a side of 0 leaves the bitmap empty.
    void SetSize(int Width, int Height);
    void SetWidth(int Value) { SetSize(Value, Height()); }
    void SetHeight(int Value) { SetSize(Width(), Value); }

    // The canvas paints into the image; it is created on first use.
    TCanvas *Canvas();
    // The pixels; finishes the canvas's painting first.
    const QImage &Image() const;
    void SetImage(const QImage &Value);

    // The colour made transparent when Transparent is set and the image has no alpha
    // channel: clDefault takes the bottom-left pixel.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor Value);

    void Draw(TCanvas *Canvas, const TRect &Rect) const override;
    std::unique_ptr<TGraphic> Clone() const override;
    // Reads PNG, JPEG, BMP, GIF and the other formats of the Qt image plug-ins.
    void LoadFromFile(const QString &FileName) override;
    // The format follows the file's extension; BMP when it names none Qt knows.
    void SaveToFile(const QString &FileName) const override;

    // Copies another bitmap, or renders any other graphic at its natural size.
    void Assign(const TPersistent *Source) override;

private:
    // The image as drawn: with the transparent colour masked out when Transparent is set.
    QImage DrawnImage() const;
    void FinishPainting() const;

    QImage FImage;
    TColor FTransparentColor = clDefault;
    std::unique_ptr<TCanvas> FCanvas;
};

} // namespace lx
