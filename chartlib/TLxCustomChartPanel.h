#pragma once

#include "ILxChartAxisOwner.h"
#include "LxChartConsts.h"
#include "LxChartEvents.h"
#include "LxGeometry.h"
#include "TColor.h"
#include "TComponent.h"
#include "TCursor.h"
#include "TPoint.h"
#include "TRect.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace lx {

class TBrush;
class TCanvas;
class TFont;
class TLxChartAxis;
class TLxChartList;
class TLxChartValue;
class TLxCustomChart;

// The chart panel control: owns four axes and the list of the charts that draw on it, lays
// its area out and draws axes and charts on every paint. The screen shows a cached image
// that is drawn again only after a change.
//
// Make panels with Create<T>(Owner, Parent): the axes come from the virtual CreateAxis, which
// runs once the object is complete. The panel does not own its charts: destroying it detaches
// them; destroying a chart takes it off the panel.
class TLxCustomChartPanel : public QWidget, public TComponent, public ILxChartAxisOwner
{
    Q_OBJECT
public:
    static constexpr TColor DefaultSelectionColor = TColorFromBits(0xFF00000A);
    // The platform's button face.
    static constexpr TColor DefaultColor = TColorFromBits(0xFF00000F);

    explicit TLxCustomChartPanel(TComponent *AOwner = nullptr, QWidget *AParent = nullptr);
    ~TLxCustomChartPanel() override;

    void AfterConstruction() override;
    void Notification(TComponent *AComponent, TOperation Operation) override;

    TLxChartList *Charts() const { return FCharts.get(); }
    TLxChartAxis *LeftAxis() const { return FLeftAxis.get(); }
    TLxChartAxis *RightAxis() const { return FRightAxis.get(); }
    TLxChartAxis *TopAxis() const { return FTopAxis.get(); }
    TLxChartAxis *BottomAxis() const { return FBottomAxis.get(); }
    TLxChartAxis *GetAxis(THorizontalAxis Axis) const;
    TLxChartAxis *GetAxis(TVerticalAxis Axis) const;
    void SetLeftAxis(const TLxChartAxis *Value);
    void SetRightAxis(const TLxChartAxis *Value);
    void SetTopAxis(const TLxChartAxis *Value);
    void SetBottomAxis(const TLxChartAxis *Value);

    TFont *Font() const { return FFont.get(); }
    void SetFont(const TFont *Value);
    // The panel's colour, as a brush (charts made with the panel as owner start from it).
    TBrush *Brush() const { return FBrush.get(); }
    TColor Color() const;
    void SetColor(TColor Value);
    TColor SelectionColor() const { return FSelectionColor; }
    void SetSelectionColor(TColor Value);
    // The chart area of the last layout.
    TRect ChartRect() const { return FChartRect; }
    TRect ClientRect() const { return TRect(0, 0, width(), height()); }
    // Outer margins in pixels (left, top, right, bottom).
    TRect Margins() const { return FMargins; }
    void SetMargins(const TRect &Value);

    // Value-space point and rectangle of pixel ones through two axes: the rectangle's first
    // corner is the point of (Left, Bottom), its second that of (Right, Top).
    static TLxPoint PointToAxesPoint(const TPoint &Point, const TLxChartAxis *HorzAxis,
                                     const TLxChartAxis *VertAxis);
    static TLxRect RectToAxesRect(const TRect &Rect, const TLxChartAxis *HorzAxis,
                                  const TLxChartAxis *VertAxis);
    void Select(const TRect &Rect, TLxChartSelectionAction Action);
    // The cursor shown over the panel (a chart sets it over a value it can select).
    void SetScreenCursor(TCursor Cursor);

    // Draws the whole panel on any canvas (screen, printer, picture).
    virtual void Draw(TCanvas *Canvas, const TRect &Rect);
    // The cached picture is out of date: the panel draws again on its next paint.
    void Invalidate();
    // The picture the screen shows, drawn first when out of date.
    const QImage &Picture();

    // Change notification, from the charts and the sub-objects.
    virtual void Changed();
    virtual void Changed(TLxCustomChart *Chart);
    virtual void SenderChanged(TObject *Sender);
    virtual void UpdateLegend(TLxCustomChart *Chart);
    virtual void VisibleChanged(TLxCustomChart *Chart);
    virtual void ValueChanged(TLxCustomChart *Chart, TLxChartValue *Value);
    virtual void ValueSelectionChanged(TLxCustomChart *Chart, TLxChartValue *Value);
    virtual void ValueVisibleChanged(TLxCustomChart *Chart, TLxChartValue *Value);
    virtual void SelectionColorChanged();

    // Events.
    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
    const TLxChartEvent &OnChartChange() const { return FOnChartChange; }
    void SetOnChartChange(TLxChartEvent Value) { FOnChartChange = std::move(Value); }
    const TLxChartValueEvent &OnChartValueChange() const { return FOnChartValueChange; }
    void SetOnChartValueChange(TLxChartValueEvent Value) { FOnChartValueChange = std::move(Value); }
    const TLxChartValueEvent &OnChartValueSelectionChange() const { return FOnChartValueSelectionChange; }
    void SetOnChartValueSelectionChange(TLxChartValueEvent Value) { FOnChartValueSelectionChange = std::move(Value); }
    const TLxChartValueEvent &OnChartValueVisibleChange() const { return FOnChartValueVisibleChange; }
    void SetOnChartValueVisibleChange(TLxChartValueEvent Value) { FOnChartValueVisibleChange = std::move(Value); }
    const TLxChartDrawingEvent &OnDrawing() const { return FOnDrawing; }
    void SetOnDrawing(TLxChartDrawingEvent Value) { FOnDrawing = std::move(Value); }
    const TLxChartDrawEvent &OnDraw() const { return FOnDraw; }
    void SetOnDraw(TLxChartDrawEvent Value) { FOnDraw = std::move(Value); }
    const TLxChartDrawingEvent &OnDrawingCharts() const { return FOnDrawingCharts; }
    void SetOnDrawingCharts(TLxChartDrawingEvent Value) { FOnDrawingCharts = std::move(Value); }
    const TLxChartDrawEvent &OnDrawCharts() const { return FOnDrawCharts; }
    void SetOnDrawCharts(TLxChartDrawEvent Value) { FOnDrawCharts = std::move(Value); }

    // ILxChartAxisOwner.
    TRect AxisChartRect(const TLxChartAxis &Axis) const override;
    const TFont *AxisFont(const TLxChartAxis &Axis) const override;
    void AxisChanged(TLxChartAxis &Axis) override;
    std::vector<TLxAxisChartSummary> AxisCharts(const TLxChartAxis &Axis) const override;
    void AxisChartsStacked(TLxChartAxis &Axis, const std::vector<TLxAxisChartSummary> &Charts) override;
    void UpdateChartAxisInfo(TLxChartAxis &Axis) override;
    TLxAxisActiveChart AxisActiveChart(const TLxChartAxis &Axis) const override;
    double AxisValueNumber(const TLxChartAxis &Axis, int Index, int Dimension) const override;
    QString AxisValueCaption(const TLxChartAxis &Axis, int Index) const override;

protected:
    virtual void InternalDraw(TCanvas *Canvas, const TRect &Rect);
    virtual void DrawCharts(TCanvas *Canvas, const TRect &Rect);
    virtual bool Drawing(TCanvas *Canvas, const TRect &Rect);
    virtual void Drawn(TCanvas *Canvas, const TRect &Rect);
    virtual std::unique_ptr<TLxChartAxis> CreateAxis(TLxChartAxisLocation Location);

    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void RenderPicture();
    void ReleaseAxis(TLxChartAxis *Axis);
    void ClearEvents();

    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TLxChartAxis> FBottomAxis;
    std::unique_ptr<TLxChartAxis> FLeftAxis;
    std::unique_ptr<TLxChartAxis> FRightAxis;
    std::unique_ptr<TLxChartAxis> FTopAxis;
    std::unique_ptr<TLxChartList> FCharts;
    TRect FMargins{3, 4, 3, 4};
    TRect FChartRect;
    TColor FSelectionColor = DefaultSelectionColor;
    QImage FPicture;
    bool FPictureValid = false;
    bool FPaintRequested = false;
    // The canvas of the cached picture while it is being drawn; only it clips the charts.
    TCanvas *FOwnCanvas = nullptr;
    TNotifyEvent FOnChange;
    TLxChartEvent FOnChartChange;
    TLxChartValueEvent FOnChartValueChange;
    TLxChartValueEvent FOnChartValueSelectionChange;
    TLxChartValueEvent FOnChartValueVisibleChange;
    TLxChartDrawingEvent FOnDrawing;
    TLxChartDrawEvent FOnDraw;
    TLxChartDrawingEvent FOnDrawingCharts;
    TLxChartDrawEvent FOnDrawCharts;
};

} // namespace lx
