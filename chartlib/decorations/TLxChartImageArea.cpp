#include "TLxChartImageArea.h"

#include "TCanvas.h"
#include "TLxChartImageFit.h"

namespace lx {

namespace {

bool Added(TImageOptions Old, TImageOptions New, TImageOption Option)
{
    return New.Contains(Option) && !Old.Contains(Option);
}

TImageOptions Reconciled(TImageOptions Old, TImageOptions New)
{
    if (Added(Old, New, ioCenter))
        New = New - ioStretch - ioTiled;
    if (Added(Old, New, ioTiled))
        New = New - ioCenter - ioStretch;
    if (Added(Old, New, ioStretch))
        New = New - ioCenter - ioProportional - ioTiled;
    if (Added(Old, New, ioProportional))
        New = New - ioStretch;
    return New;
}

} // namespace

TLxChartImageArea::~TLxChartImageArea()
{
    FImage.SetOnChange(nullptr);
}

void TLxChartImageArea::Initialize()
{
    TLxChartGraphicArea::Initialize();
    FImageOptions = TImageOptions{ioCenter, ioProportional};
}

void TLxChartImageArea::InitializeEvents()
{
    TLxChartGraphicArea::InitializeEvents();
    FImage.SetOnChange(SenderChangedEvent());
}

void TLxChartImageArea::Assign(const TPersistent *Source)
{
    if (auto *area = dynamic_cast<const TLxChartImageArea *>(Source)) {
        FImageOptions = area->FImageOptions;
        FImage.Assign(&area->FImage);
    }
    TLxChartGraphicArea::Assign(Source);
}

void TLxChartImageArea::SetImageOptions(TImageOptions Value)
{
    if (Value == FImageOptions)
        return;
    FImageOptions = Reconciled(FImageOptions, Value);
    Changed();
}

void TLxChartImageArea::SenderChanged(TObject *Sender)
{
    if (Sender == &FImage && FImage.Graphic())
        FImage.Graphic()->SetTransparent(FImageOptions.Contains(ioTransparent));
    TLxChartGraphicArea::SenderChanged(Sender);
}

TRect TLxChartImageArea::DestRect(const TRect &R) const
{
    const int w = FImage.Width(), h = FImage.Height();
    const int d = R.Width(), e = R.Height();
    const bool proportional = FImageOptions.Contains(ioProportional);
    TSize size{w, h};
    if (FImageOptions.Contains(ioStretch) || (proportional && (w > d || h > e)))
        size = proportional && w > 0 && h > 0 ? ProportionalFitSize(w, h, d, e) : TSize{d, e};
    TRect result = Bounds(R.Left, R.Top, size.cx, size.cy);
    if (FImageOptions.Contains(ioCenter))
        result = result.Offset((d - size.cx) / 2, (e - size.cy) / 2);
    return result;
}

void TLxChartImageArea::InternalDraw(TCanvas *Canvas, const TRect &Rect)
{
    TLxChartGraphicArea::InternalDraw(Canvas, Rect);
    TGraphic *graphic = FImage.Graphic();
    if (!graphic || graphic->Empty() || Rect.IsEmpty())
        return;
    const TRect dest = DestRect(Rect);
    if (FImageOptions.Contains(ioTiled))
        TiledDraw(Canvas, Rect, graphic, Rect.TopLeft(), TSize{dest.Width(), dest.Height()});
    else
        Canvas->StretchDraw(dest, graphic);
}

} // namespace lx
