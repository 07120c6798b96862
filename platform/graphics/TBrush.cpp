#include "TBrush.h"

#include "TBitmap.h"

namespace lx {

TBrush::TBrush(const TConstruction &Construction) : TGraphicsObject(Construction) { }

TBrush::~TBrush() = default;

void TBrush::SetColor(TColor Value)
{
    if (!AcceptColor(Value, "lx::TBrush::SetColor"))
        return;
    const TBrushStyle style = FStyle == bsClear ? bsSolid : FStyle;
    if (Value == FColor && style == FStyle)
        return;
    Batch([&] {
        if (Value != FColor) {
            FColor = Value;
            Changed();
        }
        SetStyle(style);
    });
}

void TBrush::SetStyle(TBrushStyle Value)
{
    if (Value < bsSolid || Value > bsDiagCross)
        Value = bsSolid;
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}

void TBrush::SetBitmap(const TBitmap *Value)
{
    if (Value == FBitmap.get())
        return;
    if (!Value || Value->Empty()) {
        if (!FBitmap)
            return;
        FBitmap.reset();
    } else {
        auto copy = std::make_unique<TBitmap>();
        copy->Assign(Value);
        FBitmap = std::move(copy);
    }
    Changed();
}

void TBrush::Assign(const TPersistent *Source)
{
    if (auto brush = dynamic_cast<const TBrush *>(Source)) {
        if (brush == this)
            return;
        Batch([&] {
            SetBitmap(brush->Bitmap());
            if (brush->FColor != FColor) {
                FColor = brush->FColor;
                Changed();
            }
            SetStyle(brush->FStyle);
        });
        return;
    }
    TGraphicsObject::Assign(Source);
}

} // namespace lx
