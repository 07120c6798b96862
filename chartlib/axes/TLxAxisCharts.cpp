#include "TLxAxisCharts.h"

#include "TLxChartAxis.h"
#include "TLxChartList.h"
#include "TLxCustomChart.h"

namespace lx {

std::unordered_map<const TLxChartAxis *, std::unique_ptr<TLxChartList>> &TLxAxisCharts::Lists()
{
    // Lives as long as the program: charts may let their axes go during static destruction.
    static auto *lists = new std::unordered_map<const TLxChartAxis *, std::unique_ptr<TLxChartList>>();
    return *lists;
}

TLxChartList *TLxAxisCharts::Find(const TLxChartAxis *Axis)
{
    auto found = Lists().find(Axis);
    return found == Lists().end() ? nullptr : found->second.get();
}

void TLxAxisCharts::Join(TLxChartAxis *Axis, TLxCustomChart *Chart)
{
    if (!Axis || !Chart)
        return;
    std::unique_ptr<TLxChartList> &list = Lists()[Axis];
    if (!list) {
        list = std::make_unique<TLxChartList>();
        // The axis only asks whether a chart shows: the first visible one answers that
        // without counting all of them.
        list->SetOnNotify([Axis](TLxChartList *Sender, TLxCustomChart *, TListNotification) {
            Axis->ChartListNotify(Sender->FindVisible() ? 1 : 0);
        });
    }
    // A chart is listed by the axes it uses: it can be on the list already only when it uses
    // this axis both ways, and the search is left out otherwise.
    const bool bothWays = Chart->HorizontalAxis() == Axis && Chart->VerticalAxis() == Axis;
    if (!bothWays || list->IndexOf(Chart) < 0)
        list->Add(Chart);
}

void TLxAxisCharts::Leave(TLxChartAxis *Axis, TLxCustomChart *Chart)
{
    auto found = Lists().find(Axis);
    if (found == Lists().end())
        return;
    // Out of the table before the axis hears of it, so that the axis sees its list as it is.
    std::unique_ptr<TLxChartList> list;
    if (found->second->Count() == 1 && found->second->IndexOf(Chart) == 0) {
        list = std::move(found->second);
        Lists().erase(found);
    }
    TLxChartList *from = list ? list.get() : found->second.get();
    from->Remove(Chart);
}

bool TLxAxisCharts::UsedByOthers(const TLxChartAxis *Axis, const TLxCustomChart *Chart)
{
    const TLxChartList *list = Find(Axis);
    if (!list)
        return false;
    return list->Count() > (list->IndexOf(Chart) >= 0 ? 1 : 0);
}

} // namespace lx
