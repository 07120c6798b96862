#pragma once

#include "LxChartlibExport.h"

#include "LxCommonConsts.h"
#include "TLxArrowChartValues.h"
#include "TLxChart.h"

namespace lx {

// One arrow per value, from (X, Y) to (EndX, EndY), each in its own colour by default, with
// the value's label drawn along it when ArrowOptions holds aoShowLabel. That option and
// coLabelEachPoint in Options mirror each other. Every value is drawn at any zoom; values with
// a NaN or infinite end are not drawn.
class LX_CHARTLIB_EXPORT TLxArrowChart : public TLxChart
{
    Q_OBJECT
    Q_PROPERTY(lx::TArrowOptions ArrowOptions READ ArrowOptions WRITE SetArrowOptions)
    Q_PROPERTY(int ArrowHeadSize READ ArrowHeadSize WRITE SetArrowHeadSize)

public:
    static constexpr TArrowOptions DefaultArrowOptions{aoEndHead, aoFillHead};
    static constexpr int DefaultArrowHeadSize = 5;

    explicit TLxArrowChart(TComponent *AOwner = nullptr, const TConstruction &Construction = {})
        : TLxChart(AOwner, Construction)
    {
    }

    void Assign(const TPersistent *Source) override;

    TArrowOptions ArrowOptions() const { return FArrowOptions; }
    // Not checked: a head size of 0 or less draws arrows without heads.
    int ArrowHeadSize() const { return FArrowHeadSize; }
    void SetArrowHeadSize(int Value);
    TLxArrowChartValues *Values() const
    {
        return static_cast<TLxArrowChartValues *>(TLxChart::Values());
    }
    void SetValues(const TLxChartValues *Value) { TLxChart::SetValues(Value); }

    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;
    void InitializeChart() override;
    void SetOptions(TChartOptions Value) override;
    void CreatePreviewValues() override;
    virtual void DrawArrow(TCanvas *Canvas, const TRect &Rect, const TLxArrowChartValue *Value);
    virtual void SetArrowOptions(TArrowOptions Value);

protected:
    std::unique_ptr<TLxChartValues> CreateChartValues() override;
    // Every arrow stays in the drawn range at any zoom.
    bool VisibleRangeFollowsZoom() const override { return false; }

private:
    struct TArrowPixels
    {
        int X1, Y1, X2, Y2;
    };
    TArrowPixels PixelsOf(const TLxArrowChartValue *Value, const TRect &Rect) const;
    static bool IsFiniteArrow(const TLxArrowChartValue *Value, double Offset);

    TArrowOptions FArrowOptions;
    int FArrowHeadSize = DefaultArrowHeadSize;
};

} // namespace lx
