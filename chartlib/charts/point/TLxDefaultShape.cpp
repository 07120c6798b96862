#include "TLxDefaultShape.h"

#include "MathUtils.h"
#include "TLxShapeChartValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lx {

namespace {

// A size in axis units as whole pixels of a symbol: rounded halves to even, and kept within
// the integers (NaN as 0).
int WholeSize(double Value)
{
    if (std::isnan(Value))
        return 0;
    constexpr double limit = std::numeric_limits<int>::max();
    return int(Round(std::clamp(Value, -limit, limit)));
}

} // namespace

TLxDefaultShape::~TLxDefaultShape()
{
    FFont.SetOnChange(nullptr);
}

void TLxDefaultShape::Initialize()
{
    TLxChartPointInfo::Initialize();
    SetWidth(DefaultShapeSize);
    SetHeight(DefaultShapeSize);
    FAlignment = taCentered;
}

void TLxDefaultShape::InitializeEvents()
{
    TLxChartPointInfo::InitializeEvents();
    FFont.SetOnChange(SenderChangedEvent());
}

void TLxDefaultShape::SetAlignment(T2DTextAlignment Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Changed();
}

void TLxDefaultShape::AssignTo(TPersistent *Dest) const
{
    auto *value = dynamic_cast<TLxShapeChartValue *>(Dest);
    if (!value) {
        TLxChartPointInfo::AssignTo(Dest);
        return;
    }
    value->SetHeight(Height());
    value->SetWidth(Width());
    value->SetStyle(Style());
    value->SetBrush(Brush());
    value->SetPen(Pen());
    value->SetAlignment(FAlignment);
    value->SetFont(&FFont);
}

void TLxDefaultShape::Assign(const TPersistent *Source)
{
    if (auto *value = dynamic_cast<const TLxShapeChartValue *>(Source)) {
        SetHeight(WholeSize(value->Height()));
        SetWidth(WholeSize(value->Width()));
        SetStyle(value->Style());
        SetBrush(value->Brush());
        SetPen(value->Pen());
        SetAlignment(value->Alignment());
        SetFont(value->Font());
        // A shape value is no point info: nothing of the symbol rule applies to it.
        return;
    }
    if (auto *shape = dynamic_cast<const TLxDefaultShape *>(Source); shape && shape != this) {
        FAlignment = shape->FAlignment;
        FFont.Assign(&shape->FFont);
    }
    TLxChartPointInfo::Assign(Source);
}

} // namespace lx
