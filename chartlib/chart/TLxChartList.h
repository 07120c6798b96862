#pragma once

#include "LxChartlibExport.h"

#include "TComponentList.h"

#include <functional>

namespace lx {

class TLxChartList;
class TLxCustomChart;
class TLxCustomChartPanel;
class TLxChartListEnumerator;

using TChartListNotifyEvent =
    std::function<void(TLxChartList *Sender, TLxCustomChart *Chart, TListNotification Action)>;

// The charts of a panel (Owner is the panel) or of an axis (no owner), in drawing order. The
// list does not own its charts and drops a chart that is destroyed.
//
// With an owner, a chart that joins gets the owner as its Parent and one that is deleted loses
// it; the list keeps the number of visible charts and the first visible chart. Without an
// owner it counts on demand.
class LX_CHARTLIB_EXPORT TLxChartList : public TComponentList
{
public:
    explicit TLxChartList(TLxCustomChartPanel *Owner = nullptr, const TConstruction &Construction = {});
    ~TLxChartList() override;

    TLxCustomChartPanel *Owner() const { return FOwner; }
    int NumVisible() const;
    TLxCustomChart *ActiveChart() const;

    TLxCustomChart *Items(int Index) const;
    TLxCustomChart *operator[](int Index) const { return Items(Index); }
    TLxCustomChart *First() const { return Items(0); }
    TLxCustomChart *Last() const { return Items(Count() - 1); }
    int Add(TLxCustomChart *Chart);
    void Insert(int Index, TLxCustomChart *Chart);
    int IndexOf(const TLxCustomChart *Chart) const;
    TLxCustomChart *Extract(TLxCustomChart *Chart);
    int Remove(TLxCustomChart *Chart);
    // Adds the chart unless it is in the list already; returns its index.
    int AddOne(TLxCustomChart *Chart);
    void Move(int CurIndex, int NewIndex);
    void Exchange(int Index1, int Index2);
    // Changes whenever a chart joins, leaves or moves: what was found in the list before is
    // still valid while it stays the same.
    quint64 ChangeStamp() const { return FChangeStamp; }

    // A chart of the list was shown or hidden.
    void VisibleChanged(TLxCustomChart *Chart);
    TLxCustomChart *FindVisible() const;
    // The last visible chart before Chart with Chart's Group, or nullptr.
    TLxCustomChart *FindGroupPrevious(const TLxCustomChart *Chart) const;

    const TChartListNotifyEvent &OnNotify() const { return FOnNotify; }
    void SetOnNotify(TChartListNotifyEvent Handler) { FOnNotify = std::move(Handler); }

    TLxChartListEnumerator GetEnumerator() const;

protected:
    void Notify(TComponent *AComponent, TListNotification Action) override;

private:
    void RecountActive() { FActiveChart = FindVisible(); }
    void RecountVisible();

    TLxCustomChartPanel *FOwner = nullptr;
    int FNumVisible = 0;
    TLxCustomChart *FActiveChart = nullptr;
    TChartListNotifyEvent FOnNotify;
    quint64 FChangeStamp = 0;
};

} // namespace lx

#include "TLxChartListEnumerator.h"
