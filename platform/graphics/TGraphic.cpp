#include "TGraphic.h"

namespace lx {

TGraphic::~TGraphic() = default;

void TGraphic::SetTransparent(bool Value)
{
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    Changed();
}

void TGraphic::Changed()
{
    if (FOnChange)
        FOnChange(this);
}

} // namespace lx
