#pragma once

#include "LxChartlibExport.h"

#include "TLxChartValue.h"

namespace lx {

class TLxBarChartValues;

// One bar: its number (Value) and the index of its picture in the chart's image list, -1 for
// none.
class LX_CHARTLIB_EXPORT TLxBarChartValue : public TLxChartValue
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
public:
    TLxBarChartValue() = default;

    int ImageIndex() const { return FImageIndex; }
    // Values below -1 are taken as -1.
    void SetImageIndex(int Value);

    void Assign(const TPersistent *Source) override;

    TLxBarChartValues *Collection() const;

private:
    int FImageIndex = -1;
};

} // namespace lx
