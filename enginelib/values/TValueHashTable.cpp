/*
 * Keeps named values in a hash and their order in a separate list of names. Both must hold the
 * same names, so adding or removing a name changes both.
 */
#include "TValueHashTable.h"

namespace lx {

TIEValue TValueHashTable::GetItem(const QString &Name) const
{
    auto it = FEntries.constFind(Name);
    return it == FEntries.constEnd() ? TIEValue() : it->Value;
}

void TValueHashTable::Put(const QString &Name, const TIEValue &Value)
{
    auto it = FEntries.find(Name);
    if (it == FEntries.end()) {
        // A new name gets Value as its initial expression too. A known one changes only its value:
        // defined as 1 and put to 5, it keeps the initial 1.
        FEntries.insert(Name, TEntry{Value, TIEExpression::Constant(Value), QString()});
        FOrder << Name;
    } else {
        it->Value = Value;
    }
}

void TValueHashTable::Define(const QString &Name, const TIEValue &Value, TIEExpressionPtr Initial,
                             const QString &Text)
{
    // Tested before the insert, after which every name would seem known. A redefined name keeps
    // its place.
    if (!FEntries.contains(Name))
        FOrder << Name;
    FEntries.insert(Name, TEntry{Value, std::move(Initial), Text});
}

bool TValueHashTable::Remove(const QString &Name)
{
    if (!FEntries.remove(Name))
        return false;
    FOrder.removeAll(Name);
    return true;
}

void TValueHashTable::Clear()
{
    FEntries.clear();
    FOrder.clear();
}

void TValueHashTable::Assign(const TValueHashTable &Source)
{
    FEntries = Source.FEntries;
    FOrder = Source.FOrder;
}

TIEExpressionPtr TValueHashTable::Initial(const QString &Name) const
{
    auto it = FEntries.constFind(Name);
    return it == FEntries.constEnd() ? nullptr : it->Initial;
}

QString TValueHashTable::Text(const QString &Name) const
{
    auto it = FEntries.constFind(Name);
    return it == FEntries.constEnd() ? QString() : it->Text;
}

} // namespace lx
