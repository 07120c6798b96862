#pragma once

#include "LxChartlibExport.h"

#include "TPen.h"

namespace lx {

// The pen of line and area charts: two pixels wide unless set otherwise (a width of 2 is the
// default and is not streamed).
class LX_CHARTLIB_EXPORT TLxLineChartPen : public TPen
{
    Q_GADGET
    LX_PERSISTENT

public:
    static constexpr int DefaultWidth = 2;

    explicit TLxLineChartPen(const TConstruction &Construction = {}) : TPen(Construction)
    {
        SetWidth(DefaultWidth);
    }
};

} // namespace lx
