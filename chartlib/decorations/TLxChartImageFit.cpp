#include "TLxChartImageFit.h"

#include <cmath>

namespace lx {

namespace {

int TruncToInt(double Value)
{
    if (!(std::fabs(Value) < 2147483647.0))
        return Value < 0 ? -2147483647 : 2147483647;
    return int(std::trunc(Value));
}

} // namespace

TSize ProportionalFitSize(int W, int H, int D, int E)
{
    const double q = double(W) / H;
    const TSize byWidth{D, TruncToInt(D / q)};
    const TSize byHeight{TruncToInt(q * E), E};
    if (H < W)
        return byWidth.cy > E ? byHeight : byWidth;
    return byHeight.cx > D ? byWidth : byHeight;
}

} // namespace lx
