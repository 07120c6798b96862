#include "TLxChartLabelMetaData.h"

namespace lx {

TLxChartLabelMetaData::TLxChartLabelMetaData() = default;

} // namespace lx
