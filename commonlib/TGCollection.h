#pragma once

#include "LxCommonConsts.h"
#include "TCollection.h"
#include "TCollectionEnumerator.h"
#include "TGCollectionItem.h"

namespace lx {

// An owned collection of TGCollectionItem items. Items send their free notifications while
// they are still whole, before the collection destroys them. Assigned to a string list, the
// collection lists its items' display names with the items as the lines' objects.
class TGCollection : public TCollection
{
    Q_GADGET
    LX_PERSISTENT
public:
    // AItemClass must be TGCollectionItem or derive from it.
    explicit TGCollection(const TPersistentClass &AItemClass, TPersistent *AOwner = nullptr);
    ~TGCollection() override;

    TGCollectionItem *Items(int Index) const;
    TCollectionEnumerator GetEnumerator() const { return TCollectionEnumerator(this); }

protected:
    void Notify(TCollectionItem *Item, TCollectionNotification Action) override;
    void AssignTo(TPersistent *Dest) const override;
};

} // namespace lx
