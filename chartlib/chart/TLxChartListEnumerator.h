#pragma once

#include "LxChartlibExport.h"

#include "TLxChartList.h"

namespace lx {

// Walks a chart list in index order.
class LX_CHARTLIB_EXPORT TLxChartListEnumerator
{
public:
    explicit TLxChartListEnumerator(const TLxChartList *List) : FList(List) { }

    bool MoveNext() { return ++FIndex < FList->Count(); }
    TLxCustomChart *Current() const { return FList->Items(FIndex); }

    // The iterator of range-based for loops over the charts.
    class Iterator
    {
    public:
        Iterator(const TLxChartList *List, int Index) : FList(List), FIndex(Index) { }
        TLxCustomChart *operator*() const { return FList->Items(FIndex); }
        Iterator &operator++()
        {
            ++FIndex;
            return *this;
        }
        bool operator!=(const Iterator &Other) const { return FIndex != Other.FIndex; }

    private:
        const TLxChartList *FList;
        int FIndex;
    };
    Iterator begin() const { return Iterator(FList, 0); }
    Iterator end() const { return Iterator(FList, FList->Count()); }

private:
    const TLxChartList *FList;
    int FIndex = -1;
};

} // namespace lx
