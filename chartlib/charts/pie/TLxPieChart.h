#pragma once

#include "LxChartlibExport.h"

#include "LxChartConsts.h"
#include "TLxChart.h"
#include "TLxPieChartValues.h"

#include <vector>

namespace lx {

// The values as the slices of one ellipse inscribed in the chart rectangle: each slice spans
// its share of the absolute sum of all values, the slices following each other
// counter-clockwise from three o'clock turned by Offset degrees. The chart uses no axis for
// drawing and leaves their ranges and labels alone. Every value has its own colour and, by
// default, a label half-way between the centre and the rim. A slice stands out of the pie by
// its value's Explode. Values whose number is NaN or infinite have no slice.
class LX_CHARTLIB_EXPORT TLxPieChart : public TLxChart
{
    Q_OBJECT
    Q_PROPERTY(int Offset READ Offset WRITE SetOffset)

public:
    // One slice as drawn: the value's index, its angles in degrees with the chart's Offset
    // added (Start may lie above End for a negative number), and the rectangle of the ellipse
    // it is cut from.
    struct TSlice
    {
        int Index = -1;
        double Start = 0;
        double End = 0;
        TRect Ellipse;
    };

    explicit TLxPieChart(TComponent *AOwner = nullptr, const TConstruction &Construction = {});

    // The turn of the whole pie in whole degrees, stored modulo 360 with the sign of the
    // value set (450 stores 90, -400 stores -40).
    int Offset() const { return FOffset; }
    void SetOffset(int Value);
    TLxPieChartValues *Values() const { return static_cast<TLxPieChartValues *>(TLxChart::Values()); }
    void SetValues(const TLxChartValues *Value) { TLxChart::SetValues(Value); }

    void Assign(const TPersistent *Source) override;
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;
    void InitializeChart() override;
    // coColorEachPoint is always added.
    void SetOptions(TChartOptions Value) override;
    void CreatePreviewValues() override;

    // One drawing pass over the values in Rect: slices, labels or both, as Options say.
    void DrawSlices(TCanvas *Canvas, const TRect &Rect, TPieSliceOptions Options);
    // The slices drawn in Rect, in drawing order (hidden values and slices below a degree
    // are left out).
    std::vector<TSlice> Slices(const TRect &Rect) const;
    // The rectangle of the last drawing, or the panel's chart rectangle before the first.
    TRect PieRect() const;
    // The index of the value whose slice holds the pixel point (the last drawn, where slices
    // overlap), or -1.
    int SliceAt(TPoint Point) const;

    // Hit testing by the slices' geometry in the last drawing's rectangle: a value is hit when
    // the pixel rectangle overlaps its slice.
    void InternalSelect(const TRect &Rect, TLxChartSelectionAction Action) override;
    bool IsSelectable(const TRect &Rect) const override;
    // The value of the top-most (last drawn) slice the pixel rectangle overlaps, or none.
    TLxChartValue *ValueAt(const TRect &Rect) const override;
    void MouseHover(const TRect &Rect) override;

protected:
    std::unique_ptr<TLxChartValues> CreateChartValues() override;

private:
    TRect InnerPieRect(const TRect &Rect) const;
    bool SliceHits(const TSlice &Slice, const TRect &Rect) const;

    int FOffset = 0;
    TRect FDrawnRect;
    bool FDrawn = false;
};

} // namespace lx
