#pragma once

#include "ILxChartAxisOwner.h"
#include "TFont.h"
#include "TLxChartAxis.h"

#include <QStringList>

#include <vector>

namespace lx::test {

// An owner that answers from plain fields and records what the axis told it.
class AxisFakeOwner : public ILxChartAxisOwner
{
public:
    TRect ChartRect{0, 0, 100, 100};
    TFont Font;
    bool GiveFont = false;
    std::vector<TLxAxisChartSummary> Charts;
    std::vector<TLxAxisChartSummary> Stacked;
    TLxAxisActiveChart Active;
    std::vector<double> Numbers; // the active chart's values in the axis's dimension
    QStringList Captions;
    int ChangeCount = 0;
    int ChartInfoCount = 0;

    TRect AxisChartRect(const TLxChartAxis &) const override { return ChartRect; }
    const TFont *AxisFont(const TLxChartAxis &) const override
    {
        return GiveFont ? &Font : nullptr;
    }
    void AxisChanged(TLxChartAxis &) override { ++ChangeCount; }
    std::vector<TLxAxisChartSummary> AxisCharts(const TLxChartAxis &) const override
    {
        return Charts;
    }
    void AxisChartsStacked(TLxChartAxis &,
                           const std::vector<TLxAxisChartSummary> &Result) override
    {
        Stacked = Result;
    }
    void UpdateChartAxisInfo(TLxChartAxis &) override { ++ChartInfoCount; }
    TLxAxisActiveChart AxisActiveChart(const TLxChartAxis &) const override { return Active; }
    double AxisValueNumber(const TLxChartAxis &, int Index, int) const override
    {
        return Index >= 0 && Index < int(Numbers.size()) ? Numbers[Index] : 0;
    }
    QString AxisValueCaption(const TLxChartAxis &, int Index) const override
    {
        return Index >= 0 && Index < Captions.size() ? Captions[Index] : QString();
    }

    // An active chart of Count one-dimensional values with these captions.
    void SetCaptions(const QStringList &Texts, int SortByDimension)
    {
        Captions = Texts;
        Numbers.clear();
        for (int i = 0; i < Texts.size(); ++i)
            Numbers.push_back(i);
        Active.Exists = true;
        Active.Count = int(Texts.size());
        Active.DimensionCount = 1;
        Active.SortByDimension = SortByDimension;
        Active.HasCaptions = !Texts.isEmpty();
    }
};

// An axis on Location over Minimum..Maximum with the automatic ends switched off.
inline std::unique_ptr<TLxChartAxis> MakeAxis(TLxChartAxisLocation Location, double Minimum,
                                              double Maximum, ILxChartAxisOwner *Owner = nullptr)
{
    auto axis = CreateUnique<TLxChartAxis>(Owner);
    axis->SetLocation(Location);
    axis->SetMaximum(Maximum);
    axis->SetMinimum(Minimum);
    axis->SetOptions(axis->Options() - axAutomaticMinimum - axAutomaticMaximum);
    return axis;
}

} // namespace lx::test
