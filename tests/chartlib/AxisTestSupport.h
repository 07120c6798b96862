#pragma once

#include "TLxAxisScale.h"

namespace lx::test {

// A scale on Location with Options over Minimum..Maximum, the zoom range following the range.
inline void SetUpScale(TLxAxisScale &Scale, TLxChartAxisLocation Location, TAxisOptions Options,
                       double Minimum, double Maximum)
{
    Scale.SetLocation(Location);
    Scale.SetOptions(Options);
    Scale.SetMaximum(Maximum);
    Scale.SetMinimum(Minimum);
    Scale.SetOptionsField(Options);
}

} // namespace lx::test
