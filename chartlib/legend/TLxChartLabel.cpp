#include "TLxChartLabel.h"

namespace lx {

TLxChartLabel::TLxChartLabel() = default;

} // namespace lx
