#include "Exception.h"
#include "TLxObjectRect.h"

#include <gtest/gtest.h>

using namespace lx;

TEST(TLxObjectRect, SidesByIndexAndName)
{
    TLxObjectRect r(TRect(3, 4, 5, 6));
    EXPECT_EQ(r[0], 3);
    EXPECT_EQ(r[1], 4);
    EXPECT_EQ(r[2], 5);
    EXPECT_EQ(r[3], 6);
    EXPECT_EQ(r.Rect(), TRect(3, 4, 5, 6));
    EXPECT_THROW(r.Side(4), EListError);
    EXPECT_THROW(r.SetSide(-1, 0), EListError);
}

TEST(TLxObjectRect, ReportsEachEffectiveChangeOnce)
{
    TLxObjectRect r;
    int changes = 0;
    r.SetOnChange([&](TObject *Sender) {
        EXPECT_EQ(Sender, &r);
        ++changes;
    });
    r.SetLeft(0);
    EXPECT_EQ(changes, 0);
    r.SetTop(7);
    EXPECT_EQ(changes, 1);
    r.SetRect(TRect(1, 2, 3, 4));
    EXPECT_EQ(changes, 2);
    r.SetRect(TRect(1, 2, 3, 4));
    EXPECT_EQ(changes, 2);
    r.SetSide(3, 9);
    EXPECT_EQ(r.Bottom(), 9);
    EXPECT_EQ(changes, 3);
}

TEST(TLxObjectRect, AssignCopiesTheSides)
{
    TLxObjectRect a(TRect(1, 2, 3, 4)), b;
    int changes = 0;
    b.SetOnChange([&](TObject *) { ++changes; });
    b.Assign(&a);
    EXPECT_EQ(b, a);
    EXPECT_EQ(changes, 1);
    TPersistent other;
    EXPECT_THROW(b.Assign(&other), EConvertError);
}

TEST(TLxObjectRect, PublishesItsSides)
{
    TLxObjectRect r(TRect(3, 4, 3, 4));
    const QMetaObject *meta = r.metaObject();
    for (const char *name : {"Left", "Top", "Right", "Bottom"}) {
        EXPECT_GE(meta->indexOfProperty(name), 0) << name;
    }
}
