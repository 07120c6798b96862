#pragma once

#include "LxChartlibExport.h"

#include "LxChartEvents.h"
#include "TPersistent.h"
#include "TPoint.h"
#include "TRect.h"
#include "TSize.h"

namespace lx {

class TCanvas;
class TGraphic;
class TLxChartAxis;

// Base of every drawable part of a chart panel that is not a chart: a visible flag, a change
// callback that the owner sets, the drawing-event pair and an abstract drawing step.
//
// Construction runs in two phases: once the object is complete, AfterConstruction calls
// Initialize (sub-objects and their defaults) and then InitializeEvents (their change
// callbacks), so that the overrides of subclasses run, however the object was made (see
// TObject).
class LX_CHARTLIB_EXPORT TLxChartGraphic : public TPersistent
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

public:
    explicit TLxChartGraphic(const TConstruction &Construction = {}) : TPersistent(Construction) { }
    ~TLxChartGraphic() override;

    void Assign(const TPersistent *Source) override;

    // Raises OnDrawing; unless a handler clears DoDraw, draws and raises OnDraw.
    virtual void Draw(TCanvas *Canvas, const TRect &Rect);
    // The same; a layer uses the axes to let its picture follow their zoom.
    virtual void Draw(TCanvas *Canvas, const TRect &Rect, TLxChartAxis *VertAxis,
                      TLxChartAxis *HorzAxis);

    // A new object of this one's class (which must be registered) with this one assigned.
    TLxChartGraphic *Clone() const;

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    Q_INVOKABLE bool VisibleIsStored() const { return true; }

    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
    const TLxChartDrawEvent &OnDraw() const { return FOnDraw; }
    void SetOnDraw(TLxChartDrawEvent Value) { FOnDraw = std::move(Value); }
    const TLxChartDrawingEvent &OnDrawing() const { return FOnDrawing; }
    void SetOnDrawing(TLxChartDrawingEvent Value) { FOnDrawing = std::move(Value); }

    // The picture at its natural size from Start, repeated to the right and downward while a
    // tile starts left of Rect's right edge and above its bottom edge. Tiles are not clipped.
    static void TiledDraw(TCanvas *Canvas, const TRect &Rect, TGraphic *Graphic,
                          const TPoint &Start);
    // The same with every tile stretched to TileSize.
    static void TiledDraw(TCanvas *Canvas, const TRect &Rect, TGraphic *Graphic,
                          const TPoint &Start, const TSize &TileSize);
    // Tiles of Tile's size from Tile's top-left corner.
    static void TiledDraw(TCanvas *Canvas, const TRect &Rect, TGraphic *Graphic,
                          const TRect &Tile);

protected:
    void AfterConstruction() override;
    virtual void InternalDraw(TCanvas *Canvas, const TRect &Rect) = 0;
    virtual void VisibleChanged();
    virtual void Initialize();
    virtual void InitializeEvents();
    virtual void Changed();
    // Raises OnDrawing and returns whether drawing goes ahead.
    virtual bool Drawing(TCanvas *Canvas, const TRect &Rect);
    virtual void Drawn(TCanvas *Canvas, const TRect &Rect);
    // The change callback of sub-objects.
    virtual void SenderChanged(TObject *Sender);
    // A callback for sub-objects that reaches SenderChanged of this object.
    TNotifyEvent SenderChangedEvent();

private:
    bool FVisible = true;
    TNotifyEvent FOnChange;
    TLxChartDrawEvent FOnDraw;
    TLxChartDrawingEvent FOnDrawing;
};

} // namespace lx
