#include "LxChartMargins.h"

#include "MathUtils.h"
#include "TLxObjectRect.h"

namespace lx {

namespace {

int Percent(int Part, int Whole)
{
    return int(Round(double(Part) * Whole / 100.0));
}

} // namespace

TRect DefaultMarginsRect()
{
    return TRect(3, 4, 3, 4);
}

TRect ModifyRectByMargins(const TRect &Rect, const TRect &Margins, bool Pixels)
{
    if (Pixels)
        return TRect(Rect.Left + Margins.Left, Rect.Top + Margins.Top, Rect.Right - Margins.Right,
                     Rect.Bottom - Margins.Bottom);
    const int width = Rect.Right - Rect.Left;
    const int height = Rect.Bottom - Rect.Top;
    return TRect(Rect.Left + Percent(Margins.Left, width), Rect.Top + Percent(Margins.Top, height),
                 Rect.Right - Percent(Margins.Right, width), Rect.Bottom - Percent(Margins.Bottom, height));
}

TRect ModifyRectByMargins(const TRect &Rect, const TLxObjectRect &Margins, bool Pixels)
{
    return ModifyRectByMargins(Rect, Margins.Rect(), Pixels);
}

} // namespace lx
