#pragma once

#include "LxChartlibExport.h"

#include "TLxChartLabelMetaData.h"

namespace lx {

// A label with its text, for example the title of an axis.
class LX_CHARTLIB_EXPORT TLxChartLabel : public TLxChartLabelMetaData
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(QString Text READ Text WRITE SetText)

public:
    explicit TLxChartLabel(const TConstruction &Construction = {});
};

} // namespace lx
