#pragma once

#include "LxChartlibExport.h"

#include "TLxChartValue.h"

namespace lx {

class TLxPieChartValues;

// One slice of a pie: its number (Value), and how far the slice stands out of the pie.
class LX_CHARTLIB_EXPORT TLxPieChartValue : public TLxChartValue
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(int Explode READ Explode WRITE SetExplode)
public:
    static constexpr int MaxExplode = 100;

    TLxPieChartValue() = default;

    // How far the slice moves out along its middle, in percent of the pie's radius (0: in
    // place); kept within 0 .. MaxExplode.
    int Explode() const { return FExplode; }
    void SetExplode(int Value);

    void Assign(const TPersistent *Source) override;

    TLxPieChartValues *Collection() const;

private:
    int FExplode = 0;
};

} // namespace lx
