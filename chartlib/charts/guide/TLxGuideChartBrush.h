#pragma once

#include "LxChartlibExport.h"

#include "TBrush.h"

namespace lx {

// The brush of guide charts: clear unless set otherwise (that style is the default and is not
// streamed).
class LX_CHARTLIB_EXPORT TLxGuideChartBrush : public TBrush
{
    Q_GADGET
    LX_PERSISTENT

public:
    TLxGuideChartBrush() { SetStyle(bsClear); }
};

} // namespace lx
