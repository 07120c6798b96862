#include "TLxChartList.h"

#include "TLxCustomChart.h"
#include "TLxCustomChartPanel.h"

namespace lx {

TLxChartList::TLxChartList(TLxCustomChartPanel *Owner, const TConstruction &Construction)
    : TComponentList(false, Construction), FOwner(Owner)
{
}

TLxChartList::~TLxChartList()
{
    // The base destructor reaches only the base Notify: let the charts go here.
    FOnNotify = nullptr;
    Clear();
}

TLxCustomChart *TLxChartList::Items(int Index) const
{
    return static_cast<TLxCustomChart *>(TComponentList::Items(Index));
}

int TLxChartList::Add(TLxCustomChart *Chart)
{
    return TComponentList::Add(Chart);
}

void TLxChartList::Insert(int Index, TLxCustomChart *Chart)
{
    TComponentList::Insert(Index, Chart);
}

int TLxChartList::IndexOf(const TLxCustomChart *Chart) const
{
    return TComponentList::IndexOf(Chart);
}

TLxCustomChart *TLxChartList::Extract(TLxCustomChart *Chart)
{
    return static_cast<TLxCustomChart *>(TComponentList::Extract(Chart));
}

// A chart is listed once. Charts mostly leave in the reverse order of their coming (an owner
// frees its components last first): the search runs from the end.
int TLxChartList::Remove(TLxCustomChart *Chart)
{
    for (int i = Count() - 1; i >= 0; --i)
        if (Items(i) == Chart) {
            Delete(i);
            return i;
        }
    return -1;
}

int TLxChartList::AddOne(TLxCustomChart *Chart)
{
    const int index = IndexOf(Chart);
    return index >= 0 ? index : Add(Chart);
}

void TLxChartList::Move(int CurIndex, int NewIndex)
{
    ++FChangeStamp;
    TComponentList::Move(CurIndex, NewIndex);
}

void TLxChartList::Exchange(int Index1, int Index2)
{
    ++FChangeStamp;
    TComponentList::Exchange(Index1, Index2);
}

int TLxChartList::NumVisible() const
{
    if (FOwner)
        return FNumVisible;
    int count = 0;
    for (TComponent *item : *this)
        count += static_cast<TLxCustomChart *>(item)->Visible() ? 1 : 0;
    return count;
}

TLxCustomChart *TLxChartList::ActiveChart() const
{
    return FOwner ? FActiveChart : FindVisible();
}

TLxCustomChart *TLxChartList::FindVisible() const
{
    for (TComponent *item : *this) {
        auto *chart = static_cast<TLxCustomChart *>(item);
        if (chart->Visible())
            return chart;
    }
    return nullptr;
}

TLxCustomChart *TLxChartList::FindGroupPrevious(const TLxCustomChart *Chart) const
{
    const int index = IndexOf(Chart);
    for (int i = index - 1; i >= 0; --i) {
        TLxCustomChart *candidate = Items(i);
        if (candidate->Visible() && candidate->Group() == Chart->Group())
            return candidate;
    }
    return nullptr;
}

void TLxChartList::RecountVisible()
{
    FNumVisible = 0;
    for (TComponent *item : *this)
        FNumVisible += static_cast<TLxCustomChart *>(item)->Visible() ? 1 : 0;
    RecountActive();
}

void TLxChartList::VisibleChanged(TLxCustomChart *Chart)
{
    FNumVisible += Chart->Visible() ? 1 : -1;
    RecountActive();
}

void TLxChartList::Notify(TComponent *AComponent, TListNotification Action)
{
    ++FChangeStamp;
    TComponentList::Notify(AComponent, Action);
    // A chart that is being destroyed while still listed is no longer a chart: only its
    // component part remains, so it is neither read nor passed on.
    const bool destroyed = AComponent->ComponentState().testFlag(csDestroying) && Action == lnExtracted;
    TLxCustomChart *chart = destroyed ? nullptr : static_cast<TLxCustomChart *>(AComponent);
    if (FOwner) {
        switch (Action) {
        case lnAdded:
            chart->SetParent(FOwner);
            if (chart->Visible()) {
                ++FNumVisible;
                RecountActive();
            }
            break;
        case lnDeleted:
            chart->SetParent(nullptr);
            if (chart->Visible()) {
                --FNumVisible;
                RecountActive();
            }
            break;
        case lnExtracted:
            // The chart may have been the active one. One that is being destroyed can no
            // longer say whether it was visible: the others are counted.
            if (destroyed) {
                RecountVisible();
            } else if (chart->Visible()) {
                --FNumVisible;
                RecountActive();
            }
            break;
        }
    }
    if (FOwner)
        FOwner->ChartListChanged();
    if (FOnNotify)
        FOnNotify(this, chart, Action);
}

TLxChartListEnumerator TLxChartList::GetEnumerator() const
{
    return TLxChartListEnumerator(this);
}

} // namespace lx
