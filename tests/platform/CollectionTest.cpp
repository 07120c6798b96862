#include "Exception.h"
#include "TCollection.h"
#include "TCollectionItem.h"
#include "TPersistentClass.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

namespace {

class TValueItem : public lx::TCollectionItem
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TValueItem(const lx::TConstruction &Construction = {}) : TCollectionItem(Construction) { }
    int Value() const { return FValue; }
    void SetValue(int Value)
    {
        if (Value == FValue)
            return;
        FValue = Value;
        Changed(false);
    }
    void Assign(const lx::TPersistent *Source) override
    {
        if (auto item = dynamic_cast<const TValueItem *>(Source)) {
            SetValue(item->FValue);
            return;
        }
        TCollectionItem::Assign(Source);
    }

protected:
    QString GetDisplayName() const override { return QStringLiteral("Value %1").arg(FValue); }

private:
    int FValue = 0;
};

class TLabelItem : public TValueItem
{
    Q_GADGET
    LX_PERSISTENT
public:
    explicit TLabelItem(const lx::TConstruction &Construction = {}) : TValueItem(Construction) { }
    QString Label;
    void Assign(const lx::TPersistent *Source) override
    {
        if (auto item = dynamic_cast<const TLabelItem *>(Source))
            Label = item->Label;
        TValueItem::Assign(Source);
    }
};

class TOtherItem : public lx::TCollectionItem
{
public:
    explicit TOtherItem(const lx::TConstruction &Construction = {}) : TCollectionItem(Construction) { }
    Q_GADGET
    LX_PERSISTENT
};

struct TNotice
{
    int ID;
    lx::TCollectionNotification Action;
    bool operator==(const TNotice &) const = default;
};

class TRecordingCollection : public lx::TCollection
{
public:
    explicit TRecordingCollection(lx::TPersistent *AOwner = nullptr, const lx::TConstruction &Construction = {})
        : TCollection(lx::TPersistentClass::Of<TValueItem>(), AOwner, Construction)
    {
    }
    ~TRecordingCollection() override { Clear(); }

    TValueItem *AddValue(int Value)
    {
        auto item = static_cast<TValueItem *>(Add());
        item->SetValue(Value);
        return item;
    }
    std::vector<int> Values() const
    {
        std::vector<int> values;
        for (auto item : *this)
            values.push_back(static_cast<TValueItem *>(item)->Value());
        return values;
    }

    std::vector<TNotice> Notices;
    std::vector<int> Updates; // item IDs, -1 for the whole collection

protected:
    void Notify(lx::TCollectionItem *Item, lx::TCollectionNotification Action) override
    {
        Notices.push_back({Item->ID(), Action});
    }
    void Update(lx::TCollectionItem *Item) override { Updates.push_back(Item ? Item->ID() : -1); }
};

class CollectionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        lx::RegisterClass<TValueItem>();
        lx::RegisterClass<TLabelItem>();
    }
    TRecordingCollection Collection;
};

} // namespace

TEST_F(CollectionTest, NotifiesEveryWayAnItemJoinsAndLeaves)
{
    using lx::cnAdded, lx::cnDeleting, lx::cnExtracting;
    Collection.AddValue(10);                  // ID 0
    Collection.AddValue(11);                  // ID 1
    Collection.Insert(0);                     // ID 2
    Collection.Delete(1);                     // ID 0
    auto extracted = Collection.Extract(Collection.Items(0)); // ID 2
    Collection.AddValue(12);                  // ID 3
    Collection.Clear();                       // IDs 3, 1 from the back
    const std::vector<TNotice> expected{
        {0, cnAdded},      {1, cnAdded},      {2, cnAdded},      {0, cnDeleting},
        {0, cnExtracting}, {2, cnExtracting}, {3, cnAdded},      {3, cnDeleting},
        {3, cnExtracting}, {1, cnDeleting},   {1, cnExtracting},
    };
    EXPECT_EQ(Collection.Notices, expected);
    ASSERT_TRUE(extracted);
    EXPECT_EQ(extracted->Collection(), nullptr);
    EXPECT_EQ(extracted->Index(), -1);
    EXPECT_EQ(Collection.Count(), 0);
}

TEST_F(CollectionTest, BadIndexesRaiseTheListError)
{
    Collection.AddValue(1);
    struct TCase
    {
        const char *What;
        std::function<void()> Call;
        QString Message;
    };
    const std::vector<TCase> cases{
        {"Items", [&] { Collection.Items(5); }, QStringLiteral("List index out of bounds (5)")},
        {"Items -1", [&] { Collection.Items(-1); }, QStringLiteral("List index out of bounds (-1)")},
        {"Delete", [&] { Collection.Delete(1); }, QStringLiteral("List index out of bounds (1)")},
        {"Insert", [&] { Collection.Insert(2); }, QStringLiteral("List index out of bounds (2)")},
        {"Index", [&] { Collection.Items(0)->SetIndex(3); }, QStringLiteral("List index out of bounds (3)")},
    };
    for (const TCase &c : cases) {
        try {
            c.Call();
            ADD_FAILURE() << c.What << ": no exception";
        } catch (const lx::EListError &e) {
            EXPECT_EQ(e.Message(), c.Message) << c.What;
        }
    }
    EXPECT_EQ(Collection.Count(), 1);
    EXPECT_EQ(Collection.Values(), std::vector<int>{1});
}

TEST_F(CollectionTest, IDsAreUniqueAndIncreasingAndNeverReused)
{
    auto a = Collection.AddValue(1);
    auto b = Collection.AddValue(2);
    Collection.Delete(1);
    auto c = Collection.AddValue(3);
    EXPECT_EQ(a->ID(), 0);
    EXPECT_GT(c->ID(), 1);
    EXPECT_EQ(Collection.NextID(), c->ID() + 1);
    EXPECT_EQ(Collection.FindItemID(c->ID()), c);
    EXPECT_EQ(Collection.FindItemID(1), nullptr);
    (void)b;
}

// Runs a random mix of operations against a plain model and checks after each that every
// item knows its position.
TEST_F(CollectionTest, IndexFollowsEveryInsertDeleteAndMove)
{
    std::deque<lx::TCollectionItem *> model;
    std::mt19937 random(7);
    for (int step = 0; step < 2000; ++step) {
        const int count = Collection.Count();
        const int choice = int(random() % 6);
        if (choice <= 1 || count < 2) {
            model.push_back(Collection.Add());
        } else if (choice == 2) {
            const int at = int(random() % (count + 1));
            model.insert(model.begin() + at, Collection.Insert(at));
        } else if (choice == 3) {
            Collection.Delete(0);
            model.pop_front();
        } else if (choice == 4) {
            const int at = int(random() % count);
            Collection.Delete(at);
            model.erase(model.begin() + at);
        } else {
            const int from = int(random() % count), to = int(random() % count);
            auto item = model[from];
            item->SetIndex(to);
            model.erase(model.begin() + from);
            model.insert(model.begin() + to, item);
        }
        ASSERT_EQ(Collection.Count(), int(model.size()));
        for (int i = 0; i < int(model.size()); ++i) {
            ASSERT_EQ(Collection.Items(i), model[i]) << "step " << step;
            ASSERT_EQ(model[i]->Index(), i) << "step " << step;
        }
    }
}

TEST_F(CollectionTest, MovingAnItemReordersAndReportsAChange)
{
    for (int v : {1, 2, 3, 4})
        Collection.AddValue(v);
    Collection.Updates.clear();
    Collection.Items(3)->SetIndex(0);
    EXPECT_EQ(Collection.Values(), (std::vector<int>{4, 1, 2, 3}));
    EXPECT_EQ(Collection.Updates, std::vector<int>{-1});
    Collection.Items(0)->SetIndex(2);
    EXPECT_EQ(Collection.Values(), (std::vector<int>{1, 2, 4, 3}));
}

TEST_F(CollectionTest, UpdateBracketsSendOneWholeCollectionUpdate)
{
    auto item = Collection.AddValue(1);
    Collection.Updates.clear();
    item->SetValue(2);
    EXPECT_EQ(Collection.Updates, std::vector<int>{item->ID()});
    Collection.Updates.clear();
    Collection.BeginUpdate();
    Collection.BeginUpdate();
    Collection.AddValue(5);
    item->SetValue(3);
    Collection.Delete(0);
    Collection.EndUpdate();
    EXPECT_TRUE(Collection.Updates.empty());
    Collection.EndUpdate();
    EXPECT_EQ(Collection.Updates, std::vector<int>{-1});
    Collection.EndUpdate(); // unbalanced: ignored
    EXPECT_EQ(Collection.UpdateCount(), 0);
    EXPECT_EQ(Collection.Updates.size(), 1u);
}

TEST_F(CollectionTest, AssignCopiesItemByItemKeepingItemClasses)
{
    Collection.AddValue(1);
    auto label = static_cast<TLabelItem *>(
        Collection.AddItemOfClass(lx::TPersistentClass::Of<TLabelItem>()));
    label->SetValue(2);
    label->Label = QStringLiteral("two");

    TRecordingCollection copy;
    copy.AddValue(99);
    copy.Updates.clear();
    copy.Assign(&Collection);
    EXPECT_EQ(copy.Values(), (std::vector<int>{1, 2}));
    auto copiedLabel = dynamic_cast<TLabelItem *>(copy.Items(1));
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_EQ(copiedLabel->Label, QStringLiteral("two"));
    EXPECT_EQ(copy.Updates, std::vector<int>{-1});

    TOtherItem other;
    EXPECT_THROW(copy.Assign(&other), lx::EConvertError);
}

TEST_F(CollectionTest, RefusesItemsOfAnotherClass)
{
    EXPECT_THROW(Collection.AddItemOfClass(lx::TPersistentClass::Of<TOtherItem>()),
                 lx::EInvalidOperation);
    TOtherItem *other = new TOtherItem;
    EXPECT_THROW(other->SetCollection(&Collection), lx::EInvalidOperation);
    delete other;
    EXPECT_EQ(Collection.Count(), 0);
}

TEST_F(CollectionTest, ItemsMoveBetweenCollectionsAndLeaveWhenDestroyed)
{
    TRecordingCollection other;
    auto item = Collection.AddValue(7);
    Collection.AddValue(8);
    item->SetCollection(&other);
    EXPECT_EQ(item->Collection(), &other);
    EXPECT_EQ(item->Index(), 0);
    EXPECT_EQ(Collection.Values(), std::vector<int>{8});
    EXPECT_EQ(Collection.IndexOf(item), -1);
    delete item;
    EXPECT_EQ(other.Count(), 0);
}

TEST_F(CollectionTest, OwnerDisplayNameAndItemClass)
{
    lx::TCollection owned(lx::TPersistentClass::Of<TOtherItem>(), &Collection);
    EXPECT_EQ(owned.Owner(), &Collection);
    EXPECT_EQ(owned.ItemClass().Name(), QStringLiteral("TOtherItem"));
    EXPECT_EQ(owned.Add()->DisplayName(), QStringLiteral("TOtherItem"));
    EXPECT_EQ(Collection.AddValue(4)->DisplayName(), QStringLiteral("Value 4"));
}

#include "CollectionTest.moc"
