#include "TGCollectionItem.h"

#include "TGCollection.h"

#include <algorithm>
#include <unordered_map>

namespace lx {

namespace {

using TPartnerTable = std::unordered_map<const TGCollectionItem *, std::vector<TGCollectionItem *>>;

// The registrations of every item that has some. It is never destroyed, because items may go
// during static destruction.
TPartnerTable &PartnerTable()
{
    static auto *table = new TPartnerTable;
    return *table;
}

} // namespace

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
    if (FCollection)
        FCollection->StampChange();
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
    const std::vector<TGCollectionItem *> *partners = Partners();
    return partners && std::find(partners->begin(), partners->end(), Item) != partners->end();
}

void TGCollectionItem::Notification(TGCollectionItem *) { }

const std::vector<TGCollectionItem *> *TGCollectionItem::Partners() const
{
    if (!HasPartners())
        return nullptr;
    const TPartnerTable &table = PartnerTable();
    const auto found = table.find(this);
    return found == table.end() ? nullptr : &found->second;
}

void TGCollectionItem::SendFreeNotificationsToPartners()
{
    // A partner's Notification may register or unregister others: take the list first.
    TPartnerTable::node_type entry = PartnerTable().extract(this);
    SetHasPartners(false);
    if (entry.empty())
        return;
    const std::vector<TGCollectionItem *> partners = std::move(entry.mapped());
    for (TGCollectionItem *partner : partners)
        partner->RemovePartner(this);
    for (TGCollectionItem *partner : partners)
        partner->Notification(this);
}

void TGCollectionItem::AddPartner(TGCollectionItem *Item)
{
    if (IsFreeNotified(Item))
        return;
    PartnerTable()[this].push_back(Item);
    SetHasPartners(true);
}

bool TGCollectionItem::RemovePartner(TGCollectionItem *Item)
{
    if (!HasPartners())
        return false;
    TPartnerTable &table = PartnerTable();
    const auto entry = table.find(this);
    if (entry == table.end())
        return false;
    std::vector<TGCollectionItem *> &partners = entry->second;
    const auto found = std::find(partners.begin(), partners.end(), Item);
    if (found == partners.end())
        return false;
    partners.erase(found);
    if (partners.empty()) {
        table.erase(entry);
        SetHasPartners(false);
    }
    return true;
}

} // namespace lx
