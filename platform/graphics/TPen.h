#pragma once

#include "LxPlatformExport.h"

#include "TColor.h"
#include "TGraphicsObject.h"

namespace lx {

// The pen that outlines shapes and draws lines. Black, solid, one pixel wide, copy mode.
class LX_PLATFORM_EXPORT TPen : public TGraphicsObject
{
    Q_GADGET
    LX_PERSISTENT
public:
    enum TPenStyle {
        psSolid,
        psDash,
        psDot,
        psDashDot,
        psDashDotDot,
        psClear,
        psInsideFrame,
        psUserStyle,
        psAlternate
    };
    Q_ENUM(TPenStyle)

    // How the pen (and the brush of a shape) combines with what is already painted.
    enum TPenMode {
        pmBlack,
        pmWhite,
        pmNop,
        pmNot,
        pmCopy,
        pmNotCopy,
        pmMergePenNot,
        pmMaskPenNot,
        pmMergeNotPen,
        pmMaskNotPen,
        pmMerge,
        pmNotMerge,
        pmMask,
        pmNotMask,
        pmXor,
        pmNotXor
    };
    Q_ENUM(TPenMode)

    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TPenMode Mode READ Mode WRITE SetMode)
    Q_PROPERTY(TPenStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)

    explicit TPen(const TConstruction &Construction = {}) : TGraphicsObject(Construction) { }
    ~TPen() override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TPenMode Mode() const { return FMode; }
    // A value outside the enumeration is taken as pmCopy.
    void SetMode(TPenMode Value);
    TPenStyle Style() const { return FStyle; }
    // A value outside the enumeration is taken as psSolid.
    void SetStyle(TPenStyle Value);
    // Pixels; 0 and 1 both draw one pixel. Negative widths are stored as 0.
    int Width() const { return FWidth; }
    void SetWidth(int Value);

    void Assign(const TPersistent *Source) override;

private:
    TColor FColor = clBlack;
    TPenMode FMode = pmCopy;
    TPenStyle FStyle = psSolid;
    int FWidth = 1;
};

using TPenStyle = TPen::TPenStyle;
using TPenMode = TPen::TPenMode;
using enum TPen::TPenStyle;
using enum TPen::TPenMode;

} // namespace lx
