#include "TLxCanvasState.h"

#include "TCanvas.h"

namespace lx {

TLxCanvasState::TLxCanvasState(TCanvas *Canvas) : FCanvas(Canvas)
{
    FPen.Assign(Canvas->Pen());
    FBrush.Assign(Canvas->Brush());
    FFont.Assign(Canvas->Font());
}

TLxCanvasState::~TLxCanvasState()
{
    FCanvas->SetPen(&FPen);
    FCanvas->SetBrush(&FBrush);
    FCanvas->SetFont(&FFont);
}

} // namespace lx
