#include "TLxAxisLabelStyle.h"

#include "LxGraphics.h"

namespace lx {

TLxAxisLabelStyle::TLxAxisLabelStyle() : FFont(std::make_unique<TFont>())
{
    FFont->SetOnChange([this](TObject *) {
        if (!FRotating)
            Changed();
    });
}

TLxAxisLabelStyle::~TLxAxisLabelStyle() = default;

void TLxAxisLabelStyle::Assign(const TPersistent *Source)
{
    const auto *source = dynamic_cast<const TLxAxisLabelStyle *>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    FAlignment = source->FAlignment;
    FAngle = source->FAngle;
    FVisible = source->FVisible;
    FRotating = true;
    FFont->Assign(source->FFont.get());
    FRotating = false;
    ApplyAngleToFont();
    Changed();
}

void TLxAxisLabelStyle::Changed()
{
    if (FOnChange)
        FOnChange(this);
}

void TLxAxisLabelStyle::ApplyAngleToFont()
{
    FRotating = true;
    RotateFont(FFont.get(), FAngle);
    FRotating = false;
}

void TLxAxisLabelStyle::SetAlignment(TAlignment Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Changed();
}

void TLxAxisLabelStyle::SetFont(const TFont *Value)
{
    if (!Value || Value == FFont.get())
        return;
    FFont->Assign(Value);
    ApplyAngleToFont();
}

void TLxAxisLabelStyle::SetAngle(int Value)
{
    Value %= 360;
    if (Value < 0)
        Value += 360;
    if (Value == FAngle) {
        ApplyAngleToFont();
        return;
    }
    FAngle = Value;
    ApplyAngleToFont();
    Changed();
}

void TLxAxisLabelStyle::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    Changed();
}

} // namespace lx
