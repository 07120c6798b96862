#include "TLxChartHeader.h"

#include "LxGraphics.h"
#include "TCanvas.h"
#include "TColor.h"

#include <algorithm>
#include <cstdlib>

namespace lx {

TLxChartHeader::TLxChartHeader(bool IsHeader, const TFont *PanelFont, const TConstruction &Construction)
    : TLxChartImageArea(Construction), FIsHeader(IsHeader), FText(IsHeader ? QStringLiteral("Chart") : QStringLiteral("Footer"))
{
    if (PanelFont) {
        FFont.Assign(PanelFont);
        FFont.SetDeltaBase(PanelFont);
    }
    FFont.SetColor(IsHeader ? clBlue : clRed);
}

TLxChartHeader::~TLxChartHeader()
{
    FFont.SetOnChange(nullptr);
}

void TLxChartHeader::Initialize()
{
    TLxChartImageArea::Initialize();
    FHeight = 3 * FFont.Size();
    FAlignment = taCenter;
    SetImageOptions(TImageOptions{ioStretch});
    Brush()->SetStyle(bsClear);
}

void TLxChartHeader::InitializeEvents()
{
    TLxChartImageArea::InitializeEvents();
    FFont.SetOnChange(SenderChangedEvent());
}

void TLxChartHeader::Assign(const TPersistent *Source)
{
    if (auto *header = dynamic_cast<const TLxChartHeader *>(Source)) {
        FAngle = header->FAngle;
        FText = header->FText;
        FAlignment = header->FAlignment;
        FHeight = header->FHeight;
        FWidth = header->FWidth;
        SetFont(&header->FFont);
    }
    TLxChartImageArea::Assign(Source);
}

void TLxChartHeader::SetText(const QString &Value)
{
    if (Value == FText)
        return;
    FText = Value;
    Changed();
}

void TLxChartHeader::SetAlignment(TAlignment Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Changed();
}

void TLxChartHeader::SetAngle(int Value)
{
    if (Value == FAngle)
        return;
    FAngle = ((Value % 360) + 360) % 360;
    RotateFont(&FFont, FAngle);
    Changed();
}

void TLxChartHeader::SetFont(const TFont *Value)
{
    FFont.Assign(Value);
    if (FAngle != 0)
        RotateFont(&FFont, FAngle);
}

void TLxChartHeader::SetHeight(int Value)
{
    if (Value == FHeight)
        return;
    FHeight = std::max(Value, FontPixelHeight());
    Changed();
}

// A font set by size has a negative Height (the character height); 0 is the default size.
int TLxChartHeader::FontPixelHeight() const
{
    const int height = FFont.Height();
    return height == 0 ? MulDiv(TFont::DefaultSize, TFont::PixelsPerInch, 72) : std::abs(height);
}

void TLxChartHeader::SetWidth(int Value)
{
    if (Value == FWidth)
        return;
    FWidth = Value;
    Changed();
}

TRect TLxChartHeader::BandRect(const TRect &R) const
{
    TRect band = R;
    if (FIsHeader)
        band.Bottom = SaturatedAdd(R.Top, FHeight);
    else
        band.Top = SaturatedAdd(R.Bottom, -qint64(FHeight));
    return band;
}

TPoint TLxChartHeader::TextBoxOrigin(const TRect &Band, const TSize &Box) const
{
    const int m = FAngle % 180;
    const bool steep = m > 45 && m < 135;
    switch (FAlignment) {
    case taLeftJustify:
        return TPoint(Band.Left, steep ? Band.Bottom - Box.cy : Band.Top);
    case taRightJustify:
        return TPoint(Band.Right - Box.cx, Band.Top);
    case taCenter:
    default: {
        const TPoint centre = Band.CenterPoint();
        return TPoint(centre.X - Box.cx / 2, centre.Y - Box.cy / 2);
    }
    }
}

void TLxChartHeader::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    const TRect band = BandRect(Rect);
    if (band.IsEmpty())
        return;
    TLxChartImageArea::InternalDraw(Canvas, band);
    Canvas->SetFont(&FFont);
    // The box that holds the turned text is placed by the alignment; for unturned text it is
    // the text's extent and the start point is its top-left corner.
    TPoint offset;
    const TSize box = GetRotatedTextExtent(Canvas, FAngle, FText, offset);
    const TPoint at = TextBoxOrigin(band, box);
    Canvas->TextRect(band, at.X + offset.X, at.Y + offset.Y, FText);
}

} // namespace lx
