#pragma once

#include "LxChartlibExport.h"

#include "LxChartConsts.h"
#include "TLxChart.h"
#include "TLxGraphChartValues.h"
#include "TPen.h"

#include <memory>

namespace lx {

// A directed graph: every value is a node drawn as a rectangle with its caption, every link
// an arrow from a side of its node to a side of the target node. Arrange lays the nodes out
// in rows (or columns) by level, the rows following each other in Orientation; the axes then
// fit the picture into the chart area.
class LX_CHARTLIB_EXPORT TLxGraphChart : public TLxChart
{
    Q_OBJECT
    Q_PROPERTY(lx::TPen *ArrowPen READ ArrowPen WRITE SetArrowPen)
    Q_PROPERTY(int LevelGapPercent READ LevelGapPercent WRITE SetLevelGapPercent)
    Q_PROPERTY(lx::LxChartConsts::TLxChartOrientation Orientation READ Orientation WRITE
                   SetOrientation)

public:
    static constexpr int DefaultLevelGapPercent = 50;
    static constexpr int ArrowHeadSize = 10;

    explicit TLxGraphChart(TComponent *AOwner = nullptr, const TConstruction &Construction = {});
    ~TLxGraphChart() override;

    TLxGraphChartValues *Values() const
    {
        return static_cast<TLxGraphChartValues *>(TLxChart::Values());
    }
    void SetValues(const TLxChartValues *Value) { TLxChart::SetValues(Value); }
    // The pen new links take; links keep theirs when it changes later.
    TPen *ArrowPen() const { return FArrowPen.get(); }
    void SetArrowPen(const TPen *Value);
    // Room around every node cell, in percent of the largest node size; used by Arrange.
    int LevelGapPercent() const { return FLevelGapPercent; }
    void SetLevelGapPercent(int Value);
    TLxChartOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TLxChartOrientation Value);

    // Lays the nodes out by level (values sorted by level, at least two of them). The
    // application calls it after building or changing the graph.
    virtual void Arrange();
    // The pixel rectangle of a node in Rect, through the chart's axes; empty when the node's
    // numbers are not finite.
    TRect GetShapeRect(const TRect &Rect, const TLxGraphChartValue *Value) const;
    // The index of the node drawn at Point in the last drawing (the topmost), or -1.
    int NodeAt(TPoint Point) const;

    void Assign(const TPersistent *Source) override;
    void InitializeChart() override;
    void InitializeChangeEvents() override;
    // The nodes are kept in level order, not in the order of an axis.
    bool ValuesInOrder() const override;
    void CreatePreviewValues() override;
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;
    void InternalSelect(const TRect &Rect, TLxChartSelectionAction Action) override;
    bool IsSelectable(const TRect &Rect) const override;

    virtual void DrawShape(TCanvas *Canvas, const TRect &Rect, TLxGraphChartValue *Value);
    virtual void DrawLink(TCanvas *Canvas, const TRect &Rect, TLxGraphChartLink *Link);
    virtual void DrawLinks(TCanvas *Canvas, const TRect &Rect, TLxGraphChartValue *Value);
    // Hooks for descendants; the chart does nothing here.
    virtual void LevelChanged(TLxGraphChartValue *Value);
    virtual void LinksUpdate(TLxGraphChartLink *Link);
    // A link that joins a node takes ArrowPen.
    virtual void LinksNotify(TLxGraphChartLink *Link, TCollectionNotification Action);
    virtual void OrientationChanged();

protected:
    std::unique_ptr<TLxChartValues> CreateChartValues() override;

private:
    struct TLayout;
    TLayout MeasureLayout() const;
    void PlaceNodes(const TLayout &Layout);

    std::unique_ptr<TPen> FArrowPen;
    int FLevelGapPercent = DefaultLevelGapPercent;
    TLxChartOrientation FOrientation = coTopDown;
    TRect FDrawnRect;
    bool FDrawn = false;
};

} // namespace lx
