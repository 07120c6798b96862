#include "ELxException.h"
#include "LxClasses.h"
#include "TLxObjectRect.h"

#include <gtest/gtest.h>

using namespace lx;

namespace {

class TTaggedComponent : public TComponent
{
    Q_GADGET
    LX_PERSISTENT
public:
    using TComponent::TComponent;
    int Tag = 0;
    void Assign(const TPersistent *Source) override
    {
        if (auto other = dynamic_cast<const TTaggedComponent *>(Source)) {
            Tag = other->Tag;
            return;
        }
        TComponent::Assign(Source);
    }
};

class TUnregistered : public TLxObjectRect
{
public:
    explicit TUnregistered(const lx::TConstruction &Construction = {}) : TLxObjectRect(Construction) { }
    Q_GADGET
    LX_PERSISTENT
};

} // namespace

TEST(ClonePersistentClass, CopiesIntoANewObjectOfTheClass)
{
    RegisterPersistentClass<TLxObjectRect>();
    TLxObjectRect source(TRect(3, 4, 3, 4));
    std::unique_ptr<TPersistent> copy(ClonePersistentClass(&source));
    auto *rect = dynamic_cast<TLxObjectRect *>(copy.get());
    ASSERT_NE(rect, nullptr);
    EXPECT_NE(rect, &source);
    EXPECT_EQ(rect->Rect(), TRect(3, 4, 3, 4));

    auto typed = ClonePersistent(&source);
    ASSERT_TRUE(typed);
    EXPECT_EQ(*typed, source);
}

TEST(ClonePersistentClass, ComponentsJoinTheOwner)
{
    TComponent owner;
    TTaggedComponent source;
    source.Tag = 7;
    TPersistent *copy = ClonePersistentClass(&source, TPersistentClass::Of<TTaggedComponent>(),
                                             &owner);
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), copy);
    EXPECT_EQ(static_cast<TTaggedComponent *>(copy)->Tag, 7);
}

TEST(ClonePersistentClass, FailuresLeaveNothingBehind)
{
    TUnregistered unregistered;
    EXPECT_THROW(ClonePersistentClass(&unregistered), ELxException);
    EXPECT_THROW(ClonePersistentClass(nullptr), ELxException);
    EXPECT_THROW(ClonePersistentClass(&unregistered, TPersistentClass{}), ELxException);

    // An assignment the class refuses: the new component is gone again.
    TComponent owner;
    TLxObjectRect rect;
    EXPECT_THROW(ClonePersistentClass(&rect, TPersistentClass::Of<TTaggedComponent>(), &owner),
                 EConvertError);
    EXPECT_EQ(owner.ComponentCount(), 0);
}

#include "CloneTest.moc"
