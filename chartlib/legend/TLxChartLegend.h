#pragma once

#include "LxChartlibExport.h"

#include "ILxChartLegendOwner.h"
#include "LxChartConsts.h"
#include "TBrush.h"
#include "TLxChartLabelMetaData.h"
#include "TLxChartShadow.h"
#include "TLxObjectRect.h"
#include "TPen.h"
#include "TStringList.h"

#include <memory>

namespace lx {

// The legend of a chart panel: a list of lines (the names of the panel's charts, or the
// values of its active chart), each with an optional colour box, in a box at one side of the
// panel with a shadow and a frame, the lines in rows and columns.
//
// Each line's object is the colour of its box, made with ColorObject; an object of 0 (and so
// the colour black) means no box. The lines are rebuilt from the owner when they are asked for
// and are outdated, unless Fixed.
class LX_CHARTLIB_EXPORT TLxChartLegend : public TLxChartLabelMetaData
{
    Q_GADGET
    LX_PERSISTENT
    Q_PROPERTY(lx::LxChartConsts::TLxLegendAlignment Align READ Align WRITE SetAlign)
    Q_PROPERTY(int BoxSize READ BoxSize WRITE SetBoxSize)
    Q_PROPERTY(int MaxRows READ MaxRows WRITE SetMaxRows)
    Q_PROPERTY(int FirstIndex READ FirstIndex WRITE SetFirstIndex)
    Q_PROPERTY(lx::LxChartConsts::TLxLegendStyle LegendStyle READ LegendStyle WRITE SetLegendStyle)
    Q_PROPERTY(lx::LxChartConsts::TLxLegendTextStyle TextStyle READ TextStyle WRITE SetTextStyle)
    Q_PROPERTY(lx::LxChartConsts::TLxLegendRectStyle RectStyle READ RectStyle WRITE SetRectStyle)
    Q_PROPERTY(bool Fixed READ Fixed WRITE SetFixed)
    Q_PROPERTY(lx::TStrings *Lines READ LineList WRITE SetLines)
    Q_PROPERTY(bool Overlay READ Overlay WRITE SetOverlay)
    Q_PROPERTY(int MaxWidthPct READ MaxWidthPct WRITE SetMaxWidthPct)
    Q_PROPERTY(lx::TLxObjectRect *Margins READ Margins WRITE SetMargins)
    Q_PROPERTY(lx::TBrush *Brush READ Brush WRITE SetBrush)
    Q_PROPERTY(lx::TPen *Pen READ Pen WRITE SetPen)
    Q_PROPERTY(lx::TLxChartShadow *Shadow READ Shadow WRITE SetShadow)

public:
    // A legend of Owner's charts (none without an owner); its font follows the owner's font.
    explicit TLxChartLegend(ILxChartLegendOwner *Owner = nullptr, const TConstruction &Construction = {});
    ~TLxChartLegend() override;

    // From another legend everything but Overlay and MaxWidthPct, then the label's settings.
    void Assign(const TPersistent *Source) override;

    ILxChartLegendOwner *Owner() const { return FOwner; }

    // The margins a new legend has: (3, 4, 3, 4).
    static TRect DefaultMargins();
    // The object of a line whose box has Color; black gives none.
    static TObject *ColorObject(TColor Color);
    // The box colour of a line's object; 0 for none.
    static TColor ObjectColor(const TObject *Object);

    // The lines, rebuilt first when they are outdated and not Fixed.
    TStrings *Lines();
    // The lines as they stand, never rebuilt: what streaming reads, so that saving a legend
    // does not run the owner's line handler.
    TStrings *LineList() { return &FLines; }
    const TStrings *LineList() const { return &FLines; }
    // Copies Value; while the owner is being designed, the legend becomes Fixed.
    void SetLines(const TStrings *Value);
    Q_INVOKABLE bool LinesIsStored() const { return FFixed && FLines.Count() > 0; }
    // The colour of line Index's box; 0 for none.
    TColor LineColor(int Index) const;
    // True when the lines list charts rather than the values of one chart.
    bool IsShowingCharts() const;
    // The owner's text of value Index of chart Chart in the legend's TextStyle.
    QString FormatValue(int Chart, int Index) const;

    // Whether the lines must be rebuilt; the panel sets it when its charts change.
    bool NeedsUpdate() const { return FNeedsUpdate; }
    void SetNeedsUpdate(bool Value) { FNeedsUpdate = Value; }

    // The size of the legend's box for the area R on Canvas (the legend's font is selected),
    // and in TextWidth the width of its text column.
    TSize Size(TCanvas *Canvas, const TRect &R, int &TextWidth);
    // Where the box goes in R, with the margins around it.
    TRect BoundsRect(TCanvas *Canvas, const TRect &R, int &TextWidth);

    void SetFont(const TFont *Value) override;

    LxChartConsts::TLxLegendAlignment Align() const { return FAlign; }
    void SetAlign(LxChartConsts::TLxLegendAlignment Value);
    // Never below 4.
    int BoxSize() const { return FBoxSize; }
    void SetBoxSize(int Value);
    // Never below 1.
    int MaxRows() const { return FMaxRows; }
    void SetMaxRows(int Value);
    // Never negative.
    int FirstIndex() const { return FFirstIndex; }
    void SetFirstIndex(int Value);
    LxChartConsts::TLxLegendStyle LegendStyle() const { return FLegendStyle; }
    void SetLegendStyle(LxChartConsts::TLxLegendStyle Value);
    LxChartConsts::TLxLegendTextStyle TextStyle() const { return FTextStyle; }
    void SetTextStyle(LxChartConsts::TLxLegendTextStyle Value);
    LxChartConsts::TLxLegendRectStyle RectStyle() const { return FRectStyle; }
    void SetRectStyle(LxChartConsts::TLxLegendRectStyle Value);
    bool Fixed() const { return FFixed; }
    void SetFixed(bool Value);
    bool Overlay() const { return FOverlay; }
    void SetOverlay(bool Value);
    // Kept within 1 to 100.
    int MaxWidthPct() const { return FMaxWidthPct; }
    void SetMaxWidthPct(int Value);
    TLxObjectRect *Margins() { return &FMargins; }
    const TLxObjectRect *Margins() const { return &FMargins; }
    void SetMargins(const TLxObjectRect *Value) { FMargins.Assign(Value); }
    Q_INVOKABLE bool MarginsIsStored() const { return FMargins.Rect() != DefaultMargins(); }
    TBrush *Brush() { return &FBrush; }
    const TBrush *Brush() const { return &FBrush; }
    void SetBrush(const TBrush *Value) { FBrush.Assign(Value); }
    TPen *Pen() { return &FPen; }
    const TPen *Pen() const { return &FPen; }
    void SetPen(const TPen *Value) { FPen.Assign(Value); }
    TLxChartShadow *Shadow() { return FShadow.get(); }
    const TLxChartShadow *Shadow() const { return FShadow.get(); }
    void SetShadow(const TLxChartShadow *Value) { FShadow->Assign(Value); }

protected:
    void AfterConstruction() override;
    void Initialize() override;
    void InitializeEvents() override;
    void InternalDraw(TCanvas *Canvas, const TRect &Rect) override;
    void SenderChanged(TObject *Sender) override;
    // Rebuilds the lines: the owner's own lines, then the charts or the active chart's values.
    virtual void GetLegendStrings();

private:
    void AddChartLines();
    void AddValueLines();
    QString ChartLine(int Index, const TLxLegendChart &Chart) const;
    // The frame of the box and what is left inside it for the lines.
    TRect DrawBox(TCanvas *Canvas, const TRect &Box);
    void DrawLines(TCanvas *Canvas, const TRect &Box, int TextWidth);
    // Line Index at (X, Y) in a column TextWidth wide, LineHeight high.
    void DrawItem(TCanvas *Canvas, int Index, int X, int Y, int TextWidth, int LineHeight);

    ILxChartLegendOwner *FOwner;
    LxChartConsts::TLxLegendAlignment FAlign = laRight;
    int FBoxSize = 10;
    int FMaxRows = 10;
    int FFirstIndex = 0;
    LxChartConsts::TLxLegendStyle FLegendStyle = lsAutomatic;
    LxChartConsts::TLxLegendTextStyle FTextStyle = ltsValue;
    LxChartConsts::TLxLegendRectStyle FRectStyle = rsRectangle;
    bool FFixed = false;
    TStringList FLines;
    bool FOverlay = false;
    int FMaxWidthPct = 25;
    TLxObjectRect FMargins;
    TBrush FBrush;
    TPen FPen;
    std::unique_ptr<TLxChartShadow> FShadow;
    bool FNeedsUpdate = true;
};

} // namespace lx
