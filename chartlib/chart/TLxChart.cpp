#include "TLxChart.h"

#include "LxChartClasses.h"

namespace lx {

TLxChart::TLxChart(TComponent *AOwner, const TConstruction &Construction)
    : TLxCustomChart(AOwner, Construction)
{
    // Streaming needs the library's set types and classes known by name.
    RegisterChartClasses();
}

} // namespace lx
