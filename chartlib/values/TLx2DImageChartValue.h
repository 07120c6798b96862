#pragma once

#include "LxChartlibExport.h"

#include "TLx2DChartValue.h"

namespace lx {

class TLx2DImageChartValues;

// A point with the index of a picture in an image list of the chart that draws it; -1 means
// none.
class LX_CHARTLIB_EXPORT TLx2DImageChartValue : public TLx2DChartValue
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
public:
    TLx2DImageChartValue() = default;

    int ImageIndex() const { return FImageIndex; }
    // Values below -1 are taken as -1.
    void SetImageIndex(int Value);

    void Assign(const TPersistent *Source) override;

    TLx2DImageChartValues *Collection() const;

private:
    int FImageIndex = -1;
};

} // namespace lx
