#include "TLxDeltaFont.h"

#include "TRect.h"

namespace lx {

TLxDeltaFont::TLxDeltaFont(const TFont *Base, const TConstruction &Construction) : TFont(Construction)
{
    if (Base) {
        TFont::Assign(Base);
        SetDeltaBase(Base);
    }
}

TLxDeltaFont::~TLxDeltaFont() = default;

void TLxDeltaFont::SetDeltaBase(const TFont *Base)
{
    if (!Base) {
        FHasBase = false;
        ClearDeltas();
        return;
    }
    FBase.Assign(Base);
    FHasBase = true;
    RecordDeltas();
}

void TLxDeltaFont::BaseChanged(const TFont *Base)
{
    if (!Base)
        return;
    if (!FHasBase) {
        SetDeltaBase(Base);
        return;
    }
    FBase.Assign(Base);
    TFont target;
    target.SetName(FOwnName ? Name() : Base->Name());
    target.SetColor(FOwnColor ? Color() : Base->Color());
    target.SetOrientation(FOwnOrientation ? Orientation() : Base->Orientation());
    target.SetHeight(SaturatedAdd(Base->Height(), FHeightDelta));
    target.SetStyle((Base->Style() + FAddedStyles) - FRemovedStyles);
    FApplying = true;
    try {
        TFont::Assign(&target);
    } catch (...) {
        FApplying = false;
        throw;
    }
    FApplying = false;
}

void TLxDeltaFont::Changed()
{
    if (FHasBase && !FApplying)
        RecordDeltas();
    TFont::Changed();
}

void TLxDeltaFont::RecordDeltas()
{
    FOwnName = Name() != FBase.Name();
    FOwnColor = Color() != FBase.Color();
    FOwnOrientation = Orientation() != FBase.Orientation();
    // Heights at the ends of int keep a delta that saturates rather than overflows.
    FHeightDelta = SaturatedAdd(Height(), -qint64(FBase.Height()));
    FAddedStyles = Style() - FBase.Style();
    FRemovedStyles = FBase.Style() - Style();
}

void TLxDeltaFont::ClearDeltas()
{
    FOwnName = FOwnColor = FOwnOrientation = false;
    FHeightDelta = 0;
    FAddedStyles = FRemovedStyles = TFontStyles();
}

} // namespace lx
