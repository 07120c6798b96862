#pragma once

#include "LxChartlibExport.h"

#include "LxChartConsts.h"
#include "TLxChart.h"
#include "TLxEQChartValues.h"

namespace lx {

class TCanvas;

// Level meters: one bar per value on its category (the value's index), built from Subdivisions
// equal segments between Min and Max with gaps of Spacing percent. The segments up to the
// level are lit in a ramp from MinColor towards MaxColor (or the value's own colour); each
// value's peak is a one-pixel line across its bar. eqSmooth draws one continuous bar,
// eqValue only the segment that holds the level. A value whose level is NaN or infinite
// draws nothing. Rectangle selection selects nothing in an EQ chart.
class LX_CHARTLIB_EXPORT TLxEQChart : public TLxChart
{
    Q_OBJECT
    Q_PROPERTY(int EQSizePct READ EQSizePct WRITE SetEQSizePct)
    Q_PROPERTY(lx::TEQOptions EQOptions READ EQOptions WRITE SetEQOptions)
    Q_PROPERTY(lx::LxChartConsts::TEQChartStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(double Max READ Max WRITE SetMax)
    Q_PROPERTY(lx::TColor MaxColor READ MaxColor WRITE SetMaxColor)
    Q_PROPERTY(double Min READ Min WRITE SetMin)
    Q_PROPERTY(lx::TColor MinColor READ MinColor WRITE SetMinColor)
    Q_PROPERTY(lx::LxChartConsts::TBarOrientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)
    Q_PROPERTY(int Subdivisions READ Subdivisions WRITE SetSubdivisions)

public:
    static constexpr int DefaultEQSizePct = 95;
    static constexpr int DefaultSpacing = 10;
    static constexpr int DefaultSubdivisions = 20;
    static constexpr TColor DefaultMaxColor = TColor(0x00FF00);
    static constexpr TColor DefaultMinColor = TColor(0x0000FF);
    static constexpr TEQOptions DefaultEQOptions{eqoGradient, eqoDrawHigh};

    explicit TLxEQChart(TComponent *AOwner = nullptr, const TConstruction &Construction = {});

    // Bar thickness in percent of one category step, kept within 1 .. 100.
    int EQSizePct() const { return FEQSizePct; }
    void SetEQSizePct(int Value);
    TEQOptions EQOptions() const { return FEQOptions; }
    void SetEQOptions(TEQOptions Value);
    TEQChartStyle Style() const { return FStyle; }
    void SetStyle(TEQChartStyle Value);
    // The range of the segments. Setting one end past the other moves both; NaN and infinite
    // ends are refused (the range stays).
    double Max() const { return FMax; }
    void SetMax(double Value);
    double Min() const { return FMin; }
    void SetMin(double Value);
    TColor MaxColor() const { return FMaxColor; }
    void SetMaxColor(TColor Value);
    TColor MinColor() const { return FMinColor; }
    void SetMinColor(TColor Value);
    // Changing it on a grouped chart changes every EQ chart of the group on the panel.
    TBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TBarOrientation Value);
    // Gap between segments in percent of a segment step; negative values become 0. From 100
    // on nothing of a segment is lit.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    // Number of segments between Min and Max, at least 1.
    int Subdivisions() const { return FSubdivisions; }
    void SetSubdivisions(int Value);
    // Thickness in pixels of the last drawing.
    int BarSize() const { return FBarSize; }
    TLxEQChartValues *Values() const { return static_cast<TLxEQChartValues *>(TLxChart::Values()); }
    void SetValues(const TLxChartValues *Value) { TLxChart::SetValues(Value); }

    // Min and Max have no declared default: they are always streamed.
    Q_INVOKABLE bool MaxIsStored() const { return true; }
    Q_INVOKABLE bool MinIsStored() const { return true; }

    // The axis along which the categories run, and the one along which the bars grow.
    TLxChartAxis *CategoryAxis() const;
    TLxChartAxis *ValueAxis() const;
    // The value dimension of the category axis: 0 for vertical bars, 1 for horizontal bars.
    int CategoryDimension() const { return FOrientation == boVertical ? 0 : 1; }
    // How many segment fills the last drawing made (a bar of segments thinner than a pixel is
    // filled a pixel line at a time).
    long long SegmentFills() const { return FSegmentFills; }
    // Allows or forbids filling such a bar a pixel line at a time (allowed after creation);
    // without a colour ramp the picture is the same.
    bool AllowFine() const { return FAllowFine; }
    void SetAllowFine(bool Value) { FAllowFine = Value; }

    void Assign(const TPersistent *Source) override;
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;
    void InitializeChart() override;
    void CreatePreviewValues() override;
    void Select(const TRect &Rect, TLxChartSelectionAction Action) override;
    int GetGroupDimension() const override { return FOrientation; }
    // Meters are in the order of their categories, whatever their numbers.
    bool ValuesInOrder() const override { return true; }

    // One bar of Value into R in the style; segmented styles leave R at the last segment
    // drawn along the value axis.
    virtual void DrawBar(TCanvas *Canvas, TRect &R, TRect &ChartRect, TLxEQChartValue *Value);
    // The segmented bar up to Value, ramped towards Color or MaxColor.
    virtual void DrawEQBar(TCanvas *Canvas, TRect &R, TRect &ChartRect, double Value, TColor Color);
    // The one-pixel peak line at High across R.
    virtual void DrawHighMark(TCanvas *Canvas, const TRect &R, const TRect &ChartRect, double High);

protected:
    std::unique_ptr<TLxChartValues> CreateChartValues() override;
    TLxChartAxis *IndexAxis() const override { return CategoryAxis(); }
    // On the category axis: the categories Trunc(ZoomMinimum) .. Trunc(ZoomMaximum + 1).
    void ZoomedIndexRange(const TLxChartAxis *Axis, int Count, int &First, int &Last) const override;

private:
    struct TSegments;
    TSegments SegmentsFor(double Value, const TRect &ChartRect) const;
    int ValuePixel(double V, const TRect &ChartRect) const;
    TRect BarRect(int Index, double Level, double Origin, double Half, const TRect &ChartRect) const;
    void PlaceSegment(TRect &R, const TSegments &S, long long K, double Value,
                      const TRect &ChartRect) const;
    void FillFineSegments(TCanvas *Canvas, TRect &R, const TSegments &S, double Value,
                          const TRect &ChartRect);
    TColor RampColor(const TSegments &S, long long K) const;
    double Fraction(double V) const;
    bool ShadowShown() const;
    void DrawSmoothBar(TCanvas *Canvas, TRect &R, const TRect &ChartRect, double Value);
    void DrawValue(TCanvas *Canvas, TRect R, TRect &ChartRect, TLxEQChartValue *Value, int Unit);
    void DrawValueLabel(TCanvas *Canvas, TRect R, const TLxEQChartValue *Value, int Unit);

    TBarOrientation FOrientation = boVertical;
    int FBarSize = 0;
    TEQChartStyle FStyle = eqNormal;
    int FSubdivisions = DefaultSubdivisions;
    int FSpacing = DefaultSpacing;
    double FMax = 100;
    double FMin = 0;
    TColor FMaxColor = DefaultMaxColor;
    TColor FMinColor = DefaultMinColor;
    int FEQSizePct = DefaultEQSizePct;
    TEQOptions FEQOptions = DefaultEQOptions;
    long long FSegmentFills = 0;
    bool FAllowFine = true;
};

} // namespace lx
