#pragma once

#include "LxPlatformExport.h"

#include "IStreamableCollection.h"
#include "TCollectionItem.h"
#include "TPersistent.h"
#include "TPersistentClass.h"

#include <QList>

#include <memory>

namespace lx {

enum TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

// An owned list of items of one item class (or its subclasses).
//
// Notifications: an item that joins is reported with Notify(cnAdded). An item the collection
// destroys (Delete, Clear, Assign) is reported with cnDeleting while it is still in place,
// then it leaves (cnExtracting) and is destroyed; an item that leaves in any other way
// (SetCollection, Extract, its own destruction) reports only cnExtracting. Every change ends
// in Changed, which calls Update(nullptr) outside update brackets; items report their own
// changes through Update(Item). The EndUpdate that closes the outermost bracket calls Update
// once.
//
// Costs: appending, Delete(0), Delete(Count - 1), Items[i] and an item's Index are constant
// time; inserting or deleting in the middle and moving an item are linear.
//
// The destructor clears the collection with Update suppressed; Notify then reaches only this
// class's version, so a subclass that reacts to removals clears itself in its destructor.
class LX_PLATFORM_EXPORT TCollection : public TPersistent, public IStreamableCollection
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TCollection(const TPersistentClass &AItemClass, TPersistent *AOwner = nullptr,
                         const TConstruction &Construction = {});
    ~TCollection() override;

    TPersistent *Owner() const { return GetOwner(); }
    const TPersistentClass &ItemClass() const { return FItemClass; }

    int Count() const { return int(FItems.size()); }
    // Raise EListError ("List index out of bounds (5)") for an index out of range.
    TCollectionItem *Items(int Index) const;
    TCollectionItem *GetItem(int Index) const { return Items(Index); }
    TCollectionItem *operator[](int Index) const { return Items(Index); }
    // Assigns Value into the item at Index.
    void SetItem(int Index, const TCollectionItem *Value);
    TCollectionItem *FindItemID(int ID) const;
    // The item's position, or -1 when it belongs to another collection or none.
    int IndexOf(const TCollectionItem *Item) const;
    // The ID the next item to join will get.
    int NextID() const { return FNextID; }
    auto begin() const { return FItems.cbegin(); }
    auto end() const { return FItems.cend(); }

    // New items of the item class; Insert puts the new item at Index (0 .. Count).
    TCollectionItem *Add();
    TCollectionItem *Insert(int Index);
    // A new item of AClass, which must be the item class or derive from it
    // (EInvalidOperation otherwise).
    TCollectionItem *AddItemOfClass(const TPersistentClass &AClass);
    void Delete(int Index);
    // The item leaves the collection; the caller owns it. nullptr when it is not an item here.
    std::unique_ptr<TCollectionItem> Extract(TCollectionItem *Item);
    void Clear();

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    // From another collection: clears, then adds one item per source item (of the source
    // item's class when that is registered and acceptable here, else of the item class),
    // assigned from it, in one update bracket.
    void Assign(const TPersistent *Source) override;

    int StreamItemCount() const override { return Count(); }
    TPersistent *StreamItem(int Index) const override { return Items(Index); }
    QString StreamItemClassName() const override { return FItemClass.Name(); }
    TPersistent *StreamAddItem(const QString &ClassName) override;
    std::unique_ptr<TPersistent> StreamPristineItem(const QString &ClassName) const override;
    void StreamClear() override { Clear(); }
    void StreamBeginUpdate() override { BeginUpdate(); }
    void StreamEndUpdate() override { EndUpdate(); }

protected:
    virtual TPersistent *GetOwner() const { return FOwner; }
    virtual void Notify(TCollectionItem *Item, TCollectionNotification Action);
    // Item changed, or with nullptr the whole collection. Called outside update brackets.
    virtual void Update(TCollectionItem *Item);
    void Changed();

private:
    friend class TCollectionItem;

    const TPersistentClass &ClassForName(const QString &ClassName) const;
    std::unique_ptr<TCollectionItem> CreateItem(const TPersistentClass &AClass) const;
    TCollectionItem *InsertNew(const TPersistentClass &AClass, int Index);
    void CheckIndex(int Index) const;
    void InsertItem(TCollectionItem *Item, int Index);
    void RemoveItem(TCollectionItem *Item);
    void DeleteItem(TCollectionItem *Item);
    void MoveItem(int CurIndex, int NewIndex);
    void Renumber(int From, int To);

    TPersistentClass FItemClass;
    TPersistent *FOwner = nullptr;
    QList<TCollectionItem *> FItems;
    // Items hold absolute positions; the first item's position is FBase, so that dropping
    // the first item or prepending one moves FBase instead of renumbering every item.
    qint64 FBase = 0;
    int FNextID = 0;
    int FUpdateCount = 0;
};

} // namespace lx
