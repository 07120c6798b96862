#include "TLxCustomPointChart.h"

#include "TBrush.h"
#include "TCanvas.h"
#include "TImageList.h"
#include "TLxChartAxis.h"
#include "TLxChartShadow.h"
#include "TLxCustomChartPanel.h"
#include "TLxPixelMapping.h"
#include "TLxSymbolStamp.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lx {

namespace {

bool IsImageStyle(TLxShapeStyle Style)
{
    return Style == ssImage || Style == ssRaisedImage;
}

// Fewer symbols than this are drawn one by one: making a stamp costs about as much.
constexpr int MinStampedSymbols = 16;
// Stamps (a colour at one parity of place each) beyond this many are not made: the values
// that need others are drawn one by one.
constexpr size_t MaxStamps = 32;

} // namespace

TLxCustomPointChart::TLxCustomPointChart(TComponent *AOwner, const TConstruction &Construction)
    : TLxCustomLineChart(AOwner, Construction)
{
}

TLxCustomPointChart::~TLxCustomPointChart()
{
    if (FImageList)
        RemoveFreeNotification(FImageList);
    FImageList = nullptr;
}

std::unique_ptr<TLxChartValues> TLxCustomPointChart::CreateChartValues()
{
    return std::make_unique<TLx2DImageChartValues>(this);
}

std::unique_ptr<TLxChartPointInfo> TLxCustomPointChart::CreatePointsInfo()
{
    std::unique_ptr<TLxChartPointInfo> info = CreateUnique<TLxChartPointInfo>(this);
    info->SetOnChange([this](TObject *Sender) { SenderChanged(Sender); });
    return info;
}

void TLxCustomPointChart::InitializeChart()
{
    FPointsInfo = CreatePointsInfo();
    TLxCustomLineChart::InitializeChart();
}

TColor TLxCustomPointChart::GetColor() const
{
    return FPointsInfo ? FPointsInfo->Brush()->Color() : TLxCustomLineChart::GetColor();
}

void TLxCustomPointChart::SetColor(TColor Value)
{
    if (FPointsInfo)
        FPointsInfo->Brush()->SetColor(Value);
}

void TLxCustomPointChart::SetPointsInfo(const TLxChartPointInfo *Value)
{
    if (Value && Value != FPointsInfo.get())
        FPointsInfo->Assign(Value);
}

void TLxCustomPointChart::SetImageList(TImageList *Value)
{
    if (Value == FImageList)
        return;
    if (FImageList)
        RemoveFreeNotification(FImageList);
    FImageList = Value;
    if (FImageList) {
        FreeNotification(FImageList);
        FPointsInfo->SetHeight(FImageList->Height());
        FPointsInfo->SetWidth(FImageList->Width());
    }
    Changed();
}

void TLxCustomPointChart::Notification(TComponent *AComponent, TOperation Operation)
{
    TLxCustomLineChart::Notification(AComponent, Operation);
    if (Operation == opRemove && FImageList && AComponent == FImageList) {
        FImageList = nullptr;
        Changed();
    }
}

void TLxCustomPointChart::Assign(const TPersistent *Source)
{
    if (auto *source = dynamic_cast<const TLxCustomPointChart *>(Source); source && source != this) {
        SetImageList(source->FImageList);
        FPointsInfo->Assign(source->FPointsInfo.get());
    }
    TLxCustomLineChart::Assign(Source);
}

bool TLxCustomPointChart::DrawsShadow() const
{
    return !Options().Contains(coHideShadow) && Parent() && Parent()->ChartShadow()
           && Parent()->ChartShadow()->Visible();
}

TColor TLxCustomPointChart::FillColor(const TLxChartValue *Value, TColor Fallback) const
{
    if (Value->Selected())
        return SelectionColor();
    if (Owner() && Options().Contains(coColorEachPoint))
        return Value->Color();
    return Fallback;
}

// Drawing -------------------------------------------------------------------------------

void TLxCustomPointChart::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    FDrewStamps = false;
    if (Values()->Count() == 0 || FirstIndex() < 0 || !HorizontalAxis() || !VerticalAxis())
        return;
    if (!Enabled().IsEmpty())
        TLxCustomLineChart::InternalDraw(Canvas, Rect);
    if (!FPointsInfo->Visible())
        return;
    DrawSymbols(Canvas, Rect);
}

// The pixel of Value; false for a value with a NaN or infinite position.
bool TLxCustomPointChart::ValuePixel(const TLx2DImageChartValue *Value, const TRect &Rect,
                                     TPoint &P) const
{
    const double x = Value->X();
    const double y = Value->Y() + GetAdjOffsetVertical();
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    P = {HorizontalAxis()->AxisToPixel(x, Rect), VerticalAxis()->AxisToPixel(y, Rect)};
    return true;
}

void TLxCustomPointChart::DrawSymbols(TCanvas *Canvas, const TRect &Rect)
{
    const int first = FirstIndex();
    const int last = std::min(LastIndex(), Values()->Count() - 1);
    Canvas->SetBrush(FPointsInfo->Brush());
    Canvas->SetPen(FPointsInfo->Pen());
    if (StampSymbols(Canvas, Rect, first, last))
        return;
    const int hw = FPointsInfo->Width() / 2;
    const int hh = FPointsInfo->Height() / 2;
    for (int i = first; i <= last; ++i) {
        const TLx2DImageChartValue *value = Values()->Items(i);
        TPoint p;
        if (value->Visible() && ValuePixel(value, Rect, p))
            DrawPoint(Canvas, TRect(p.X - hw, p.Y - hh, p.X + hw, p.Y + hh), value);
    }
}

// The canvas as DrawPoint gives it to the symbol: the chart's font, brush and pen. The brush
// takes the chart's Color, so that the symbols show the colour the chart is set to.
void TLxCustomPointChart::PrepareSymbolCanvas(TCanvas *Canvas) const
{
    Canvas->SetFont(Font());
    Canvas->SetBrush(Brush());
    Canvas->Brush()->SetColor(Color());
    Canvas->SetPen(Pen());
}

void TLxCustomPointChart::DrawPoint(TCanvas *Canvas, const TRect &Rect,
                                    const TLx2DImageChartValue *Value)
{
    TRect r = Rect;
    if (DrawsShadow()) {
        TLxChartShadow *shadow = Parent()->ChartShadow();
        shadow->Draw(Canvas, r, FPointsInfo->Style());
        r = shadow->NonShadowRect(r);
    }
    PrepareSymbolCanvas(Canvas);
    Canvas->Brush()->SetColor(FillColor(Value, Color()));
    FPointsInfo->DrawPoint(Canvas, r, FImageList, Value->ImageIndex());
    DrawPointLabel(Canvas, r, Value);
}

void TLxCustomPointChart::DrawPointLabel(TCanvas *Canvas, const TRect &Rect,
                                         const TLx2DImageChartValue *Value)
{
    if (!Options().Contains(coLabelEachPoint))
        return;
    const QString text = FormatValue(Value, ValueLabelStyle());
    if (text.isEmpty())
        return;
    // The label goes over the symbols without a box of the fill colour.
    Canvas->Brush()->SetStyle(TBrush::bsClear);
    const TPoint c = Rect.CenterPoint();
    TLxCustomLineChart::DrawLabel(Canvas, text, c.X, c.Y - Canvas->TextHeight(QStringLiteral("W")));
}

// Whether the symbols First..Last can be drawn as stamps on Canvas.
bool TLxCustomPointChart::CanStamp(TCanvas *Canvas, int First, int Last) const
{
    const TLxChartShadow *shadow = DrawsShadow() ? Parent()->ChartShadow() : nullptr;
    // A shadow's drawing events are raised for every symbol.
    const bool shadowEvents = shadow && (shadow->OnDrawing() || shadow->OnDraw());
    return FAllowStamps && Last - First + 1 >= MinStampedSymbols && !shadowEvents
           && !(FImageList && IsImageStyle(FPointsInfo->Style()))
           && TLxSymbolStamp::CanStampOn(Canvas);
}

// The stamp of the symbol (with its shadow) filled with Colour for places of P's parity,
// made when first asked for; nullptr when there are too many or it cannot be made.
TLxSymbolStamp *TLxCustomPointChart::StampFor(TCanvas *Canvas, TStampSet &Stamps, TColor Colour,
                                              TPoint P) const
{
    const int px = TLxSymbolStamp::Parity(P.X);
    const int py = TLxSymbolStamp::Parity(P.Y);
    for (TColourStamp &s : Stamps)
        if (s.Colour == Colour && s.ParityX == px && s.ParityY == py)
            return &s.Stamp;
    if (Stamps.size() >= MaxStamps)
        return nullptr;
    TLxChartShadow *shadow = DrawsShadow() ? Parent()->ChartShadow() : nullptr;
    const TLxShapeStyle style = FPointsInfo->Style();
    const int hw = FPointsInfo->Width() / 2;
    const int hh = FPointsInfo->Height() / 2;
    PrepareSymbolCanvas(Canvas);
    Canvas->Brush()->SetColor(Colour);
    TColourStamp made{Colour, px, py, {}};
    const bool built = made.Stamp.Build(Canvas, TRect(-hw, -hh, hw, hh), px, py,
                                        [&](TCanvas *C, const TRect &R) {
        TRect r = R;
        if (shadow) {
            shadow->Draw(C, r, style);
            r = shadow->NonShadowRect(r);
            PrepareSymbolCanvas(C);
            C->Brush()->SetColor(Colour);
        }
        FPointsInfo->DrawPoint(C, r, nullptr, -1);
    });
    if (!built)
        return nullptr;
    made.Stamp.Begin(Canvas);
    Stamps.push_back(std::move(made));
    return &Stamps.back().Stamp;
}

// Draws the symbols First..Last as stamps (each with its shadow), one per fill colour and
// parity of place; false (nothing drawn) where stamps would not give the picture of drawing
// each symbol. Symbols without a stamp, or across the clip's edge, are drawn one by one.
bool TLxCustomPointChart::StampSymbols(TCanvas *Canvas, const TRect &Rect, int First, int Last)
{
    if (!CanStamp(Canvas, First, Last))
        return false;
    TStampSet stamps;
    // Stamps are found by address: the set never grows beyond what it reserves.
    stamps.reserve(MaxStamps);
    if (!StampFor(Canvas, stamps, FillColor(Values()->Items(First), Color()), TPoint(0, 0)))
        return false;
    const TLxChartShadow *shadow = DrawsShadow() ? Parent()->ChartShadow() : nullptr;
    const int hw = FPointsInfo->Width() / 2;
    const int hh = FPointsInfo->Height() / 2;
    const TLxPixelMapping xMap(*HorizontalAxis(), Rect);
    const TLxPixelMapping yMap(*VerticalAxis(), Rect);
    const double offset = GetAdjOffsetVertical();
    for (int i = First; i <= Last; ++i) {
        const TLx2DImageChartValue *value = Values()->Items(i);
        const double x = value->X();
        const double y = value->Y() + offset;
        if (!value->Visible() || !std::isfinite(x) || !std::isfinite(y))
            continue;
        const TPoint p{xMap.Map(x), yMap.Map(y)};
        const TRect at(p.X - hw, p.Y - hh, p.X + hw, p.Y + hh);
        const TColor fill = FillColor(value, Color());
        TLxSymbolStamp *stamp = StampFor(Canvas, stamps, fill, p);
        if (!stamp || !stamp->StampAt(p.X, p.Y)) {
            DrawPoint(Canvas, at, value);
            continue;
        }
        if (Options().Contains(coLabelEachPoint)) {
            PrepareSymbolCanvas(Canvas);
            Canvas->Brush()->SetColor(fill);
            DrawPointLabel(Canvas, shadow ? shadow->NonShadowRect(at) : at, value);
        }
    }
    FDrewStamps = true;
    return true;
}

} // namespace lx
