#include "TLxChartLabel.h"

namespace lx {

TLxChartLabel::TLxChartLabel(const TConstruction &Construction) : TLxChartLabelMetaData(Construction) { }

} // namespace lx
