#pragma once

#include "LxChartlibExport.h"

#include "LxChartConsts.h"
#include "TLxBarChartValues.h"
#include "TImageList.h"
#include "TLxChart.h"

namespace lx {

class TCanvas;
class TLxBarColumns;

// One bar per value, vertical or horizontal, in one of eleven shapes: the bar's place along
// the category axis is the value's index, its length along the value axis the value's
// number. Bar charts of one group stack on each other (gsStacked) or share each category's
// whole (gsStacked100). A value with a NaN or infinite number draws no bar.
class LX_CHARTLIB_EXPORT TLxBarChart : public TLxChart
{
    Q_OBJECT
    Q_PROPERTY(int BarSizePct READ BarSizePct WRITE SetBarSizePct)
    Q_PROPERTY(lx::LxChartConsts::TBarChartStyle BarStyle READ BarStyle WRITE SetBarStyle)
    Q_PROPERTY(lx::TImageList *ImageList READ ImageList WRITE SetImageList)
    Q_PROPERTY(double Origin READ Origin WRITE SetOrigin)
    Q_PROPERTY(bool UseOrigin READ UseOrigin WRITE SetUseOrigin)
    Q_PROPERTY(lx::LxChartConsts::TBarOrientation Orientation READ Orientation WRITE SetOrientation)

public:
    static constexpr int DefaultBarSizePct = 70;

    explicit TLxBarChart(TComponent *AOwner = nullptr, const TConstruction &Construction = {});
    ~TLxBarChart() override;

    // Bar thickness in percent of one category step, kept within 1 .. 100.
    int BarSizePct() const { return FBarSizePct; }
    void SetBarSizePct(int Value);
    TBarChartStyle BarStyle() const { return FBarStyle; }
    void SetBarStyle(TBarChartStyle Value);
    // Pictures for bsImage, not owned; cleared when the list is destroyed.
    TImageList *ImageList() const { return FImageList; }
    void SetImageList(TImageList *Value);
    double Origin() const { return FOrigin; }
    void SetOrigin(double Value);
    bool UseOrigin() const { return FUseOrigin; }
    void SetUseOrigin(bool Value);
    // Changing it on a grouped chart changes every bar chart of the group on the panel.
    TBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TBarOrientation Value);
    // Thickness in pixels of the last drawing.
    int BarSize() const { return FBarSize; }
    TLxBarChartValues *Values() const { return static_cast<TLxBarChartValues *>(TLxChart::Values()); }
    void SetValues(const TLxChartValues *Value) { TLxChart::SetValues(Value); }

    // The base of the bars: Origin with UseOrigin, else 0; a grouped chart takes the base of
    // the first bar chart of its group.
    double GetAdjOrigin() const;
    // The axis along which the categories run, and the one along which the bars grow.
    TLxChartAxis *CategoryAxis() const;
    TLxChartAxis *ValueAxis() const;

    // Whether the last drawing took the reduced path for some bars (bars a pixel thin drawn a
    // pixel column at a time) rather than a shape per bar for all.
    bool DrewReduced() const { return FDrewReduced; }
    // Allows or forbids the reduced path (allowed after creation); the picture is the same.
    bool AllowReduced() const { return FAllowReduced; }
    void SetAllowReduced(bool Value) { FAllowReduced = Value; }

    void Assign(const TPersistent *Source) override;
    void Notification(TComponent *AComponent, TOperation Operation) override;
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;
    void InitializeChart() override;
    void CreatePreviewValues() override;
    // Bar charts take no part in rectangle selection.
    void Select(const TRect &Rect, TLxChartSelectionAction Action) override;
    double GetAdjOffsetVertical() const override;
    int GetGroupDimension() const override { return FOrientation; }
    // Bars are in the order of their categories, whatever their numbers.
    bool ValuesInOrder() const override { return true; }
    // One bar into Rect with the canvas's brush and pen, in the shape of BarStyle.
    virtual void DrawBar(TCanvas *Canvas, const TRect &Rect, const TLxBarChartValue *Value);

protected:
    std::unique_ptr<TLxChartValues> CreateChartValues() override;
    TLxChartAxis *IndexAxis() const override { return CategoryAxis(); }
    // On the category axis: the categories Trunc(ZoomMinimum) .. Trunc(ZoomMaximum + 1).
    void ZoomedIndexRange(const TLxChartAxis *Axis, int Count, int &First, int &Last) const override;

private:
    struct TBarFrame;
    TBarFrame FrameFor(const TRect &Rect) const;
    const TLxBarChart *GroupPrevious() const;
    double StackBelow(int Index) const;
    double GroupTotal(int Index) const;
    bool BarRect(const TBarFrame &Frame, int Index, double X, TRect &Bar) const;
    bool ShadowShown() const;
    bool CanReduce() const;
    bool IsThin(const TRect &Bar) const;
    void DrawBars(TCanvas *Canvas, const TRect &Rect);
    void GatherThinBar(TCanvas *Canvas, const TLxBarChartValue *Value, const TRect &Bar);
    void DrawValue(TCanvas *Canvas, const TBarFrame &Frame, TLxBarChartValue *Value, TRect Bar);
    void DrawValueLabel(TCanvas *Canvas, const TBarFrame &Frame, const TLxBarChartValue *Value,
                        TRect Bar);
    void DrawRectangleBar(TCanvas *Canvas, const TRect &Rect);
    void DrawGradientBar(TCanvas *Canvas, const TRect &Rect);
    void DrawArrowBar(TCanvas *Canvas, const TRect &Rect);
    void ApplyOrientation(TBarOrientation Value);
    template<class TStore>
    void ChangeValueSetting(TStore &&Store);

    int FBarSizePct = DefaultBarSizePct;
    TBarChartStyle FBarStyle = bsRectangle;
    TImageList *FImageList = nullptr;
    TBarOrientation FOrientation = boVertical;
    int FBarSize = 0;
    bool FUseOrigin = true;
    double FOrigin = 0;
    bool FAllowReduced = true;
    bool FDrewReduced = false;
    std::unique_ptr<TLxBarColumns> FColumns;
};

} // namespace lx
