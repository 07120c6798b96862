#pragma once

#include "LxChartlibExport.h"

#include "TRect.h"

#include <cstdint>

namespace lx {

// The pixels of a rectangle along one axis direction: Left and width for a horizontal axis,
// Top and height for a vertical one.
struct LX_CHARTLIB_EXPORT TLxPixelExtent
{
    int Start = 0;
    int Length = 0;

    static TLxPixelExtent Horizontal(const TRect &R) { return Of(R.Left, R.Right); }
    static TLxPixelExtent Vertical(const TRect &R) { return Of(R.Top, R.Bottom); }
    // The extent from From to To; a length that does not fit in an int is clamped.
    static TLxPixelExtent Of(int From, int To);

    friend bool operator==(const TLxPixelExtent &, const TLxPixelExtent &) = default;
};

// The pixels onto which an axis maps its range: Lo for the start of the range of an
// unmirrored mapping, Hi for its end.
struct LX_CHARTLIB_EXPORT TLxAxisSpan
{
    std::int64_t Lo = 0;
    std::int64_t Hi = 0;

    double Size() const { return double(Hi - Lo); }
    friend bool operator==(const TLxAxisSpan &, const TLxAxisSpan &) = default;
};

} // namespace lx
