#pragma once

#include "LxChartlibExport.h"

#include "LxChartEvents.h"
#include "TLxChart.h"
#include "TLxChartInChartValues.h"
#include "TLxSubChartAxisOwner.h"

#include <memory>

namespace lx {

class TLxChartAxis;

// Charts inside charts: every value is a frame in value space with a chart of any kind drawn
// inside it, on two axes that this chart owns and shares among all frames. Frames narrower
// and lower than LabelThreshold pixels drop the sub chart's value labels and the axes' labels
// and titles; frames narrower and lower than AxisThreshold drop the axes. OnUpdateAxis lets
// the application fix the shared axes' ranges before each sub chart draws. The value's caption
// is drawn in a box of the frame's size beside the frame (TextBoxAlignment).
class LX_CHARTLIB_EXPORT TLxChartInChart : public TLxChart
{
    Q_OBJECT
    Q_PROPERTY(int AxisThreshold READ AxisThreshold WRITE SetAxisThreshold)
    Q_PROPERTY(int LabelThreshold READ LabelThreshold WRITE SetLabelThreshold)
    Q_PROPERTY(lx::TLxChartAxis *SubChartHorizontalAxis READ SubChartHorizontalAxis WRITE
                   SetSubChartHorizontalAxis)
    Q_PROPERTY(lx::TLxChartAxis *SubChartVerticalAxis READ SubChartVerticalAxis WRITE
                   SetSubChartVerticalAxis)

public:
    static constexpr int DefaultAxisThreshold = 150;
    static constexpr int DefaultLabelThreshold = 100;

    explicit TLxChartInChart(TComponent *AOwner = nullptr, const TConstruction &Construction = {});
    ~TLxChartInChart() override;

    TLxChartInChartValues *Values() const
    {
        return static_cast<TLxChartInChartValues *>(TLxChart::Values());
    }
    void SetValues(const TLxChartValues *Value) { TLxChart::SetValues(Value); }

    // Negative thresholds become 0.
    int AxisThreshold() const { return FAxisThreshold; }
    void SetAxisThreshold(int Value);
    int LabelThreshold() const { return FLabelThreshold; }
    void SetLabelThreshold(int Value);
    TLxChartAxis *SubChartHorizontalAxis() const { return FHorizontalSubAxis.get(); }
    void SetSubChartHorizontalAxis(const TLxChartAxis *Value);
    TLxChartAxis *SubChartVerticalAxis() const { return FVerticalSubAxis.get(); }
    void SetSubChartVerticalAxis(const TLxChartAxis *Value);
    // Called before each sub chart draws, once per shared axis; a handler that sets Handled
    // for both axes keeps their ranges as it left them.
    const TLxChartAxisUpdateEvent &OnUpdateAxis() const { return FOnUpdateAxis; }
    void SetOnUpdateAxis(TLxChartAxisUpdateEvent Value) { FOnUpdateAxis = std::move(Value); }

    // Whether Chart is the sub chart of a value, or shown inside one.
    bool Shows(const TLxCustomChart *Chart) const;
    // The pixel frame of a value in Rect; empty when its numbers are not finite.
    TRect GetShapeRect(const TRect &Rect, const TLxChartInChartValue *Value) const;
    // The area inside a frame that the sub chart is drawn into.
    static TRect InnerRect(const TRect &Frame);
    // The label box: a box of the frame's size beside it, as Alignment says.
    static TRect TextBox(const TRect &Frame, T2DTextAlignment Alignment);

    void Assign(const TPersistent *Source) override;
    void Notification(TComponent *AComponent, TOperation Operation) override;
    void InitializeChart() override;
    void InitializeChangeEvents() override;
    void CreatePreviewValues() override;
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;
    void InternalSelect(const TRect &Rect, TLxChartSelectionAction Action) override;
    bool IsSelectable(const TRect &Rect) const override;
    bool ValuesInOrder() const override { return false; }

    virtual void DrawShape(TCanvas *Canvas, const TRect &Rect, TLxChartInChartValue *Value);
    // OnUpdateAxis for Axis; whether the handler took care of it.
    virtual bool UpdateAxis(TLxChartAxis *Axis);

protected:
    std::unique_ptr<TLxChartValues> CreateChartValues() override;

private:
    void DrawSubChart(TCanvas *Canvas, const TRect &Inner, TLxCustomChart *SubChart);
    std::unique_ptr<TLxChartAxis> NewSubAxis(TLxChartAxisLocation Location);

    // Declared before the axes, which refer to it until they go.
    TLxSubChartAxisOwner FSubAxisOwner;
    std::unique_ptr<TLxChartAxis> FVerticalSubAxis;
    std::unique_ptr<TLxChartAxis> FHorizontalSubAxis;
    int FLabelThreshold = DefaultLabelThreshold;
    int FAxisThreshold = DefaultAxisThreshold;
    TLxChartAxisUpdateEvent FOnUpdateAxis;
    TRect FDrawnRect;
    bool FDrawn = false;
    // Set while the sub charts draw: a chart reached again inside itself draws nothing.
    bool FDrawingSubCharts = false;
};

} // namespace lx
