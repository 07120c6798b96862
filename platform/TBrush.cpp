#include "TBrush.h"

namespace lx {

TBrush::~TBrush() = default;

void TBrush::SetColor(TColor Value)
{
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

void TBrush::Assign(const TPersistent *Source)
{
    if (auto brush = dynamic_cast<const TBrush *>(Source)) {
        Batch([&] {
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
