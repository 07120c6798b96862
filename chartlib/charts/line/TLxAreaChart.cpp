#include "TLxAreaChart.h"

namespace lx {

void TLxAreaChart::InitializeChart()
{
    TLxCustomLineChart::InitializeChart();
    SetEnabled(TBasicCharts{bcArea});
}

} // namespace lx
