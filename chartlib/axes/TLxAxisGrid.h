#pragma once

#include "LxChartlibExport.h"

// The grid and tick marks of an axis: major grid lines at the labels, minor grid lines and
// ticks between them, drawn with three pens. Its set-up runs once it is complete, as
// for every decoration.

#include "LxChartConsts.h"
#include "LxChartEvents.h"
#include "TLxAxisSpacing.h"
#include "TLxChartGraphic.h"
#include "TPen.h"
#include "TPoint.h"
#include "TRect.h"

#include <vector>

#include <memory>

namespace lx {

class TCanvas;
class TLxChartAxis;

class LX_CHARTLIB_EXPORT TLxAxisGrid : public TLxChartGraphic
{
    Q_GADGET
    LX_PERSISTENT
public:
    Q_PROPERTY(int MinorTickCount READ MinorTickCount WRITE SetMinorTickCount)
    Q_PROPERTY(lx::TAxisDrawGridOptions DrawOptions READ DrawOptions WRITE SetDrawOptions)
    Q_PROPERTY(lx::TPen *GridPen READ GridPen WRITE SetGridPen)
    Q_PROPERTY(lx::TPen *MinorGridPen READ MinorGridPen WRITE SetMinorGridPen)
    Q_PROPERTY(lx::TPen *TicksPen READ TicksPen WRITE SetTicksPen)
    Q_PROPERTY(int TickLength READ TickLength WRITE SetTickLength)
    Q_PROPERTY(int MinorTickLength READ MinorTickLength WRITE SetMinorTickLength)
    Q_PROPERTY(int InnerLength READ InnerLength WRITE SetInnerLength)

    static constexpr TAxisDrawGridOptions DefaultDrawOptions{goDrawMajorGrid, goDrawTickMarks};

    // A grid without axis, as the streaming layer makes one for its defaults.
    explicit TLxAxisGrid(TLxChartAxis *Axis = nullptr, const TConstruction &Construction = {});
    ~TLxAxisGrid() override;

    void Assign(const TPersistent *Source) override;

    TLxChartAxis *Axis() const { return FAxis; }

    int MinorTickCount() const { return FMinorTickCount; }
    void SetMinorTickCount(int Value);
    TAxisDrawGridOptions DrawOptions() const { return FDrawOptions; }
    void SetDrawOptions(TAxisDrawGridOptions Value);
    TPen *GridPen() const { return FGridPen.get(); }
    void SetGridPen(const TPen *Value);
    TPen *MinorGridPen() const { return FMinorGridPen.get(); }
    void SetMinorGridPen(const TPen *Value);
    TPen *TicksPen() const { return FTicksPen.get(); }
    void SetTicksPen(const TPen *Value);
    int TickLength() const { return FTickLength; }
    void SetTickLength(int Value);
    int MinorTickLength() const { return FMinorTickLength; }
    void SetMinorTickLength(int Value);
    int InnerLength() const { return FInnerLength; }
    void SetInnerLength(int Value);

    bool ShouldDrawMajorTicks() const;
    bool ShouldDrawMinorTicks() const;

    // What the last label pass and axis line pass left for the grid.
    double MajorGridInterval() const { return FMajorGridInterval; }
    void SetMajorGridInterval(double Value) { FMajorGridInterval = Value; }
    double MajorGridStart() const { return FMajorGridStart; }
    void SetMajorGridStart(double Value) { FMajorGridStart = Value; }
    int AxisLine() const { return FAxisLine; }
    void SetAxisLine(int Value) { FAxisLine = Value; }

    // Draw (of the base) raises OnDrawing and, unless a handler declines, draws the grid and
    // ticks in Rect (from just outside the tick strip to the far side of the chart area) and
    // raises OnDraw.

protected:
    // Where the lines of one value start and end, relative to the point on the axis line.
    struct TGeometry
    {
        TPoint Origin;
        TPoint MajorFrom, MajorTo;
        TPoint MinorFrom, MinorTo;
        TPoint GridVector;
    };

    void Initialize() override;
    void InitializeEvents() override;
    // Visible changed: also adds axShowGrid to the axis's Options, or removes it.
    void VisibleChanged() override;
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;
    virtual void DrawSegment(TCanvas *Canvas, const TRect &Rect, const TGeometry &Geometry,
                             const std::vector<TLxGridLine> &Lines);
    TGeometry GeometryOf(const TRect &Rect) const;

private:
    TPoint PointAt(const TGeometry &Geometry, const TRect &Rect, double Value) const;
    void Line(TCanvas *Canvas, const TPen *Pen, TPoint From, TPoint To) const;
    static int NotNegative(int Value) { return Value < 0 ? 0 : Value; }
    void StoreLength(int &Field, int Value);

    int FInnerLength = 0;
    std::unique_ptr<TPen> FMinorGridPen;
    std::unique_ptr<TPen> FGridPen;
    int FMinorTickCount = 3;
    TLxChartAxis *FAxis = nullptr;
    int FTickLength = 4;
    int FMinorTickLength = 2;
    double FMajorGridInterval = 0;
    int FAxisLine = 0;
    TAxisDrawGridOptions FDrawOptions = DefaultDrawOptions;
    std::unique_ptr<TPen> FTicksPen;
    double FMajorGridStart = 0;
};

} // namespace lx
