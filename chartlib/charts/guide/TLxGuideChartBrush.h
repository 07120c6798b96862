#pragma once

#include "LxChartlibExport.h"

#include "TBrush.h"

namespace lx {

// The brush of guide charts: clear unless set otherwise.
class LX_CHARTLIB_EXPORT TLxGuideChartBrush : public TBrush
{
    Q_GADGET
    LX_PERSISTENT

public:
    explicit TLxGuideChartBrush(const TConstruction &Construction = {}) : TBrush(Construction)
    {
        SetStyle(bsClear);
    }

    // Loading a colour makes a clear brush solid, so the style is always written (after the
    // colour) and read back as it was.
    Q_INVOKABLE bool StyleIsStored() const { return true; }
};

} // namespace lx
