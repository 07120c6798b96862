#include "TRules.h"

namespace lx {

IRule TRules::GetItem(const QString &Name) const
{
    for (const IRule &rule : FItems)
        if (rule->Name == Name)
            return rule;
    return nullptr;
}

bool TRules::Remove(const QString &Name)
{
    for (auto it = FItems.begin(); it != FItems.end(); ++it)
        if ((*it)->Name == Name) {
            FItems.erase(it);
            return true;
        }
    return false;
}

QString TRules::Text() const
{
    QString text;
    for (const IRule &rule : FItems)
        text += rule->Text + QStringLiteral("\n\n");
    return text;
}

} // namespace lx
