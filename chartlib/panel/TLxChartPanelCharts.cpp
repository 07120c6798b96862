#include "TLxChartPanelCharts.h"

#include "Exception.h"
#include "TLxChartList.h"
#include "TLxCustomChart.h"
#include "TLxCustomChartPanel.h"
#include "TPersistentClass.h"

#include <vector>

namespace lx {

bool TLxChartPanelCharts::IsOwnChart(const TLxCustomChart *Chart) const
{
    return Chart && Chart->Owner() == FPanel && Chart->Parent() == FPanel;
}

TLxCustomChart *TLxChartPanelCharts::Item(int Index) const
{
    if (!FPanel || Index < 0)
        return nullptr;
    int own = 0;
    for (TLxCustomChart *chart : FPanel->Charts()->GetEnumerator())
        if (IsOwnChart(chart) && own++ == Index)
            return chart;
    return nullptr;
}

int TLxChartPanelCharts::StreamItemCount() const
{
    if (!FPanel)
        return 0;
    int count = 0;
    for (const TLxCustomChart *chart : FPanel->Charts()->GetEnumerator())
        if (IsOwnChart(chart))
            ++count;
    return count;
}

TPersistent *TLxChartPanelCharts::StreamItem(int Index) const
{
    return Item(Index);
}

QString TLxChartPanelCharts::StreamItemClassName() const
{
    return QStringLiteral("TLxChart");
}

TPersistent *TLxChartPanelCharts::StreamAddItem(const QString &ClassName)
{
    const TPersistentClass *registered = FindPersistentClass(ClassName);
    if (!registered)
        throw Exception(QStringLiteral("Class %1 is not registered").arg(ClassName));
    if (!registered->InheritsFrom(&TLxCustomChart::staticMetaObject) || !registered->IsComponent())
        throw Exception(QStringLiteral("%1 is not a chart").arg(ClassName));
    if (!FPanel)
        throw Exception(QStringLiteral("The charts belong to no panel"));
    // Made with the panel as owner, the chart attaches itself to it.
    auto *chart = dynamic_cast<TLxCustomChart *>(registered->Create(FPanel));
    if (chart && chart->Parent() != FPanel)
        chart->SetParent(FPanel);
    return chart;
}

std::unique_ptr<TPersistent> TLxChartPanelCharts::StreamPristineItem(const QString &ClassName) const
{
    const TPersistentClass *registered = FindPersistentClass(ClassName);
    return registered ? registered->CreatePristine() : nullptr;
}

void TLxChartPanelCharts::StreamClear()
{
    std::vector<TLxCustomChart *> own;
    for (int i = 0; TLxCustomChart *chart = Item(i); ++i)
        own.push_back(chart);
    for (TLxCustomChart *chart : own)
        delete chart;
}

} // namespace lx
