#pragma once

#include "LxEnginelibExport.h"

#include "TUserFunction.h"

#include <vector>

namespace lx {

// An ordered list of user functions, as a package offers or uses them.
class LX_ENGINELIB_EXPORT TUserFunctionList
{
public:
    int Count() const { return int(FItems.size()); }
    const IUserFunction &Item(int Index) const { return FItems[Index]; }
    void Add(IUserFunction Function) { FItems.push_back(std::move(Function)); }
    void Clear() { FItems.clear(); }
    int IndexOf(const QString &Name) const;
    // The names, one a line.
    QString Text() const;

private:
    std::vector<IUserFunction> FItems;
};

} // namespace lx
