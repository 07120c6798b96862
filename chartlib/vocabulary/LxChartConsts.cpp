#include "LxChartConsts.h"

namespace lx {

void RegisterChartConstsTypes()
{
    RegisterSetType<TChartUserActions>();
    RegisterSetType<TLxChartTypes>();
    RegisterSetType<TChartOptions>();
    RegisterSetType<TAxisHints>();
    RegisterSetType<TLxChartValueOptions>();
    RegisterSetType<TValueMetaData>();
    RegisterSetType<TXYSet>();
    RegisterSetType<TXYZSet>();
    RegisterSetType<TImageOptions>();
    RegisterSetType<TLxChartAxisLocations>();
    RegisterSetType<TAxisOptions>();
    RegisterSetType<TAxisDrawGridOptions>();
    RegisterSetType<TBasicCharts>();
    RegisterSetType<TPieSliceOptions>();
    RegisterSetType<TEQOptions>();
    RegisterSetType<TLineOrientations>();
}

} // namespace lx
