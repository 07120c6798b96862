#pragma once

#include "LxChartlibExport.h"

#include "TLxCustomChartLabel.h"

namespace lx {

// The settings of a label without its text: the style an axis gives its value labels, and
// the base of the legend.
class LX_CHARTLIB_EXPORT TLxChartLabelMetaData : public TLxCustomChartLabel
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(lx::Classes::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(lx::TFont *Font READ Font WRITE SetFont)
    Q_PROPERTY(int Angle READ Angle WRITE SetAngle)

public:
    explicit TLxChartLabelMetaData(const TConstruction &Construction = {});
};

} // namespace lx
