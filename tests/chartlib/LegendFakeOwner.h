#pragma once

#include "ILxChartLegendOwner.h"
#include "TFont.h"
#include "TLxChartLegend.h"
#include "TStrings.h"

#include <QString>

#include <functional>
#include <vector>

namespace lx::test {

// A value of a fake chart: its number, caption, colour and visibility.
struct TFakeLegendValue
{
    double Number = 0;
    QString Caption;
    TColor Color = clBlack;
    bool Visible = true;
};

// A chart of the fake owner.
struct TFakeLegendChart
{
    TLxLegendChart Info;
    std::vector<TFakeLegendValue> Values;
};

// An owner that answers from plain fields: charts with values, the panel's font, the design
// state, its own canvas and its own legend lines; it formats values as the charts do, with
// one decimal.
class LegendFakeOwner : public ILxChartLegendOwner
{
public:
    TFont Font;
    bool GiveFont = true;
    bool Designing = false;
    const TCanvas *OwnCanvas = nullptr;
    std::vector<TFakeLegendChart> Charts;
    std::function<void(TStrings *)> OwnerLines;
    mutable std::vector<const TCanvas *> CanvasesAsked;
    int OwnerLinesCalls = 0;

    // A visible chart shown in the legend, with one box colour for all its values.
    TFakeLegendChart &AddChart(const QString &Caption, TColor Color,
                               std::vector<TFakeLegendValue> Values = {})
    {
        TFakeLegendChart chart;
        chart.Info.Visible = true;
        chart.Info.ShowInLegend = true;
        chart.Info.ColorEachPoint = false;
        chart.Info.Caption = Caption;
        chart.Info.ClassName = QStringLiteral("TLxLineChart");
        chart.Info.Color = Color;
        chart.Values = std::move(Values);
        chart.Info.ValueCount = int(chart.Values.size());
        Charts.push_back(std::move(chart));
        return Charts.back();
    }

    const TFont *LegendOwnerFont() const override { return GiveFont ? &Font : nullptr; }
    bool LegendOwnerDesigning() const override { return Designing; }
    bool IsLegendOwnerCanvas(const TCanvas *Canvas) const override
    {
        CanvasesAsked.push_back(Canvas);
        return Canvas == OwnCanvas;
    }
    void GetLegendStrings(TStrings *Strings) override
    {
        ++OwnerLinesCalls;
        if (OwnerLines)
            OwnerLines(Strings);
    }
    int LegendChartCount() const override { return int(Charts.size()); }
    int LegendVisibleChartCount() const override
    {
        int count = 0;
        for (const TFakeLegendChart &chart : Charts)
            count += chart.Info.Visible ? 1 : 0;
        return count;
    }
    TLxLegendChart LegendChart(int Index) const override { return Charts.at(Index).Info; }
    int LegendActiveChart() const override
    {
        for (int i = 0; i < int(Charts.size()); ++i)
            if (Charts[i].Info.Visible)
                return i;
        return -1;
    }
    TLxLegendValue LegendValue(int Chart, int Index) const override
    {
        const TFakeLegendValue &value = Charts.at(Chart).Values.at(Index);
        return TLxLegendValue{value.Visible, value.Color};
    }
    QString LegendFormatValue(int Chart, int Index, TLxLegendTextStyle Style) const override
    {
        const TFakeLegendValue &value = Charts.at(Chart).Values.at(Index);
        const QString number = QString::number(value.Number, 'f', 1);
        switch (Style) {
        case ltsCaption:
            return value.Caption;
        case ltsValueNCaption:
            return number + QLatin1Char(' ') + value.Caption;
        case ltsCaptionNValue:
            return value.Caption + QLatin1Char(' ') + number;
        default:
            return number;
        }
    }
};

} // namespace lx::test
