#include "TLxLineChart.h"

#include "TPen.h"

namespace lx {

void TLxLineChart::InitializeChart()
{
    TLxCustomLineChart::InitializeChart();
    SetEnabled(TBasicCharts{bcLine});
}

TColor TLxLineChart::GetColor() const
{
    return Pen()->Color();
}

void TLxLineChart::SetColor(TColor Value)
{
    if (Pen()->Color() != Value)
        Pen()->SetColor(Value);
}

} // namespace lx
