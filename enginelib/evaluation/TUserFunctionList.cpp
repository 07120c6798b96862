#include "TUserFunctionList.h"

#include <QStringList>

namespace lx {

int TUserFunctionList::IndexOf(const QString &Name) const
{
    for (int i = 0; i < int(FItems.size()); ++i)
        if (FItems[i]->Name == Name)
            return i;
    return -1;
}

QString TUserFunctionList::Text() const
{
    QStringList names;
    for (const IUserFunction &function : FItems)
        names << function->Name;
    return names.join(QLatin1Char('\n'));
}

} // namespace lx
