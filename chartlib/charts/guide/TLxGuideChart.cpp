#include "TLxGuideChart.h"

#include "TBrush.h"
#include "TCanvas.h"
#include "TLxChartAxis.h"
#include "TLxCustomChartPanel.h"
#include "TLxGuideChartBrush.h"
#include "TLxGuideChartPen.h"

#include <cmath>

namespace lx {

namespace {

TRect Widened(const TRect &Rect, int By)
{
    const TRect r = Rect.Normalized();
    return TRect(r.Left - By, r.Top - By, r.Right + By, r.Bottom + By);
}

} // namespace

TLxGuideChart::TLxGuideChart(TComponent *AOwner, const TConstruction &Construction)
    : TLxChart(AOwner, Construction)
{
}

std::unique_ptr<TBrush> TLxGuideChart::CreateBrush()
{
    return std::make_unique<TLxGuideChartBrush>();
}

std::unique_ptr<TPen> TLxGuideChart::CreatePen()
{
    return std::make_unique<TLxGuideChartPen>();
}

std::unique_ptr<TLxChartValues> TLxGuideChart::CreateChartValues()
{
    return std::make_unique<TLxGuideChartValues>(this);
}

void TLxGuideChart::InitializeChart()
{
    TLxChart::InitializeChart();
    Pen()->SetStyle(psDashDot);
    Pen()->SetWidth(1);
    Brush()->SetStyle(bsClear);
}

void TLxGuideChart::SetColor(TColor Value)
{
    if (!Brush())
        return TLxChart::SetColor(Value);
    const TBrushStyle style = Brush()->Style();
    TLxChart::SetColor(Value);
    Brush()->SetStyle(style);
}

void TLxGuideChart::CreatePreviewValues()
{
    FillPreviewValues([this] {
        Values()->Add(50, 10, QString(), TColor(-1), {lnHorizontal});
        Values()->Add(50, 75, QString(), TColor(-1), {lnHorizontal});
    });
}

void TLxGuideChart::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    TLxChart::InternalDraw(Canvas, Rect);
    const TLxGuideChartValues *values = Values();
    if (!HorizontalAxis() || !VerticalAxis() || Rect.IsEmpty())
        return;
    const double offset = GetAdjOffsetVertical();
    const int last = std::min(LastIndex(), values->Count() - 1);
    for (int i = std::max(FirstIndex(), 0); i <= last; ++i) {
        const TLxGuideChartValue *value = values->Items(i);
        if (!value->Visible())
            continue;
        const TLineOrientations lines = value->Orientation();
        // A line whose place is not a number is left out, not drawn at the edge.
        const double y = value->Y() + offset;
        const int px = HorizontalAxis()->AxisToPixel(value->X(), Rect);
        const int py = VerticalAxis()->AxisToPixel(y, Rect);
        if (lines.Contains(lnHorizontal) && std::isfinite(y))
            DrawGuide(Canvas, Rect, px, py, lnHorizontal);
        if (lines.Contains(lnVertical) && std::isfinite(value->X()))
            DrawGuide(Canvas, Rect, px, py, lnVertical);
    }
}

void TLxGuideChart::DrawGuide(TCanvas *Canvas, const TRect &Rect, int X, int Y,
                              TLineOrientation Orientation)
{
    if (Orientation == lnHorizontal) {
        Canvas->MoveTo(Rect.Left, Y);
        Canvas->LineTo(Rect.Right, Y);
    } else {
        Canvas->MoveTo(X, Rect.Top);
        Canvas->LineTo(X, Rect.Bottom);
    }
}

// The values from the last down: the first visible one that a selection of Rect would take.
TLxGuideChartValue *TLxGuideChart::HitGuide(const TRect &Rect, TLineOrientations *Lines) const
{
    if (!HorizontalAxis() || !VerticalAxis())
        return nullptr;
    const TLxRect area = PixelsToValues(Rect);
    const TLxGuideChartValues *values = Values();
    for (int i = values->Count() - 1; i >= 0; --i) {
        TLxGuideChartValue *value = values->Items(i);
        if (value->Visible() && value->Selectable(area, csaSelect)) {
            if (Lines)
                *Lines = value->SelectGuide(LxPoint(value->X(), value->Y()), area);
            return value;
        }
    }
    return nullptr;
}

TLxGuideChartValue *TLxGuideChart::GuideAt(const TPoint &Point, TLineOrientations *Lines) const
{
    return HitGuide(Widened(TRect(Point.X, Point.Y, Point.X, Point.Y), HoverTolerance), Lines);
}

// The panel asks with the mouse's own pixel; a one-pixel line is hard to meet there, so the
// test takes the pixels around it too.
bool TLxGuideChart::IsSelectable(const TRect &Rect) const
{
    return HitGuide(Widened(Rect, HoverTolerance), nullptr) != nullptr;
}

TLxChartValue *TLxGuideChart::ValueAt(const TRect &Rect) const
{
    return HitGuide(Widened(Rect, HoverTolerance), nullptr);
}

void TLxGuideChart::MouseHover(const TRect &Rect)
{
    if (!Parent())
        return;
    TLineOrientations lines;
    if (!HitGuide(Widened(Rect, HoverTolerance), &lines))
        return;
    if (lines.Contains(lnHorizontal) && lines.Contains(lnVertical))
        Parent()->SetScreenCursor(crCross);
    else if (lines.Contains(lnHorizontal))
        Parent()->SetScreenCursor(crVSplit);
    else if (lines.Contains(lnVertical))
        Parent()->SetScreenCursor(crHSplit);
}

} // namespace lx
