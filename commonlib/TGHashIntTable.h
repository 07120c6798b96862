#pragma once

#include "LxCommonlibExport.h"

#include "TObject.h"

#include <unordered_map>

namespace lx {

// A map from integer keys to objects it does not own.
class LX_COMMONLIB_EXPORT TGHashIntTable
{
public:
    explicit TGHashIntTable(int Capacity = 16, double LoadFactor = 0.75);

    // Stores Item under Key, replacing what was there; a null Item removes the key.
    void Put(int Key, TObject *Item);
    // The object stored under Key, or null.
    TObject *GetItem(int Key) const;
    bool ContainsKey(int Key) const;
    bool Remove(int Key);
    void Clear();
    int Count() const { return int(FItems.size()); }

private:
    std::unordered_map<int, TObject *> FItems;
};

} // namespace lx
