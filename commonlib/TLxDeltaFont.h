#pragma once

#include "LxCommonlibExport.h"

#include "TFont.h"

namespace lx {

// A font that follows another font, its base (a panel's font, for example), while keeping
// what was set on it apart from the base: its own name, colour or orientation when they
// differ from the base's, the difference of its height from the base's, and the styles it
// adds to or takes from the base's.
//
// SetDeltaBase takes a font as base and records the present differences from it; after that
// every change made to this font records its differences again. BaseChanged is called with
// the base whenever the base changes: the font becomes the new base with the recorded
// differences, in one change notification. The font keeps a copy of the base's settings,
// not the base itself, so the base may be destroyed first.
class LX_COMMONLIB_EXPORT TLxDeltaFont : public TFont
{
    Q_GADGET
    LX_PERSISTENT
public:
    // With a base, the font starts as a copy of it with no differences.
    explicit TLxDeltaFont(const TFont *Base = nullptr, const TConstruction &Construction = {});
    ~TLxDeltaFont() override;

    // Base nullptr forgets the base: the font then stands alone.
    void SetDeltaBase(const TFont *Base);
    void BaseChanged(const TFont *Base);
    bool HasDeltaBase() const { return FHasBase; }

    // The recorded differences.
    bool OwnColor() const { return FOwnColor; }
    bool OwnName() const { return FOwnName; }
    bool OwnOrientation() const { return FOwnOrientation; }
    int HeightDelta() const { return FHeightDelta; }
    TFontStyles AddedStyles() const { return FAddedStyles; }
    TFontStyles RemovedStyles() const { return FRemovedStyles; }

protected:
    void Changed() override;

private:
    void RecordDeltas();
    void ClearDeltas();

    TFont FBase;
    bool FHasBase = false;
    bool FApplying = false;
    bool FOwnColor = false;
    bool FOwnName = false;
    bool FOwnOrientation = false;
    int FHeightDelta = 0;
    TFontStyles FAddedStyles;
    TFontStyles FRemovedStyles;
};

} // namespace lx
