#pragma once

#include "LxFuzzylibExport.h"

namespace lx {

// One point of a membership function: a value of the universe and its membership in [0, 1].
struct LX_FUZZYLIB_EXPORT TFuzzyPoint
{
    double X = 0;
    double Y = 0;
    bool operator==(const TFuzzyPoint &Other) const { return X == Other.X && Y == Other.Y; }
};

} // namespace lx
