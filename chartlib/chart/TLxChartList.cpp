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

int TLxChartList::Remove(TLxCustomChart *Chart)
{
    return TComponentList::Remove(Chart);
}

int TLxChartList::AddOne(TLxCustomChart *Chart)
{
    const int index = IndexOf(Chart);
    return index >= 0 ? index : Add(Chart);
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

void TLxChartList::VisibleChanged(TLxCustomChart *Chart)
{
    FNumVisible += Chart->Visible() ? 1 : -1;
    RecountActive();
}

void TLxChartList::Notify(TComponent *AComponent, TListNotification Action)
{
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
            if (destroyed) {
                FNumVisible = 0;
                for (TComponent *item : *this)
                    FNumVisible += static_cast<TLxCustomChart *>(item)->Visible() ? 1 : 0;
                RecountActive();
            }
            break;
        }
    }
    if (FOnNotify)
        FOnNotify(this, chart, Action);
}

TLxChartListEnumerator TLxChartList::GetEnumerator() const
{
    return TLxChartListEnumerator(this);
}

} // namespace lx
