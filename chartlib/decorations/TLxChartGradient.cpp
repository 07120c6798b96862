#include "TLxChartGradient.h"

#include "LxGraphics.h"

#include <algorithm>

namespace lx {

void TLxChartGradient::Assign(const TPersistent *Source)
{
    if (auto *gradient = dynamic_cast<const TLxChartGradient *>(Source)) {
        FCoarseness = gradient->FCoarseness;
        FStartColor = gradient->FStartColor;
        FEndColor = gradient->FEndColor;
        FDirection = gradient->FDirection;
    }
    TLxChartGraphic::Assign(Source);
}

void TLxChartGradient::SetDirection(TGradientDirection Value)
{
    if (Value == FDirection)
        return;
    FDirection = Value;
    Changed();
}

void TLxChartGradient::SetCoarseness(int Value)
{
    Value = std::max(Value, 1);
    if (Value == FCoarseness)
        return;
    FCoarseness = Value;
    Changed();
}

void TLxChartGradient::SetStartColor(TColor Value)
{
    if (!AcceptColor(Value, "lx::TLxChartGradient::SetStartColor"))
        return;
    if (Value == FStartColor)
        return;
    FStartColor = Value;
    Changed();
}

void TLxChartGradient::SetEndColor(TColor Value)
{
    if (!AcceptColor(Value, "lx::TLxChartGradient::SetEndColor"))
        return;
    if (Value == FEndColor)
        return;
    FEndColor = Value;
    Changed();
}

void TLxChartGradient::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    DirectionGradient(Canvas, Rect, FStartColor, FEndColor, FDirection, FCoarseness);
}

} // namespace lx
