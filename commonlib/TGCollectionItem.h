#pragma once

#include "TPersistent.h"

#include <QString>

#include <memory>
#include <vector>

namespace lx {

class TGCollection;

// An item owned by a TGCollection. Items are made by their collection (Add, Insert) and
// destroyed by it (Delete, Clear, its destruction); an item extracted from its collection
// belongs to the caller. The item knows its position, so Index is O(1).
//
// Items can ask to be told about each other's destruction, like components' free
// notification: A.FreeNotification(B) makes B call A.Notification(B) when B is destroyed, and A
// call B.Notification(A) when A goes first; the registration ends there, or with
// RemoveFreeNotification. Items of different collections may register with each other. An item
// without registrations pays one pointer for this.
class TGCollectionItem : public TPersistent
{
    Q_GADGET
    LX_PERSISTENT
public:
    ~TGCollectionItem() override;

    TGCollection *Collection() const { return FCollection; }
    // Unique within the collection, in the order the items joined it.
    int ID() const { return FID; }
    // Position in the collection, -1 outside one. Setting it moves the item.
    int Index() const;
    virtual void SetIndex(int Value);

    QString DisplayName() const { return GetDisplayName(); }

    void FreeNotification(TGCollectionItem *Item);
    void RemoveFreeNotification(TGCollectionItem *Item);
    bool IsFreeNotified(const TGCollectionItem *Item) const;

protected:
    TGCollectionItem() = default;
    // The class name unless a subclass shows something better.
    virtual QString GetDisplayName() const;
    // Reports a change of this item (or, with AllItems, of the whole collection) to the
    // collection's Update, unless the collection is inside an update bracket.
    void Changed(bool AllItems);
    // Takes the item out of its collection (cnExtracting). A subclass whose collection reads
    // it while it leaves calls this first in its destructor, while the item is still whole.
    void LeaveCollection();
    // Item is being destroyed. The registration is already gone when this runs.
    virtual void Notification(TGCollectionItem *Item);

private:
    friend class TGCollection;

    // Tells every registered item that this one is going; runs once.
    void SendFreeNotifications();
    void AddPartner(TGCollectionItem *Item);
    bool RemovePartner(TGCollectionItem *Item);

    std::unique_ptr<std::vector<TGCollectionItem *>> FPartners;
    TGCollection *FCollection = nullptr;
    quint32 FPosition = 0;
    int FID = 0;
};

} // namespace lx
