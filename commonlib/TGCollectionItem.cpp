#include "TGCollectionItem.h"

#include <algorithm>

namespace lx {

TGCollectionItem::~TGCollectionItem()
{
    SendFreeNotifications();
}

void TGCollectionItem::FreeNotification(TGCollectionItem *Item)
{
    if (!Item || Item == this)
        return;
    AddPartner(Item);
    Item->AddPartner(this);
}

void TGCollectionItem::RemoveFreeNotification(TGCollectionItem *Item)
{
    if (!Item || !RemovePartner(Item))
        return;
    Item->RemovePartner(this);
}

bool TGCollectionItem::IsFreeNotified(const TGCollectionItem *Item) const
{
    return std::find(FPartners.begin(), FPartners.end(), Item) != FPartners.end();
}

void TGCollectionItem::Notification(TGCollectionItem *) { }

void TGCollectionItem::SendFreeNotifications()
{
    // A partner's Notification may register or unregister others; take the list first.
    std::vector<TGCollectionItem *> partners;
    partners.swap(FPartners);
    for (TGCollectionItem *partner : partners)
        partner->RemovePartner(this);
    for (TGCollectionItem *partner : partners)
        partner->Notification(this);
}

void TGCollectionItem::AddPartner(TGCollectionItem *Item)
{
    if (!IsFreeNotified(Item))
        FPartners.push_back(Item);
}

bool TGCollectionItem::RemovePartner(TGCollectionItem *Item)
{
    const auto found = std::find(FPartners.begin(), FPartners.end(), Item);
    if (found == FPartners.end())
        return false;
    FPartners.erase(found);
    return true;
}

} // namespace lx
