#pragma once

// The mapping shapes and locations that the round-trip and property tests of axes run through.

#include "LxChartConsts.h"

#include <cmath>

namespace lx::test {

struct Shape
{
    bool logarithmic;
    TLxLogarithmicType type;
    bool cycles;
};

// Linear, each logarithmic shape without log cycles, and each with them.
inline constexpr Shape Shapes[] = {
    {false, ltCompressRight, false}, {true, ltCompressRight, false}, {true, ltCompressLeft, false},
    {true, ltFishEye, false},        {true, ltHourGlass, false},     {true, ltCompressRight, true},
    {true, ltCompressLeft, true},    {true, ltFishEye, true},        {true, ltHourGlass, true},
};

inline constexpr TLxChartAxisLocation Locations[] = {caLeft, caRight, caBottom, caTop};

// The value at Share (0..1) of Min..Max: along the powers for log cycles, linear otherwise.
inline double ValueAtShare(const Shape &S, double Min, double Max, double Share)
{
    return S.cycles ? Min * std::pow(Max / Min, Share) : Min + Share * (Max - Min);
}

} // namespace lx::test
