#include "TPen.h"

#include <algorithm>

namespace lx {

TPen::~TPen() = default;

void TPen::SetColor(TColor Value)
{
    if (!AcceptColor(Value, "lx::TPen::SetColor"))
        return;
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

void TPen::SetMode(TPenMode Value)
{
    if (Value < pmBlack || Value > pmNotXor)
        Value = pmCopy;
    if (Value == FMode)
        return;
    FMode = Value;
    Changed();
}

void TPen::SetStyle(TPenStyle Value)
{
    if (Value < psSolid || Value > psAlternate)
        Value = psSolid;
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}

void TPen::SetWidth(int Value)
{
    Value = std::max(Value, 0);
    if (Value == FWidth)
        return;
    FWidth = Value;
    Changed();
}

void TPen::Assign(const TPersistent *Source)
{
    if (auto pen = dynamic_cast<const TPen *>(Source)) {
        Batch([&] {
            SetColor(pen->FColor);
            SetMode(pen->FMode);
            SetStyle(pen->FStyle);
            SetWidth(pen->FWidth);
        });
        return;
    }
    TGraphicsObject::Assign(Source);
}

} // namespace lx
