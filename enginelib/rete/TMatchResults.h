#pragma once

#include "LxEnginelibExport.h"

#include "TIEValue.h"

#include <vector>

namespace lx {

// The ways a fact fits a pattern under a set of bindings, each a full set of bindings. The
// vectors keep their capacity from one match to the next, so matching allocates nothing once
// they have grown; Clear drops the values (which may hold facts) but not the storage.
class LX_ENGINELIB_EXPORT TMatchResults
{
public:
    void Clear()
    {
        for (size_t i = 0; i < FCount; ++i)
            FItems[i].clear();
        FCount = 0;
        FScratch.clear();
    }
    bool IsEmpty() const { return FCount == 0; }
    size_t Count() const { return FCount; }
    std::vector<TIEValue> &operator[](size_t Index) { return FItems[Index]; }

    void Add(const std::vector<TIEValue> &Bindings)
    {
        if (FCount < FItems.size())
            FItems[FCount] = Bindings;
        else
            FItems.push_back(Bindings);
        ++FCount;
    }

    // Storage for one more result, holding a copy of Bindings to extend in place; Commit
    // keeps it, Discard drops it.
    std::vector<TIEValue> &Start(const std::vector<TIEValue> &Bindings)
    {
        if (FCount == FItems.size())
            FItems.emplace_back();
        FItems[FCount] = Bindings;
        return FItems[FCount];
    }
    void Commit() { ++FCount; }
    void Discard() { FItems[FCount].clear(); }

    // Working bindings for the matcher, extended and undone while it searches.
    std::vector<TIEValue> &Scratch() { return FScratch; }

private:
    std::vector<std::vector<TIEValue>> FItems;
    size_t FCount = 0;
    std::vector<TIEValue> FScratch;
};

} // namespace lx
