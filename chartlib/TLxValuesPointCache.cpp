#include "TLxValuesPointCache.h"

#include "TLxChartValues.h"

#include <cmath>
#include <cstring>

namespace lx {

TLxValuesPointCache::TKey TLxValuesPointCache::KeyOf(const TLxChartValues &Values, double YOffset,
                                                     int XDim, int YDim)
{
    return {&Values, Values.ChangeStamp(), YOffset, XDim, YDim};
}

bool TLxValuesPointCache::IsCurrent(const TLxChartValues &Values, double YOffset, int XDim,
                                    int YDim) const
{
    // The offset compares by its bits: a NaN offset is current for the same NaN.
    const TKey key = KeyOf(Values, YOffset, XDim, YDim);
    return key.Values == FKey.Values && key.Stamp == FKey.Stamp && key.XDim == FKey.XDim
           && key.YDim == FKey.YDim
           && std::memcmp(&key.YOffset, &FKey.YOffset, sizeof(double)) == 0;
}

void TLxValuesPointCache::Update(const TLxChartValues &Values, double YOffset, int XDim, int YDim)
{
    if (IsCurrent(Values, YOffset, XDim, YDim))
        return;
    FKey = TKey();
    const int count = Values.Count();
    FX.resize(size_t(count));
    FY.resize(size_t(count));
    int direction = 0;
    bool monotonic = true;
    double previous = 0;
    bool havePrevious = false;
    bool allFinite = true;
    for (int i = 0; i < count; ++i) {
        const TLxChartValue *value = Values.Items(i);
        const double x = value->GetValue(XDim);
        const double y = value->GetValue(YDim) + YOffset;
        FX[size_t(i)] = x;
        FY[size_t(i)] = y;
        allFinite = allFinite && std::isfinite(y);
        if (!std::isfinite(x)) {
            allFinite = false;
            continue;
        }
        if (havePrevious && x != previous) {
            const int step = x > previous ? 1 : -1;
            if (direction == 0)
                direction = step;
            else if (step != direction)
                monotonic = false;
        }
        previous = x;
        havePrevious = true;
    }
    FMonotonicX = monotonic;
    FAllFinite = allFinite;
    FKey = KeyOf(Values, YOffset, XDim, YDim);
}

void TLxValuesPointCache::Clear()
{
    FKey = TKey();
    FX = {};
    FY = {};
    FMonotonicX = false;
    FAllFinite = false;
}

} // namespace lx
