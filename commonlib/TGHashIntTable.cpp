#include "TGHashIntTable.h"

#include <algorithm>
#include <cmath>

namespace lx {

TGHashIntTable::TGHashIntTable(int Capacity, double LoadFactor)
{
    const bool usableFactor = std::isfinite(LoadFactor) && LoadFactor > 0.05;
    FItems.max_load_factor(float(usableFactor ? std::min(LoadFactor, 16.0) : 0.75));
    FItems.reserve(size_t(std::clamp(Capacity, 0, 1 << 24)));
}

void TGHashIntTable::Put(int Key, TObject *Item)
{
    if (!Item) {
        FItems.erase(Key);
        return;
    }
    FItems[Key] = Item;
}

TObject *TGHashIntTable::GetItem(int Key) const
{
    const auto it = FItems.find(Key);
    return it == FItems.end() ? nullptr : it->second;
}

bool TGHashIntTable::ContainsKey(int Key) const
{
    return FItems.count(Key) != 0;
}

bool TGHashIntTable::Remove(int Key)
{
    return FItems.erase(Key) != 0;
}

void TGHashIntTable::Clear()
{
    FItems.clear();
}

} // namespace lx
