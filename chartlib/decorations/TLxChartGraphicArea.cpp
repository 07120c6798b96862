#include "TLxChartGraphicArea.h"

#include "TCanvas.h"
#include "TColor.h"

namespace lx {

TLxChartGraphicArea::~TLxChartGraphicArea()
{
    SetOnDraw(nullptr);
    SetOnDrawing(nullptr);
    FBrush.SetOnChange(nullptr);
    FPen.SetOnChange(nullptr);
}

void TLxChartGraphicArea::Initialize()
{
    TLxChartGraphic::Initialize();
    FBrush.SetColor(clBtnFace);
}

void TLxChartGraphicArea::InitializeEvents()
{
    TLxChartGraphic::InitializeEvents();
    FBrush.SetOnChange(SenderChangedEvent());
    FPen.SetOnChange(SenderChangedEvent());
}

void TLxChartGraphicArea::Assign(const TPersistent *Source)
{
    if (auto *area = dynamic_cast<const TLxChartGraphicArea *>(Source)) {
        FBrush.Assign(&area->FBrush);
        FPen.Assign(&area->FPen);
    }
    TLxChartGraphic::Assign(Source);
}

void TLxChartGraphicArea::InternalDraw(TCanvas *Canvas, const TRect &)
{
    Canvas->SetBrush(&FBrush);
    Canvas->SetPen(&FPen);
}

} // namespace lx
