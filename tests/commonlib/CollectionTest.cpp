#include "TCollectionEnumerator.h"
#include "TComponentList.h"
#include "TGCollection.h"
#include "TListEnumerator.h"
#include "TStringList.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lx;

namespace {

// An item that remembers which items told it about their destruction and, like a graph
// link, forgets its target when the target goes.
class TWatchItem : public TGCollectionItem
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TWatchItem(const lx::TConstruction &Construction = {}) : TGCollectionItem(Construction) { }
    TWatchItem *Target = nullptr;
    std::vector<TGCollectionItem *> *Log = nullptr;

    void SetTarget(TWatchItem *Value)
    {
        if (Target)
            Target->RemoveFreeNotification(this);
        Target = Value;
        if (Target)
            Target->FreeNotification(this);
    }

protected:
    void Notification(TGCollectionItem *Item) override
    {
        if (Log)
            Log->push_back(Item);
        if (Item == Target)
            Target = nullptr;
    }
    QString GetDisplayName() const override { return QStringLiteral("Item %1").arg(ID()); }
};

class TWatchCollection : public TGCollection
{
public:
    explicit TWatchCollection(const lx::TConstruction &Construction = {}) : TGCollection(nullptr, Construction) { }
protected:
    std::unique_ptr<TGCollectionItem> CreateItem() override
    {
        return std::make_unique<TWatchItem>();
    }
};

TWatchItem *AddWatch(TGCollection &C)
{
    return static_cast<TWatchItem *>(C.Add());
}

class TPlainItem : public TCollectionItem
{
public:
    explicit TPlainItem(const lx::TConstruction &Construction = {}) : TCollectionItem(Construction) { }
    Q_GADGET
    LX_PERSISTENT
};

class TOtherItem : public TCollectionItem
{
public:
    explicit TOtherItem(const lx::TConstruction &Construction = {}) : TCollectionItem(Construction) { }
    Q_GADGET
    LX_PERSISTENT
};

const TPersistentClass PlainClass = TPersistentClass::Of<TPlainItem>();

} // namespace

TEST(TGCollection, DeletingATargetClearsTheItemsThatWatchIt)
{
    TWatchCollection nodes;
    TWatchCollection links;
    TWatchItem *target = AddWatch(nodes);
    TWatchItem *a = AddWatch(links);
    TWatchItem *b = AddWatch(links);
    a->SetTarget(target);
    b->SetTarget(target);
    ASSERT_TRUE(target->IsFreeNotified(a));

    nodes.Delete(0);
    EXPECT_EQ(a->Target, nullptr);
    EXPECT_EQ(b->Target, nullptr);
    EXPECT_FALSE(a->IsFreeNotified(target));
}

TEST(TGCollection, AWatcherThatGoesFirstIsForgotten)
{
    TWatchCollection nodes;
    TWatchCollection links;
    TWatchItem *target = AddWatch(nodes);
    std::vector<TGCollectionItem *> log;
    target->Log = &log;
    TWatchItem *link = AddWatch(links);
    link->SetTarget(target);

    links.Delete(0);
    // The target was told and no longer refers to the link; destroying it later is safe.
    EXPECT_EQ(log, std::vector<TGCollectionItem *>{link});
    EXPECT_FALSE(target->IsFreeNotified(link));
    log.clear();
    nodes.Clear();
    EXPECT_TRUE(log.empty());
}

TEST(TGCollection, RemovingTheRegistrationStopsTheNotification)
{
    TWatchCollection c;
    TWatchItem *a = AddWatch(c);
    TWatchItem *b = AddWatch(c);
    std::vector<TGCollectionItem *> log;
    a->Log = &log;
    a->FreeNotification(b);
    a->FreeNotification(b); // once is enough
    a->FreeNotification(a); // an item does not watch itself
    a->RemoveFreeNotification(b);
    c.Delete(1);
    EXPECT_TRUE(log.empty());
}

TEST(TGCollection, ItemsDestroyedWithTheCollectionOrOnTheirOwnNotify)
{
    std::vector<TGCollectionItem *> log;
    TWatchCollection watchers;
    TWatchItem *watcher = AddWatch(watchers);
    watcher->Log = &log;
    {
        TWatchCollection targets;
        watcher->SetTarget(AddWatch(targets));
        AddWatch(targets)->FreeNotification(watcher);
    }
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(watcher->Target, nullptr);

    // An item outside any collection notifies from its destructor.
    log.clear();
    auto loose = std::make_unique<TWatchItem>();
    loose->FreeNotification(watcher);
    const auto address = reinterpret_cast<quintptr>(loose.get());
    loose.reset();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(reinterpret_cast<quintptr>(log[0]), address);
}

TEST(TGCollection, RegistrationsLeaveIDsAndSurviveMovesAndExtraction)
{
    TWatchCollection c;
    for (int i = 0; i < 4; ++i)
        AddWatch(c);
    auto *watcher = static_cast<TWatchItem *>(c.GetItem(3));
    std::vector<TGCollectionItem *> log;
    watcher->Log = &log;
    TGCollectionItem *first = c.GetItem(0);
    first->FreeNotification(watcher);
    EXPECT_EQ(first->ID(), 0);
    EXPECT_EQ(watcher->ID(), 3);
    EXPECT_EQ(c.FindItemID(3), watcher);

    c.Move(0, 2);
    EXPECT_EQ(first->Index(), 2);
    EXPECT_EQ(first->ID(), 0);
    std::unique_ptr<TGCollectionItem> loose = c.Extract(first);
    EXPECT_EQ(first->Index(), -1);
    EXPECT_TRUE(watcher->IsFreeNotified(first));
    loose.reset();
    EXPECT_EQ(log, std::vector<TGCollectionItem *>{first});
    EXPECT_FALSE(watcher->IsFreeNotified(first));
    EXPECT_EQ(c.FindItemID(3), watcher);
}

TEST(TGCollection, AssignsDisplayNamesToStrings)
{
    TWatchCollection c;
    TWatchItem *first = AddWatch(c);
    AddWatch(c);
    TStringList list;
    list.Add(QStringLiteral("old"));
    list.Assign(&c);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], QStringLiteral("Item 0"));
    EXPECT_EQ(list.Objects(0), first);
    EXPECT_EQ(list[1], QStringLiteral("Item 1"));
}

TEST(TCollectionEnumerator, WalksInIndexOrder)
{
    TCollection c(PlainClass);
    std::vector<TCollectionItem *> expected = {c.Add(), c.Add(), c.Add()};
    std::vector<TCollectionItem *> seen;
    TCollectionEnumerator e(&c);
    EXPECT_THROW(e.GetCurrent(), EListError);
    while (e.MoveNext())
        seen.push_back(e.Current());
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(e.MoveNext());
    EXPECT_THROW(e.GetCurrent(), EListError);

    TCollection empty(PlainClass);
    TCollectionEnumerator none(&empty);
    EXPECT_FALSE(none.MoveNext());
}

TEST(TCollectionEnumerator, TypedCurrentIsChecked)
{
    TCollection c(TPersistentClass::Of<TCollectionItem>());
    c.AddItemOfClass(PlainClass);
    c.AddItemOfClass(TPersistentClass::Of<TOtherItem>());
    TTypedCollectionEnumerator<TPlainItem> e(&c);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_NE(e.Current(), nullptr);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_THROW(e.Current(), EConvertError);
}

TEST(TListEnumerator, WalksAComponentList)
{
    TComponent a, b;
    TComponentList list;
    list.Add(&a);
    list.Add(&b);
    TListEnumerator<TComponentList> e(&list);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), &a);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.GetCurrent(), &b);
    EXPECT_FALSE(e.MoveNext());
    EXPECT_THROW(e.Current(), EListError);
}

#include "CollectionTest.moc"
