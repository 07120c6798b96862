#pragma once

#include "LxChartlibExport.h"

#include "TPen.h"

namespace lx {

// The pen of guide charts: dash-dot unless set otherwise (that style is the default and is not
// streamed).
class LX_CHARTLIB_EXPORT TLxGuideChartPen : public TPen
{
    Q_GADGET
    LX_PERSISTENT

public:
    explicit TLxGuideChartPen(const TConstruction &Construction = {}) : TPen(Construction)
    {
        SetStyle(psDashDot);
    }
};

} // namespace lx
