#include "TLxAxisTitle.h"

#include "LxAxisText.h"
#include "TCanvas.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace lx {

TLxAxisTitle::~TLxAxisTitle() = default;

void TLxAxisTitle::Assign(const TPersistent *Source)
{
    if (const auto *source = dynamic_cast<const TLxAxisTitle *>(Source))
        FText = source->FText;
    TLxAxisLabelStyle::Assign(Source);
}

void TLxAxisTitle::SetText(const QString &Value)
{
    if (Value == FText)
        return;
    FText = Value;
    Changed();
}

void TLxAxisTitle::Draw(TCanvas *Canvas, const TRect &Rect) const
{
    if (FText.isEmpty())
        return;
    Canvas->SetFont(Font());
    TPoint offset;
    const TSize size = AxisRotatedTextExtent(Canvas, Angle(), FText, offset);
    TPoint anchor(Rect.Left, Rect.Top);
    if (Alignment() == taRightJustify)
        anchor.X = int(std::max<std::int64_t>(std::int64_t(Rect.Right) - size.cx, INT_MIN));
    else if (Alignment() == taCenter)
        anchor = TPoint(Rect.CenterPoint().X - size.cx / 2, Rect.CenterPoint().Y - size.cy / 2);
    Canvas->TextOut(anchor.X + offset.X, anchor.Y + offset.Y, FText);
}

} // namespace lx
