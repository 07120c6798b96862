#include "TLxCustomChartLabel.h"

#include "LxGraphics.h"
#include "TCanvas.h"
#include "TColor.h"

namespace lx {

namespace {

int NormalisedAngle(int Value)
{
    return ((Value % 360) + 360) % 360;
}

} // namespace

TLxCustomChartLabel::~TLxCustomChartLabel()
{
    FFont.SetOnChange(nullptr);
}

void TLxCustomChartLabel::Initialize()
{
    TLxChartGraphic::Initialize();
    FAlignment = taCenter;
    FFont.SetColor(clBlack);
}

void TLxCustomChartLabel::InitializeEvents()
{
    TLxChartGraphic::InitializeEvents();
    FFont.SetOnChange(SenderChangedEvent());
}

void TLxCustomChartLabel::Assign(const TPersistent *Source)
{
    if (auto *label = dynamic_cast<const TLxCustomChartLabel *>(Source)) {
        FAlignment = label->FAlignment;
        FAngle = label->FAngle;
        FText = label->FText;
        SetFont(&label->FFont);
    }
    TLxChartGraphic::Assign(Source);
}

QString TLxCustomChartLabel::GetText() const
{
    return FText;
}

void TLxCustomChartLabel::SetText(const QString &Value)
{
    if (Value == FText)
        return;
    FText = Value;
    Changed();
}

void TLxCustomChartLabel::SetAngle(int Value)
{
    const int angle = NormalisedAngle(Value);
    if (angle == FAngle) {
        // The font may have been set apart from the label since; turn it back.
        if (FAngle != 0)
            ApplyAngle();
        return;
    }
    FAngle = angle;
    ApplyAngle();
    Changed();
}

void TLxCustomChartLabel::SetFont(const TFont *Value)
{
    FFont.Assign(Value);
    if (FAngle != 0)
        ApplyAngle();
}

void TLxCustomChartLabel::SetFontBase(const TFont *Base)
{
    if (!Base)
        return;
    FFont.Assign(Base);
    FFont.SetDeltaBase(Base);
    if (FAngle != 0)
        ApplyAngle();
}

void TLxCustomChartLabel::FontBaseChanged(const TFont *Base)
{
    if (!Base)
        return;
    FFont.BaseChanged(Base);
    if (FAngle != 0)
        ApplyAngle();
}

void TLxCustomChartLabel::SetAlignment(TAlignment Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Changed();
}

void TLxCustomChartLabel::ApplyAngle()
{
    RotateFont(&FFont, FAngle);
}

TPoint TLxCustomChartLabel::TextBoxOrigin(const TRect &Rect, const TSize &Box) const
{
    switch (FAlignment) {
    case taLeftJustify:
        return Rect.TopLeft();
    case taRightJustify:
        return TPoint(Rect.Right - Box.cx, Rect.Top);
    case taCenter:
    default: {
        const TPoint centre = Rect.CenterPoint();
        return TPoint(centre.X - Box.cx / 2, centre.Y - Box.cy / 2);
    }
    }
}

void TLxCustomChartLabel::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    Canvas->SetFont(&FFont);
    const QString text = GetText();
    TPoint offset;
    const TSize box = GetRotatedTextExtent(Canvas, FAngle, text, offset);
    const TPoint at = TextBoxOrigin(Rect, box);
    Canvas->TextOut(at.X + offset.X, at.Y + offset.Y, text);
}

} // namespace lx
