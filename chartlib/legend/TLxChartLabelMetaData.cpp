#include "TLxChartLabelMetaData.h"

namespace lx {

TLxChartLabelMetaData::TLxChartLabelMetaData(const TConstruction &Construction)
    : TLxCustomChartLabel(Construction)
{
}

} // namespace lx
