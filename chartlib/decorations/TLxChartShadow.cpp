#include "TLxChartShadow.h"

#include "LxGraphics.h"
#include "TColor.h"

#include <limits>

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
    // Sides saturate at the ends of int, so that any size gives a rectangle.
    const auto plus = [this](int Side) { return SaturatedAdd(Side, FSize); };
    const auto minus = [this](int Side) { return SaturatedAdd(Side, -qint64(FSize)); };
    switch (FDirection) {
    case sdBottomLeft:
        return TRect(R.Left, plus(R.Top), minus(R.Right), R.Bottom);
    case sdTopRight:
        return TRect(plus(R.Left), R.Top, R.Right, minus(R.Bottom));
    case sdTopLeft:
        return TRect(R.Left, R.Top, minus(R.Right), minus(R.Bottom));
    case sdBottomRight:
    default:
        return TRect(plus(R.Left), plus(R.Top), R.Right, R.Bottom);
    }
}

TRect TLxChartShadow::NonShadowRect(const TRect &R) const
{
    TRect result = ShadowRect(R);
    const int size = FSize;
    const int negated = size == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max()
                                                                 : -size;
    switch (FDirection) {
    case sdBottomLeft:
        result = result.Offset(size, negated);
        break;
    case sdTopRight:
        result = result.Offset(negated, size);
        break;
    case sdTopLeft:
        result = result.Offset(size, size);
        break;
    case sdBottomRight:
    default:
        result = result.Offset(negated, negated);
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
