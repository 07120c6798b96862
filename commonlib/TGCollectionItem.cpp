#include "TGCollectionItem.h"

#include "TGCollection.h"

namespace lx {

TGCollectionItem::~TGCollectionItem()
{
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

} // namespace lx
