#pragma once

#include "LxChartlibExport.h"

#include "LxChartConsts.h"
#include "TLxChart.h"
#include "TLxGuideChartValues.h"

namespace lx {

class TCanvas;

// Guide lines across the whole chart area, one or two per value, all with the chart's pen (a
// dash-dot line after creation): a horizontal line at the value's Y, a vertical line at its X,
// or both. Zooming does not narrow the guides drawn. Over a guide the mouse shows the way the
// guide can move (the split cursors, or the cross for a cross-hair), and rectangle selection
// selects a guide when one of its lines crosses the rectangle.
class LX_CHARTLIB_EXPORT TLxGuideChart : public TLxChart
{
    Q_OBJECT

public:
    // Pixels around the mouse within which a guide counts as under it.
    static constexpr int HoverTolerance = 3;

    explicit TLxGuideChart(TComponent *AOwner = nullptr, const TConstruction &Construction = {});

    TLxGuideChartValues *Values() const { return static_cast<TLxGuideChartValues *>(TLxChart::Values()); }
    void SetValues(const TLxChartValues *Value) { TLxChart::SetValues(Value); }

    // The guide with the highest index that is visible and has a line within HoverTolerance
    // pixels of Point (in the panel's pixels), and in Lines the lines that are; nullptr when
    // none.
    TLxGuideChartValue *GuideAt(const TPoint &Point, TLineOrientations *Lines = nullptr) const;

    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;
    void MouseHover(const TRect &Rect) override;
    bool IsSelectable(const TRect &Rect) const override;
    // The guide that IsSelectable finds near the pixel rectangle, or none.
    TLxChartValue *ValueAt(const TRect &Rect) const override;
    void InitializeChart() override;
    void CreatePreviewValues() override;
    // The brush's colour; the brush keeps its style (a clear brush stays clear).
    void SetColor(TColor Value) override;
    // One guide line through (X, Y) across Rect.
    virtual void DrawGuide(TCanvas *Canvas, const TRect &Rect, int X, int Y,
                           TLineOrientation Orientation);

protected:
    std::unique_ptr<TBrush> CreateBrush() override;
    std::unique_ptr<TPen> CreatePen() override;
    std::unique_ptr<TLxChartValues> CreateChartValues() override;
    // Every guide is drawn whatever the zoom: no axis limits the index range.
    TLxChartAxis *IndexAxis() const override { return nullptr; }

private:
    TLxGuideChartValue *HitGuide(const TRect &Rect, TLineOrientations *Lines) const;
};

} // namespace lx
