#include "TGCollectionItem.h"

#include "TGCollection.h"

#include <algorithm>

namespace lx {

TGCollectionItem::~TGCollectionItem()
{
    SendFreeNotifications();
    LeaveCollection();
}

int TGCollectionItem::Index() const
{
    return FCollection ? FCollection->IndexOf(this) : -1;
}

void TGCollectionItem::SetIndex(int Value)
{
    const int current = Index();
    if (current < 0 || current == Value)
        return;
    FCollection->Move(current, Value);
}

void TGCollectionItem::LeaveCollection()
{
    if (FCollection)
        FCollection->Detach(this);
}

QString TGCollectionItem::GetDisplayName() const
{
    return ClassName();
}

void TGCollectionItem::Changed(bool AllItems)
{
    if (FCollection && FCollection->UpdateCount() == 0)
        FCollection->Update(AllItems ? nullptr : this);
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
    if (Item && RemovePartner(Item))
        Item->RemovePartner(this);
}

bool TGCollectionItem::IsFreeNotified(const TGCollectionItem *Item) const
{
    return FPartners && std::find(FPartners->begin(), FPartners->end(), Item) != FPartners->end();
}

void TGCollectionItem::Notification(TGCollectionItem *) { }

void TGCollectionItem::SendFreeNotifications()
{
    if (!FPartners)
        return;
    // A partner's Notification may register or unregister others: take the list first.
    const std::unique_ptr<std::vector<TGCollectionItem *>> partners = std::move(FPartners);
    for (TGCollectionItem *partner : *partners)
        partner->RemovePartner(this);
    for (TGCollectionItem *partner : *partners)
        partner->Notification(this);
}

void TGCollectionItem::AddPartner(TGCollectionItem *Item)
{
    if (IsFreeNotified(Item))
        return;
    if (!FPartners)
        FPartners = std::make_unique<std::vector<TGCollectionItem *>>();
    FPartners->push_back(Item);
}

bool TGCollectionItem::RemovePartner(TGCollectionItem *Item)
{
    if (!FPartners)
        return false;
    const auto found = std::find(FPartners->begin(), FPartners->end(), Item);
    if (found == FPartners->end())
        return false;
    FPartners->erase(found);
    if (FPartners->empty())
        FPartners.reset();
    return true;
}

} // namespace lx
