#include "TLxChartGraphic.h"

#include "LxChartClasses.h"
#include "LxClasses.h"
#include "TCanvas.h"
#include "TGraphic.h"

#include <algorithm>

namespace lx {

namespace {

// The first tile position from Start, in steps of Size, whose tile reaches past Edge: tiles
// wholly before the rectangle cannot show and are skipped.
qint64 FirstTile(qint64 Start, int Size, int Edge)
{
    if (Start + Size > Edge)
        return Start;
    return Start + (qint64(Edge) - Start) / Size * Size;
}

} // namespace

TLxChartGraphic::~TLxChartGraphic()
{
    FOnChange = nullptr;
}

void TLxChartGraphic::AfterConstruction()
{
    RegisterChartClasses();
    TPersistent::AfterConstruction();
    Initialize();
    InitializeEvents();
}

void TLxChartGraphic::Initialize()
{
    FVisible = true;
}

void TLxChartGraphic::InitializeEvents() { }

void TLxChartGraphic::Assign(const TPersistent *Source)
{
    if (auto *graphic = dynamic_cast<const TLxChartGraphic *>(Source)) {
        FVisible = graphic->FVisible;
        return;
    }
    TPersistent::Assign(Source);
}

void TLxChartGraphic::Draw(TCanvas *Canvas, const TRect &Rect)
{
    if (!Drawing(Canvas, Rect))
        return;
    InternalDraw(Canvas, Rect);
    Drawn(Canvas, Rect);
}

void TLxChartGraphic::Draw(TCanvas *Canvas, const TRect &Rect, TLxChartAxis *, TLxChartAxis *)
{
    Draw(Canvas, Rect);
}

TLxChartGraphic *TLxChartGraphic::Clone() const
{
    return static_cast<TLxChartGraphic *>(ClonePersistentClass(this));
}

void TLxChartGraphic::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    VisibleChanged();
}

void TLxChartGraphic::VisibleChanged()
{
    Changed();
}

void TLxChartGraphic::Changed()
{
    if (FOnChange)
        FOnChange(this);
}

bool TLxChartGraphic::Drawing(TCanvas *Canvas, const TRect &Rect)
{
    bool doDraw = true;
    if (FOnDrawing)
        FOnDrawing(this, Canvas, Rect, doDraw);
    return doDraw;
}

void TLxChartGraphic::Drawn(TCanvas *Canvas, const TRect &Rect)
{
    if (FOnDraw)
        FOnDraw(this, Canvas, Rect);
}

void TLxChartGraphic::SenderChanged(TObject *)
{
    Changed();
}

TNotifyEvent TLxChartGraphic::SenderChangedEvent()
{
    return [this](TObject *Sender) { SenderChanged(Sender); };
}

void TLxChartGraphic::TiledDraw(TCanvas *Canvas, const TRect &Rect, TGraphic *Graphic,
                                const TPoint &Start)
{
    if (!Graphic || Graphic->Empty())
        return;
    TiledDraw(Canvas, Rect, Graphic, Start, TSize{Graphic->Width(), Graphic->Height()});
}

void TLxChartGraphic::TiledDraw(TCanvas *Canvas, const TRect &Rect, TGraphic *Graphic,
                                const TPoint &Start, const TSize &TileSize)
{
    if (!Graphic || Graphic->Empty() || TileSize.cx <= 0 || TileSize.cy <= 0 || Rect.IsEmpty())
        return;
    const qint64 left = FirstTile(Start.X, TileSize.cx, Rect.Left);
    const qint64 top = FirstTile(Start.Y, TileSize.cy, Rect.Top);
    for (qint64 y = top; y < Rect.Bottom; y += TileSize.cy)
        for (qint64 x = left; x < Rect.Right; x += TileSize.cx)
            Canvas->StretchDraw(TRect(int(x), int(y), int(x + TileSize.cx), int(y + TileSize.cy)),
                                Graphic);
}

void TLxChartGraphic::TiledDraw(TCanvas *Canvas, const TRect &Rect, TGraphic *Graphic,
                                const TRect &Tile)
{
    TiledDraw(Canvas, Rect, Graphic, Tile.TopLeft(), TSize{Tile.Width(), Tile.Height()});
}

} // namespace lx
