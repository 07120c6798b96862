#pragma once

#include "TCollectionItem.h"

#include <vector>

namespace lx {

// A collection item that other items can ask to be told about its destruction, like
// components' free notification. A.FreeNotification(B) makes B call A.Notification(B) when B
// is destroyed, and A call B.Notification(A) when A goes first; the registration ends there,
// or with RemoveFreeNotification. Items of different collections may register with each
// other.
class TGCollectionItem : public TCollectionItem
{
    Q_GADGET
    LX_PERSISTENT
public:
    TGCollectionItem() = default;
    ~TGCollectionItem() override;

    void FreeNotification(TGCollectionItem *Item);
    void RemoveFreeNotification(TGCollectionItem *Item);
    bool IsFreeNotified(const TGCollectionItem *Item) const;

protected:
    // Item is being destroyed. The registration is already gone when this runs.
    virtual void Notification(TGCollectionItem *Item);

private:
    friend class TGCollection;

    // Tells every registered item that this one is going; runs once.
    void SendFreeNotifications();
    void AddPartner(TGCollectionItem *Item);
    bool RemovePartner(TGCollectionItem *Item);

    std::vector<TGCollectionItem *> FPartners;
};

} // namespace lx
