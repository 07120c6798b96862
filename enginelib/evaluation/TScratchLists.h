#pragma once

#include <memory>
#include <vector>

namespace lx {

// Lists for the levels of a recursion, each kept with its capacity, so that a recursive
// walk allocates nothing once the lists have grown. A lease takes the next list, cleared,
// and gives it back when it goes.
template <typename T>
class TScratchLists
{
public:
    // One level's list, taken for as long as the lease lives.
    class TLease
    {
    public:
        explicit TLease(TScratchLists &Lists) : FLists(Lists), FList(Lists.Take()) {}
        ~TLease() { --FLists.FDepth; }
        TLease(const TLease &) = delete;
        TLease &operator=(const TLease &) = delete;
        std::vector<T> &operator*() { return FList; }
        std::vector<T> *operator->() { return &FList; }

    private:
        TScratchLists &FLists;
        std::vector<T> &FList;
    };

private:
    std::vector<T> &Take()
    {
        if (FDepth == FLists.size())
            FLists.push_back(std::make_unique<std::vector<T>>());
        std::vector<T> &list = *FLists[FDepth++];
        list.clear();
        return list;
    }

    std::vector<std::unique_ptr<std::vector<T>>> FLists;
    size_t FDepth = 0;
};

} // namespace lx
