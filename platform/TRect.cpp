#include "TRect.h"

#include <algorithm>

namespace lx {

TRect TRect::Normalized() const
{
    return {std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right),
            std::max(Top, Bottom)};
}

TRect TRect::Intersected(const TRect &Other) const
{
    const TRect a = Normalized();
    const TRect b = Other.Normalized();
    const TRect overlap{std::max(a.Left, b.Left), std::max(a.Top, b.Top),
                        std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
    return overlap.IsEmpty() ? TRect{} : overlap;
}

} // namespace lx
