#include "TLxGuideChartValue.h"

#include "LxGeometry.h"
#include "TLxGuideChartValues.h"

namespace lx {

void TLxGuideChartValue::SetOrientation(TLineOrientations Value)
{
    if (Value == FOrientation)
        return;
    FOrientation = Value;
    Changed(false);
}

TLineOrientations TLxGuideChartValue::SelectGuide(const TLxPoint &Point,
                                                  TLineOrientations Orientations,
                                                  const TLxRect &Rect)
{
    if (!PtInLxRect(Point, Rect))
        return {};
    return Orientations * TLineOrientations{lnHorizontal, lnVertical};
}

TLineOrientations TLxGuideChartValue::SelectGuide(const TLxPoint &Point, const TLxRect &Rect) const
{
    TLineOrientations result = SelectGuide(Point, FOrientation, Rect);
    if (result.IsEmpty() && FOrientation.Contains(lnHorizontal))
        result = SelectGuide(LxPoint(Rect.Left, Y()), FOrientation, Rect);
    if (result.IsEmpty() && FOrientation.Contains(lnVertical))
        result = SelectGuide(LxPoint(X(), Rect.Top), FOrientation, Rect);
    return result;
}

bool TLxGuideChartValue::Selectable(const TLxRect &Rect, TLxChartSelectionAction Action) const
{
    if (SelectGuide(LxPoint(X(), Y()), Rect).IsEmpty())
        return false;
    return SelectionResult(true, Action);
}

void TLxGuideChartValue::Assign(const TPersistent *Source)
{
    if (auto *guide = dynamic_cast<const TLxGuideChartValue *>(Source))
        FOrientation = guide->FOrientation;
    TLx2DChartValue::Assign(Source);
}

TLxGuideChartValues *TLxGuideChartValue::Collection() const
{
    return dynamic_cast<TLxGuideChartValues *>(TLxChartValue::Collection());
}

} // namespace lx
