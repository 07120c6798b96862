#pragma once

#include "LxCommonlibExport.h"

#include "TPersistent.h"

#include <QString>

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
// RemoveFreeNotification. Items of different collections may register with each other. The
// registrations live in a table beside the items, holding only items that have some; an item
// marks itself there with one bit of its ID field, so an item without registrations pays
// nothing for them, not even a look-up when it is destroyed.
class LX_COMMONLIB_EXPORT TGCollectionItem : public TPersistent
{
    Q_GADGET
    LX_PERSISTENT
public:
    ~TGCollectionItem() override;

    TGCollection *Collection() const { return FCollection; }
    // Unique within the collection, in the order the items joined it.
    int ID() const { return int(FIdentity & ~HasPartnersBit); }
    // Position in the collection, -1 outside one. Setting it moves the item.
    int Index() const;
    virtual void SetIndex(int Value);

    QString DisplayName() const { return GetDisplayName(); }

    void FreeNotification(TGCollectionItem *Item);
    void RemoveFreeNotification(TGCollectionItem *Item);
    bool IsFreeNotified(const TGCollectionItem *Item) const;

protected:
    explicit TGCollectionItem(const TConstruction &Construction = {}) : TPersistent(Construction) { }
    explicit TGCollectionItem(TWithoutSetUp) noexcept : TPersistent(TWithoutSetUp{}) { }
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
    friend class TChunkedItemList;

    static constexpr quint32 HasPartnersBit = 0x80000000u;

    bool HasPartners() const { return (FIdentity & HasPartnersBit) != 0; }
    void SetHasPartners(bool On) { FIdentity = On ? (FIdentity | HasPartnersBit) : (FIdentity & ~HasPartnersBit); }
    // IDs are 0 .. INT_MAX, so they leave the top bit free.
    void SetID(int ID) { FIdentity = (FIdentity & HasPartnersBit) | quint32(ID); }
    // Tells every registered item that this one is going; runs once.
    void SendFreeNotifications()
    {
        if (HasPartners())
            SendFreeNotificationsToPartners();
    }
    void SendFreeNotificationsToPartners();
    // The items this one is registered with, or nullptr.
    const std::vector<TGCollectionItem *> *Partners() const;
    void AddPartner(TGCollectionItem *Item);
    bool RemovePartner(TGCollectionItem *Item);

    TGCollection *FCollection = nullptr;
    // Where the item sits in its collection's list (see TChunkedItemList).
    quint32 FPosition = 0;
    // The ID, and HasPartnersBit.
    quint32 FIdentity = 0;
};

} // namespace lx
