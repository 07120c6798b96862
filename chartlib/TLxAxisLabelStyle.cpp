#include "TLxAxisLabelStyle.h"

#include "LxGraphics.h"
#include "TCanvas.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace lx {

TLxAxisLabelStyle::~TLxAxisLabelStyle()
{
    SetOnChange(nullptr);
}

void TLxAxisLabelStyle::Initialize()
{
    TLxChartGraphic::Initialize();
    FAlignment = taCenter;
    FFont = std::make_unique<TLxDeltaFont>();
}

void TLxAxisLabelStyle::InitializeEvents()
{
    TLxChartGraphic::InitializeEvents();
    FFont->SetOnChange([this](TObject *) {
        if (!FRotating)
            Changed();
    });
}

void TLxAxisLabelStyle::Assign(const TPersistent *Source)
{
    const auto *source = dynamic_cast<const TLxAxisLabelStyle *>(Source);
    if (!source) {
        TLxChartGraphic::Assign(Source);
        return;
    }
    FAlignment = source->FAlignment;
    FAngle = source->FAngle;
    FRotating = true;
    FFont->Assign(source->FFont.get());
    FRotating = false;
    ApplyAngleToFont();
    TLxChartGraphic::Assign(Source);
    Changed();
}

void TLxAxisLabelStyle::ApplyAngleToFont()
{
    FRotating = true;
    RotateFont(FFont.get(), FAngle);
    FRotating = false;
}

void TLxAxisLabelStyle::SetAlignment(TAlignment Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Changed();
}

void TLxAxisLabelStyle::SetFont(const TFont *Value)
{
    if (!Value || Value == FFont.get())
        return;
    FFont->Assign(Value);
    ApplyAngleToFont();
}

void TLxAxisLabelStyle::SetFontBase(const TFont *Base)
{
    if (!Base)
        return;
    FFont->Assign(Base);
    FFont->SetDeltaBase(Base);
    ApplyAngleToFont();
}

void TLxAxisLabelStyle::FontBaseChanged(const TFont *Base)
{
    if (!Base)
        return;
    FFont->BaseChanged(Base);
    ApplyAngleToFont();
}

void TLxAxisLabelStyle::SetAngle(int Value)
{
    Value %= 360;
    if (Value < 0)
        Value += 360;
    if (Value == FAngle) {
        ApplyAngleToFont();
        return;
    }
    FAngle = Value;
    ApplyAngleToFont();
    Changed();
}

void TLxAxisLabelStyle::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    const QString text = GetText();
    if (text.isEmpty())
        return;
    Canvas->SetFont(FFont.get());
    TPoint offset;
    const TSize size = GetRotatedTextExtent(Canvas, FAngle, text, offset);
    TPoint anchor(Rect.Left, Rect.Top);
    if (FAlignment == taRightJustify)
        anchor.X = int(std::max<std::int64_t>(std::int64_t(Rect.Right) - size.cx, INT_MIN));
    else if (FAlignment == taCenter)
        anchor = TPoint(Rect.CenterPoint().X - size.cx / 2, Rect.CenterPoint().Y - size.cy / 2);
    Canvas->TextOut(anchor.X + offset.X, anchor.Y + offset.Y, text);
}

} // namespace lx
