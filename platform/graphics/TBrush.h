#pragma once

#include "LxPlatformExport.h"

#include "TColor.h"
#include "TGraphicsObject.h"

#include <memory>

namespace lx {

class TBitmap;

// The brush that fills shapes and the background of text. White and solid.
class LX_PLATFORM_EXPORT TBrush : public TGraphicsObject
{
    Q_GADGET
    LX_PERSISTENT
public:
    enum TBrushStyle {
        bsSolid,
        bsClear,
        bsHorizontal,
        bsVertical,
        bsFDiagonal,
        bsBDiagonal,
        bsCross,
        bsDiagCross
    };
    Q_ENUM(TBrushStyle)

    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TBrushStyle Style READ Style WRITE SetStyle)

    explicit TBrush(const TConstruction &Construction = {});
    ~TBrush() override;

    TColor Color() const { return FColor; }
    // Giving a clear brush a colour (even its present one) makes it solid again.
    void SetColor(TColor Value);
    TBrushStyle Style() const { return FStyle; }
    // A value outside the enumeration is taken as bsSolid.
    void SetStyle(TBrushStyle Value);

    // A pattern that fills instead of colour and style while it is set. The brush keeps its
    // own copy; nullptr or an empty bitmap removes the pattern.
    const TBitmap *Bitmap() const { return FBitmap.get(); }
    void SetBitmap(const TBitmap *Value);

    void Assign(const TPersistent *Source) override;

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
    std::unique_ptr<TBitmap> FBitmap;
};

using TBrushStyle = TBrush::TBrushStyle;
using enum TBrush::TBrushStyle;

} // namespace lx
