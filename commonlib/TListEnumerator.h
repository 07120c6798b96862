#pragma once

#include "Exception.h"

#include <type_traits>

namespace lx {

// Walks a list in index order: MoveNext steps to the next entry and tells whether there is
// one; GetCurrent is the entry at the cursor. TList offers Count() and Items(Index) (a
// component list, a chart list); the list's own index errors apply to GetCurrent.
template<class TList>
class TListEnumerator
{
public:
    explicit TListEnumerator(const TList *List) : FList(List) { }

    bool MoveNext()
    {
        if (!FList || FIndex >= FList->Count())
            return false;
        ++FIndex;
        return FIndex < FList->Count();
    }
    auto GetCurrent() const
    {
        if (!FList)
            throw EListError(QStringLiteral("List index out of bounds (%1)").arg(FIndex));
        return FList->Items(FIndex);
    }
    auto Current() const { return GetCurrent(); }

private:
    const TList *FList;
    int FIndex = -1;
};

} // namespace lx
