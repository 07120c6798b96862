#include "TLx2DChartValue.h"

#include "LxGeometry.h"
#include "TLx2DChartValues.h"

namespace lx {

double TLx2DChartValue::GetDefValue() const
{
    return Y();
}

void TLx2DChartValue::SetDefValue(double Value)
{
    SetY(Value);
}

bool TLx2DChartValue::Selectable(const TLxRect &Rect, TLxChartSelectionAction Action) const
{
    return SelectionResult(PtInLxRect(LxPoint(X(), Y()), Rect), Action);
}

TLx2DChartValues *TLx2DChartValue::Collection() const
{
    return dynamic_cast<TLx2DChartValues *>(TLxChartValue::Collection());
}

} // namespace lx
