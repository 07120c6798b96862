#pragma once

#include "LxChartlibExport.h"

// What a legend asks of the object that owns it (a chart panel): the font it starts from,
// whether the panel is being designed, which canvas is the panel's own, the application's
// own legend lines, and the charts and values it lists. The legend works without an owner;
// it then lists only lines that were given to it.

#include "LxChartConsts.h"
#include "TColor.h"

#include <QString>

namespace lx {

class TCanvas;
class TFont;
class TStrings;

// A chart of the owner as far as a legend line needs it.
struct LX_CHARTLIB_EXPORT TLxLegendChart
{
    bool Visible = false;
    bool ShowInLegend = false;   // coShowInLegend in the chart's Options
    bool ColorEachPoint = false; // coColorEachPoint in the chart's Options
    QString Caption;
    QString Name;      // the chart's component name
    QString ClassName; // the chart's class name
    TColor Color = clBlack;
    int ValueCount = 0;
};

// A value of a chart as far as a legend line needs it.
struct LX_CHARTLIB_EXPORT TLxLegendValue
{
    bool Visible = false;
    TColor Color = clBlack;
};

class LX_CHARTLIB_EXPORT ILxChartLegendOwner
{
public:
    virtual ~ILxChartLegendOwner() = default;

    // The panel's font, which the legend's font takes as its delta base; nullptr for none.
    virtual const TFont *LegendOwnerFont() const = 0;
    // True while the panel is being designed.
    virtual bool LegendOwnerDesigning() const = 0;
    // True when Canvas is the panel's own canvas (the legend clips its text only there).
    virtual bool IsLegendOwnerCanvas(const TCanvas *Canvas) const = 0;
    // The panel's own lines (its OnGetLegendStrings), added before the legend's.
    virtual void GetLegendStrings(TStrings *Strings) = 0;

    // The charts in the panel's list order.
    virtual int LegendChartCount() const = 0;
    virtual int LegendVisibleChartCount() const = 0;
    virtual TLxLegendChart LegendChart(int Index) const = 0;
    // The index of the active chart (the first visible one), or -1.
    virtual int LegendActiveChart() const = 0;
    virtual TLxLegendValue LegendValue(int Chart, int Index) const = 0;
    // The chart's text of its value Index in Style (the chart's FormatValue).
    virtual QString LegendFormatValue(int Chart, int Index, TLxLegendTextStyle Style) const = 0;
};

} // namespace lx
