#include "TLxPixelExtent.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lx {

TLxPixelExtent TLxPixelExtent::Of(int From, int To)
{
    constexpr std::int64_t largest = std::numeric_limits<int>::max();
    const std::int64_t length = std::int64_t(To) - From;
    return {From, int(std::clamp<std::int64_t>(length, -largest, largest))};
}

} // namespace lx
