#include "IEMenuEntries.h"

#include <QVariant>

namespace lx {

bool IsMenuEntryShown(const QObject *Entry)
{
    if (!Entry)
        return false;
    QVariant visible = Entry->property("visible");
    return (!visible.isValid() || visible.toBool()) && !Entry->property("separator").toBool();
}

} // namespace lx
