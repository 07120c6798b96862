#include "TIEDefinedTypes.h"

#include <QSet>

namespace lx {

int TIEDefinedTypes::IndexOf(const QString &Name) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->Name() == Name)
            return int(i);
    return -1;
}

void TIEDefinedTypes::Put(IIEDefinedType Type)
{
    int index = IndexOf(Type->Name());
    FIndex.insert(Type->Name(), Type);
    if (index >= 0)
        FItems[index] = std::move(Type);
    else
        FItems.push_back(std::move(Type));
}

bool TIEDefinedTypes::Remove(const QString &Name)
{
    int index = IndexOf(Name);
    if (index < 0)
        return false;
    FItems.erase(FItems.begin() + index);
    FIndex.remove(Name);
    return true;
}

void TIEDefinedTypes::Clear()
{
    FItems.clear();
    FIndex.clear();
}

QString TIEDefinedTypes::Text() const
{
    QString text;
    QSet<const TIEDefinedType *> written;
    std::function<void(const TIEDefinedType &)> write = [&](const TIEDefinedType &Type) {
        if (written.contains(&Type))
            return;
        written.insert(&Type);
        if (Type.Ancestor() && FIndex.value(Type.Ancestor()->Name()) == Type.Ancestor())
            write(*Type.Ancestor());
        text += Type.Text() + QStringLiteral("\n\n");
    };
    for (const IIEDefinedType &type : FItems)
        write(*type);
    return text;
}

} // namespace lx
