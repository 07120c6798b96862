#include "TGCollection.h"

#include "ELxException.h"
#include "TStrings.h"

namespace lx {

TGCollection::TGCollection(const TPersistentClass &AItemClass, TPersistent *AOwner)
    : TCollection(AItemClass, AOwner)
{
    if (!AItemClass.InheritsFrom(&TGCollectionItem::staticMetaObject))
        throw ELxException(
            QStringLiteral("%1 is not a TGCollectionItem class").arg(AItemClass.Name()));
}

TGCollection::~TGCollection() = default;

TGCollectionItem *TGCollection::Items(int Index) const
{
    return static_cast<TGCollectionItem *>(TCollection::Items(Index));
}

void TGCollection::Notify(TCollectionItem *Item, TCollectionNotification Action)
{
    if (Action == cnDeleting)
        static_cast<TGCollectionItem *>(Item)->SendFreeNotifications();
    TCollection::Notify(Item, Action);
}

void TGCollection::AssignTo(TPersistent *Dest) const
{
    auto *strings = dynamic_cast<TStrings *>(Dest);
    if (!strings) {
        TCollection::AssignTo(Dest);
        return;
    }
    strings->BeginUpdate();
    try {
        strings->Clear();
        for (int i = 0; i < Count(); ++i)
            strings->AddObject(Items(i)->DisplayName(), Items(i));
    } catch (...) {
        strings->EndUpdate();
        throw;
    }
    strings->EndUpdate();
}

} // namespace lx
