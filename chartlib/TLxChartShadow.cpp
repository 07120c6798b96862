#include "TLxChartShadow.h"

#include "LxGraphics.h"
#include "TColor.h"

namespace lx {

namespace {

constexpr int RaisedStylesStart = 12;

} // namespace

void TLxChartShadow::Initialize()
{
    TLxChartGraphicArea::Initialize();
    Brush()->SetColor(clBlack);
    Brush()->SetStyle(bsSolid);
}

void TLxChartShadow::Assign(const TPersistent *Source)
{
    if (auto *shadow = dynamic_cast<const TLxChartShadow *>(Source)) {
        FSize = shadow->FSize;
        FDirection = shadow->FDirection;
    }
    TLxChartGraphicArea::Assign(Source);
}

void TLxChartShadow::Draw(TCanvas *Canvas, const TRect &R, TLxShapeStyle Style)
{
    FStyle = Style;
    Draw(Canvas, R);
}

TRect TLxChartShadow::ShadowRect(const TRect &R) const
{
    switch (FDirection) {
    case sdBottomLeft:
        return TRect(R.Left, R.Top + FSize, R.Right - FSize, R.Bottom);
    case sdTopRight:
        return TRect(R.Left + FSize, R.Top, R.Right, R.Bottom - FSize);
    case sdTopLeft:
        return TRect(R.Left, R.Top, R.Right - FSize, R.Bottom - FSize);
    case sdBottomRight:
    default:
        return TRect(R.Left + FSize, R.Top + FSize, R.Right, R.Bottom);
    }
}

TRect TLxChartShadow::NonShadowRect(const TRect &R) const
{
    TRect result = ShadowRect(R);
    switch (FDirection) {
    case sdBottomLeft:
        result = result.Offset(FSize, -FSize);
        break;
    case sdTopRight:
        result = result.Offset(-FSize, FSize);
        break;
    case sdTopLeft:
        result = result.Offset(FSize, FSize);
        break;
    case sdBottomRight:
    default:
        result = result.Offset(-FSize, -FSize);
        break;
    }
    return result;
}

void TLxChartShadow::SetDirection(TLxShadowDirection Value)
{
    if (Value == FDirection)
        return;
    FDirection = Value;
    Changed();
}

void TLxChartShadow::SetSize(int Value)
{
    if (Value == FSize)
        return;
    FSize = Value;
    Changed();
}

void TLxChartShadow::SetStyle(TLxShapeStyle Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value == ssImage ? ssRectangle : Value;
    Changed();
}

void TLxChartShadow::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    TLxChartGraphicArea::InternalDraw(Canvas, Rect);
    const TRect shadow = ShadowRect(Rect);
    if (FSize <= 0 || shadow.IsEmpty())
        return;
    int style = FStyle;
    if (style >= RaisedStylesStart)
        style -= RaisedStylesStart;
    DrawShape(Canvas, shadow, nullptr, TLxShapeStyle(style), true, clBtnHighlight, clBtnShadow,
              3);
}

} // namespace lx
