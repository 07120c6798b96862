#pragma once

#include "LxChartlibExport.h"

#include "TLx2DImageChartValues.h"
#include "TLxChartPointInfo.h"
#include "TLxCustomLineChart.h"
#include "TLxSymbolStamp.h"

#include <memory>
#include <vector>

namespace lx {

class TImageList;

// A line chart that also draws a symbol at every visible value: a shape of PointsInfo's look
// or an image of ImageList. Whether the line or area is drawn as well is chosen by Enabled
// (neither after creation). Color is the symbols' colour, PointsInfo's brush colour.
//
// Symbols of one look are drawn once and copied to every value (see TLxSymbolStamp) where
// that gives the same pixels. Values with a NaN or infinite number are not drawn.
class LX_CHARTLIB_EXPORT TLxCustomPointChart : public TLxCustomLineChart
{
    Q_OBJECT

public:
    explicit TLxCustomPointChart(TComponent *AOwner = nullptr, const TConstruction &Construction = {});
    ~TLxCustomPointChart() override;

    void Assign(const TPersistent *Source) override;
    void Notification(TComponent *AComponent, TOperation Operation) override;

    // Not owned; the chart is told when it is destroyed. Setting a list takes its image size
    // for the symbols.
    TImageList *ImageList() const { return FImageList; }
    void SetImageList(TImageList *Value);
    TLxChartPointInfo *PointsInfo() const { return FPointsInfo.get(); }
    void SetPointsInfo(const TLxChartPointInfo *Value);
    TLx2DImageChartValues *Values() const
    {
        return static_cast<TLx2DImageChartValues *>(TLxChart::Values());
    }
    void SetValues(const TLxChartValues *Value) { TLxChart::SetValues(Value); }

    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;
    void InitializeChart() override;
    TColor GetColor() const override;
    void SetColor(TColor Value) override;
    // One symbol for Value in Rect, with its shadow and label.
    virtual void DrawPoint(TCanvas *Canvas, const TRect &Rect, const TLx2DImageChartValue *Value);

    // Whether the last drawing copied drawn symbols (the picture is the same either way).
    bool DrewStamps() const { return FDrewStamps; }
    // Allows or forbids copying drawn symbols (allowed after creation).
    bool AllowStamps() const { return FAllowStamps; }
    void SetAllowStamps(bool Value) { FAllowStamps = Value; }

protected:
    std::unique_ptr<TLxChartValues> CreateChartValues() override;
    virtual std::unique_ptr<TLxChartPointInfo> CreatePointsInfo();
    // The symbols carry the labels.
    bool LabelsOnLine() const override { return false; }
    // Whether the panel's chart shadow falls under this chart's shapes.
    bool DrawsShadow() const;
    // The fill a symbol or shape of Value gets: the selection colour, the value's colour with
    // coColorEachPoint, else Fallback.
    TColor FillColor(const TLxChartValue *Value, TColor Fallback) const;

private:
    struct TColourStamp
    {
        TColor Colour;
        int ParityX;
        int ParityY;
        TLxSymbolStamp Stamp;
    };
    using TStampSet = std::vector<TColourStamp>;

    void DrawSymbols(TCanvas *Canvas, const TRect &Rect);
    bool CanStamp(TCanvas *Canvas, int First, int Last) const;
    TLxSymbolStamp *StampFor(TCanvas *Canvas, TStampSet &Stamps, TColor Colour, TPoint P) const;
    bool StampSymbols(TCanvas *Canvas, const TRect &Rect, int First, int Last);
    bool ValuePixel(const TLx2DImageChartValue *Value, const TRect &Rect, TPoint &P) const;
    void PrepareSymbolCanvas(TCanvas *Canvas) const;
    void DrawPointLabel(TCanvas *Canvas, const TRect &Rect, const TLx2DImageChartValue *Value);

    TImageList *FImageList = nullptr;
    std::unique_ptr<TLxChartPointInfo> FPointsInfo;
    bool FAllowStamps = true;
    bool FDrewStamps = false;
};

} // namespace lx
