#pragma once

#include "LxChartlibExport.h"

// Watches the finite X of a sequence of points for a turn: X that runs one way (ascending or
// descending, equal X repeating) never turns back.

namespace lx {

class LX_CHARTLIB_EXPORT TLxXDirection
{
public:
    // Takes the next finite X; false from the first X that turns back on.
    bool Take(double X)
    {
        if (FHavePrevious && X != FPrevious) {
            const int step = X > FPrevious ? 1 : -1;
            if (FDirection == 0)
                FDirection = step;
            else if (step != FDirection)
                FTurned = true;
        }
        FPrevious = X;
        FHavePrevious = true;
        return !FTurned;
    }
    bool Monotonic() const { return !FTurned; }

private:
    double FPrevious = 0;
    int FDirection = 0;
    bool FHavePrevious = false;
    bool FTurned = false;
};

} // namespace lx
