#include "TUserFunctions.h"

namespace lx {

IUserFunction TUserFunctions::GetItem(const QString &Name) const
{
    for (const IUserFunction &f : FItems)
        if (f->Name == Name)
            return f;
    return nullptr;
}

void TUserFunctions::Put(IUserFunction Function)
{
    Remove(Function->Name);
    FItems.push_back(std::move(Function));
}

bool TUserFunctions::Remove(const QString &Name)
{
    for (auto it = FItems.begin(); it != FItems.end(); ++it)
        if ((*it)->Name == Name) {
            FItems.erase(it);
            return true;
        }
    return false;
}

} // namespace lx
