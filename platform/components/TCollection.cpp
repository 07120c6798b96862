#include "TCollection.h"

#include "Exception.h"

#include <algorithm>

namespace lx {

namespace {

[[noreturn]] void IndexError(int Index)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

// Runs Body inside BeginUpdate/EndUpdate of Collection, closing the bracket on an exception.
template<class F>
void InUpdate(TCollection &Collection, F Body)
{
    Collection.BeginUpdate();
    try {
        Body();
    } catch (...) {
        Collection.EndUpdate();
        throw;
    }
    Collection.EndUpdate();
}

} // namespace

TCollection::TCollection(const TPersistentClass &AItemClass, TPersistent *AOwner,
                         const TConstruction &Construction)
    : TPersistent(Construction), FItemClass(AItemClass), FOwner(AOwner)
{
}

TCollection::~TCollection()
{
    FUpdateCount = 1;
    while (!FItems.isEmpty())
        DeleteItem(FItems.last());
}

void TCollection::CheckIndex(int Index) const
{
    if (Index < 0 || Index >= Count())
        IndexError(Index);
}

TCollectionItem *TCollection::Items(int Index) const
{
    CheckIndex(Index);
    return FItems.at(Index);
}

void TCollection::SetItem(int Index, const TCollectionItem *Value)
{
    Items(Index)->Assign(Value);
}

TCollectionItem *TCollection::FindItemID(int ID) const
{
    for (TCollectionItem *item : FItems)
        if (item->FID == ID)
            return item;
    return nullptr;
}

int TCollection::IndexOf(const TCollectionItem *Item) const
{
    return Item && Item->FCollection == this ? Item->Index() : -1;
}

std::unique_ptr<TCollectionItem> TCollection::CreateItem(const TPersistentClass &AClass) const
{
    if (!AClass.InheritsFrom(FItemClass.MetaObject) || !AClass.Create)
        throw EInvalidOperation(
            QStringLiteral("%1 is not an item class of %2").arg(AClass.Name(), ClassName()));
    std::unique_ptr<TPersistent> object(AClass.Create(nullptr));
    auto item = dynamic_cast<TCollectionItem *>(object.get());
    if (!item)
        throw EInvalidOperation(QStringLiteral("%1 is not a collection item").arg(AClass.Name()));
    object.release();
    return std::unique_ptr<TCollectionItem>(item);
}

TCollectionItem *TCollection::InsertNew(const TPersistentClass &AClass, int Index)
{
    std::unique_ptr<TCollectionItem> item = CreateItem(AClass);
    InsertItem(item.get(), Index);
    return item.release();
}

TCollectionItem *TCollection::AddItemOfClass(const TPersistentClass &AClass)
{
    return InsertNew(AClass, Count());
}

TCollectionItem *TCollection::Add()
{
    return InsertNew(FItemClass, Count());
}

TCollectionItem *TCollection::Insert(int Index)
{
    if (Index < 0 || Index > Count())
        IndexError(Index);
    return InsertNew(FItemClass, Index);
}

void TCollection::Delete(int Index)
{
    DeleteItem(Items(Index));
}

void TCollection::DeleteItem(TCollectionItem *Item)
{
    Notify(Item, cnDeleting);
    // Notify may have taken the item out already; it is still whole while it leaves, so
    // that Notify(cnExtracting) may read it.
    if (Item->FCollection == this)
        RemoveItem(Item);
    delete Item;
}

std::unique_ptr<TCollectionItem> TCollection::Extract(TCollectionItem *Item)
{
    if (!Item || Item->FCollection != this)
        return nullptr;
    RemoveItem(Item);
    return std::unique_ptr<TCollectionItem>(Item);
}

void TCollection::Clear()
{
    if (FItems.isEmpty())
        return;
    InUpdate(*this, [this] {
        while (!FItems.isEmpty())
            DeleteItem(FItems.last());
    });
}

void TCollection::BeginUpdate()
{
    ++FUpdateCount;
}

void TCollection::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    --FUpdateCount;
    Changed();
}

void TCollection::Changed()
{
    if (FUpdateCount == 0)
        Update(nullptr);
}

void TCollection::Assign(const TPersistent *Source)
{
    auto source = dynamic_cast<const TCollection *>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    if (source == this)
        return;
    InUpdate(*this, [this, source] {
        Clear();
        for (const TCollectionItem *sourceItem : source->FItems) {
            const TPersistentClass *sourceClass = FindPersistentClass(sourceItem);
            const bool useSourceClass =
                sourceClass && sourceClass->InheritsFrom(FItemClass.MetaObject);
            AddItemOfClass(useSourceClass ? *sourceClass : FItemClass)->Assign(sourceItem);
        }
    });
}

const TPersistentClass &TCollection::ClassForName(const QString &ClassName) const
{
    if (ClassName.isEmpty() || ClassName == FItemClass.Name())
        return FItemClass;
    const TPersistentClass *found = FindPersistentClass(ClassName);
    if (!found)
        throw EInvalidOperation(QStringLiteral("Class %1 not found").arg(ClassName));
    return *found;
}

TPersistent *TCollection::StreamAddItem(const QString &ClassName)
{
    return AddItemOfClass(ClassForName(ClassName));
}

std::unique_ptr<TPersistent> TCollection::StreamPristineItem(const QString &ClassName) const
{
    return CreateItem(ClassForName(ClassName));
}

void TCollection::Notify(TCollectionItem *, TCollectionNotification) { }

void TCollection::Update(TCollectionItem *) { }

void TCollection::InsertItem(TCollectionItem *Item, int Index)
{
    if (!Item->metaObject()->inherits(FItemClass.MetaObject))
        throw EInvalidOperation(
            QStringLiteral("%1 is not an item class of %2").arg(Item->ClassName(), ClassName()));
    if (Index == Count()) {
        Item->FPosition = FBase + Count();
        FItems.append(Item);
    } else if (Index == 0) {
        Item->FPosition = --FBase;
        FItems.prepend(Item);
    } else {
        FItems.insert(Index, Item);
        Renumber(Index, Count() - 1);
    }
    Item->FCollection = this;
    Item->FID = FNextID++;
    Notify(Item, cnAdded);
    Changed();
}

void TCollection::RemoveItem(TCollectionItem *Item)
{
    Notify(Item, cnExtracting);
    // Notify may have moved items; the item's own position is current.
    const int index = Item->Index();
    if (index == 0) {
        FItems.removeFirst();
        ++FBase;
    } else if (index == Count() - 1) {
        FItems.removeLast();
    } else {
        FItems.remove(index);
        Renumber(index, Count() - 1);
    }
    Item->FCollection = nullptr;
    Changed();
}

void TCollection::MoveItem(int CurIndex, int NewIndex)
{
    CheckIndex(NewIndex);
    FItems.move(CurIndex, NewIndex);
    Renumber(std::min(CurIndex, NewIndex), std::max(CurIndex, NewIndex));
}

void TCollection::Renumber(int From, int To)
{
    for (int i = From; i <= To; ++i)
        FItems.at(i)->FPosition = FBase + i;
}

} // namespace lx
