#pragma once

#include "LxEnginelibExport.h"

#include "TIEDefinedType.h"

#include <QHash>

#include <vector>

namespace lx {

// The named defined types of an engine, in definition order.
class LX_ENGINELIB_EXPORT TIEDefinedTypes
{
public:
    bool ContainsKey(const QString &Name) const { return FIndex.contains(Name); }
    IIEDefinedType GetItem(const QString &Name) const { return FIndex.value(Name); }
    const IIEDefinedType &GetItemByIndex(int Index) const { return FItems.at(Index); }
    int Count() const { return int(FItems.size()); }
    int IndexOf(const QString &Name) const;
    // Adds Type at the end, replacing the one of the same name in its place.
    void Put(IIEDefinedType Type);
    bool Remove(const QString &Name);
    void Clear();
    // Every type's construct, each followed by a blank line, ancestors before the types that
    // extend them.
    QString Text() const;

private:
    std::vector<IIEDefinedType> FItems;
    QHash<QString, IIEDefinedType> FIndex;
};

} // namespace lx
