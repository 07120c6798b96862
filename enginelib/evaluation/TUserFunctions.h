#pragma once

#include "LxEnginelibExport.h"

#include "TUserFunction.h"

#include <vector>

namespace lx {

// The deffunctions of an engine in definition order.
class LX_ENGINELIB_EXPORT TUserFunctions
{
public:
    IUserFunction GetItem(const QString &Name) const;
    int Count() const { return int(FItems.size()); }
    const IUserFunction &GetItemByIndex(int Index) const { return FItems[Index]; }
    // Adds Function at the end, replacing the one of the same name.
    void Put(IUserFunction Function);
    bool Remove(const QString &Name);
    void Clear() { FItems.clear(); }

private:
    std::vector<IUserFunction> FItems;
};

} // namespace lx
