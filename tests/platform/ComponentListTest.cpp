#include "Exception.h"
#include "TComponent.h"
#include "TComponentList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using lx::TComponent;
using lx::TComponentList;

namespace {

struct TListNotice
{
    TComponent *Component;
    lx::TListNotification Action;
    bool operator==(const TListNotice &) const = default;
};

class TRecordingList : public TComponentList
{
public:
    using TComponentList::TComponentList;
    ~TRecordingList() override { Clear(); }
    std::vector<TListNotice> Notices;

protected:
    void Notify(TComponent *AComponent, lx::TListNotification Action) override
    {
        Notices.push_back({AComponent, Action});
    }
};

} // namespace

TEST(ComponentList, DropsComponentsDestroyedElsewhere)
{
    TRecordingList list;
    auto *a = new TComponent;
    auto b = std::make_unique<TComponent>();
    list.Add(a);
    list.Add(b.get());
    list.Add(a);
    delete a;
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0), b.get());
    const std::vector<TListNotice> expected{{a, lx::lnAdded},
                                            {b.get(), lx::lnAdded},
                                            {a, lx::lnAdded},
                                            {a, lx::lnExtracted},
                                            {a, lx::lnExtracted}};
    EXPECT_EQ(list.Notices, expected);
}

TEST(ComponentList, DeleteExtractAndRemoveReportTheirActions)
{
    TRecordingList list;
    TComponent a, b, c;
    for (TComponent *component : {&a, &b, &c})
        list.Add(component);
    list.Notices.clear();
    list.Delete(0);
    EXPECT_EQ(list.Extract(&b), &b);
    EXPECT_EQ(list.Extract(&b), nullptr);
    EXPECT_EQ(list.Remove(&c), 0);
    const std::vector<TListNotice> expected{
        {&a, lx::lnDeleted}, {&b, lx::lnExtracted}, {&c, lx::lnDeleted}};
    EXPECT_EQ(list.Notices, expected);
    EXPECT_EQ(list.Count(), 0);
    try {
        list.Items(5);
        FAIL() << "no exception";
    } catch (const lx::EListError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (5)"));
    }
}

TEST(ComponentList, ComponentOutlivingTheListIsNotReachedLater)
{
    auto component = std::make_unique<TComponent>();
    {
        TComponentList list;
        list.Add(component.get());
    }
    // Under AddressSanitizer this fails if the list's watcher were still registered.
    component.reset();
    EXPECT_FALSE(component);
}

TEST(ComponentList, OwningListFreesWhatItDeletes)
{
    TComponent owner;
    TComponentList list(true);
    auto *owned = lx::Create<TComponent>(&owner);
    list.Add(owned);
    list.Delete(0);
    EXPECT_EQ(owner.ComponentCount(), 0);
}
