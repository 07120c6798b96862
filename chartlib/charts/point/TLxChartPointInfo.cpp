/*
 * Keeps the size and shapes of a point symbol and draws it through DrawShape(). The setters skip
 * an unchanged value and otherwise report through Changed(), while InternalDraw() paints the base
 * area first and then a sample symbol with DrawPoint().
 */
#include "TLxChartPointInfo.h"

#include "LxChartPalette.h"
#include "LxGraphics.h"
#include "TLxCustomPointChart.h"

#include <algorithm>
#include <cstdlib>

namespace lx {

void TLxChartPointInfo::Initialize()
{
    TLxChartGraphicArea::Initialize();
    FWidth = DefaultSize;
    FHeight = DefaultSize;
    Brush()->SetColor(GetChartColor());
}

void TLxChartPointInfo::Assign(const TPersistent *Source)
{
    // The fields are copied without the setters, so no Changed() is raised for each one.
    if (auto *info = dynamic_cast<const TLxChartPointInfo *>(Source); info && info != this) {
        FHeight = info->FHeight;
        FWidth = info->FWidth;
        FStyle = info->FStyle;
        FDefaultStyle = info->FDefaultStyle;
    }
    TLxChartGraphicArea::Assign(Source);
}

void TLxChartPointInfo::SetHeight(int Value)
{
    if (Value == FHeight)
        return;
    FHeight = std::max(Value, 0);
    Changed();
}

void TLxChartPointInfo::SetWidth(int Value)
{
    if (Value == FWidth)
        return;
    FWidth = std::max(Value, 0);
    Changed();
}

void TLxChartPointInfo::SetStyle(TLxShapeStyle Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}

void TLxChartPointInfo::SetDefaultStyle(TLxShapeStyle Value)
{
    if (Value == FDefaultStyle || Value == ssImage)
        return;
    FDefaultStyle = Value;
    Changed();
}

void TLxChartPointInfo::DrawPoint(TCanvas *Canvas, const TRect &Rect, const TImageList *Images,
                                  int ImageIndex) const
{
    // The last argument is a twentieth of the width but at least 1: 100 pixels give 5, while 10
    // give 0, raised to 1.
    DrawShape(Canvas, Rect, Images, ImageIndex, FStyle, FDefaultStyle, true, clBtnHighlight,
              clBtnShadow, std::max(std::abs(Rect.Right - Rect.Left) / 20, 1));
}

void TLxChartPointInfo::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    TLxChartGraphicArea::InternalDraw(Canvas, Rect);
    // The sample belongs to no value, hence the index -1; without an owner there is no image list
    // either.
    DrawPoint(Canvas, Rect, FOwner ? FOwner->ImageList() : nullptr, -1);
}

} // namespace lx
