#include "TLxChart.h"

#include "LxChartClasses.h"

namespace lx {

TLxChart::TLxChart(TComponent *AOwner) : TLxCustomChart(AOwner)
{
    // Streaming needs the library's set types and classes known by name.
    RegisterChartClasses();
}

} // namespace lx
