#pragma once

#include "LxPlatformExport.h"

#include "TPersistent.h"

#include <QString>

namespace lx {

class TCollection;

// An item owned by a TCollection. It joins a collection through the collection's Add or
// Insert, or through SetCollection. Deleting an item that is still in its collection removes
// it from there while its subclass part is already gone; prefer the collection's Delete,
// which removes the whole item first.
class LX_PLATFORM_EXPORT TCollectionItem : public TPersistent
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TCollectionItem(const TConstruction &Construction = {}) : TPersistent(Construction) { }
    ~TCollectionItem() override;

    TCollection *Collection() const { return FCollection; }
    // Moves the item to another collection, which then owns it (with a new ID). With nullptr
    // the item leaves its collection and the caller owns it.
    virtual void SetCollection(TCollection *Value);

    // Unique within the collection, in the order the items joined it.
    int ID() const { return FID; }
    // Position in the collection, -1 outside one; constant time. Setting it moves the item
    // (EListError for a position outside the collection).
    int Index() const;
    virtual void SetIndex(int Value);

    QString DisplayName() const { return GetDisplayName(); }
    virtual void SetDisplayName(const QString &Value);

protected:
    // The class name unless a subclass shows something better.
    virtual QString GetDisplayName() const;
    // Reports a change of this item (or, with AllItems, of the whole collection) to the
    // collection's Update, unless the collection is inside an update bracket.
    void Changed(bool AllItems);

private:
    friend class TCollection;

    TCollection *FCollection = nullptr;
    int FID = 0;
    // Index() is FPosition minus the collection's base; see TCollection.
    qint64 FPosition = 0;
};

} // namespace lx
