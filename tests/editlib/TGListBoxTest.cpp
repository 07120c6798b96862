#include "TGListBox.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace lx;

namespace {

const QString LongItem =
    QStringLiteral("(deftemplate person (slot name) (slot age) (multislot friends))");

class TGListBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        List.resize(120, 100);
        List.addItems({"short", "a bit longer"});
    }

    // Lets the list lay its items out and fit its scroll bars.
    void Settle()
    {
        List.doItemsLayout();
        QCoreApplication::processEvents();
    }

    QScrollBar *Bar() const { return List.horizontalScrollBar(); }

    TGListBox List;
};

} // namespace

TEST_F(TGListBoxTest, ScrollWidthFollowsTheWidestItem)
{
    const int twoShortItems = List.ScrollWidth();
    EXPECT_GT(twoShortItems, 0);

    List.addItem(LongItem);
    const int withLongItem = List.ScrollWidth();
    EXPECT_GT(withLongItem, twoShortItems);

    List.item(2)->setText("tiny");
    EXPECT_EQ(List.ScrollWidth(), twoShortItems);

    List.item(0)->setText(LongItem);
    EXPECT_EQ(List.ScrollWidth(), withLongItem);

    delete List.takeItem(0);
    EXPECT_EQ(List.ScrollWidth(), twoShortItems);

    List.clear();
    EXPECT_EQ(List.ScrollWidth(), 0);
}

TEST_F(TGListBoxTest, ScrollWidthFollowsTheFont)
{
    List.addItem(LongItem);
    const int normal = List.ScrollWidth();
    QFont large = List.font();
    large.setPointSize(large.pointSize() * 3);
    List.setFont(large);
    EXPECT_GT(List.ScrollWidth(), normal);
}

TEST_F(TGListBoxTest, BarAppearsForAWideItemAndGoesWithIt)
{
    List.setProperty("HorizontalScrollBar", true);
    ASSERT_TRUE(List.HorizontalScrollBar());
    List.show();
    Settle();
    EXPECT_EQ(Bar()->maximum(), 0);

    List.addItem(LongItem);
    Settle();
    EXPECT_TRUE(Bar()->isVisible());
    EXPECT_GE(Bar()->maximum() + List.viewport()->width(), List.ScrollWidth());

    delete List.takeItem(2);
    Settle();
    EXPECT_EQ(Bar()->maximum(), 0);
    EXPECT_FALSE(Bar()->isVisible());
}

TEST_F(TGListBoxTest, WithoutTheBarNothingScrollsSideways)
{
    List.addItem(LongItem);
    List.show();
    Settle();
    EXPECT_FALSE(List.HorizontalScrollBar());
    EXPECT_FALSE(Bar()->isVisible());

    List.SetHorizontalScrollBar(true);
    Settle();
    Bar()->setValue(Bar()->maximum());
    ASSERT_GT(Bar()->value(), 0);
    List.SetHorizontalScrollBar(false);
    Settle();
    EXPECT_FALSE(Bar()->isVisible());
    EXPECT_EQ(Bar()->value(), 0);
}

TEST_F(TGListBoxTest, ClickingAnItemSelectsIt)
{
    List.show();
    Settle();
    const QRect second = List.visualItemRect(List.item(1));
    QTest::mouseClick(List.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(List.currentRow(), 1);
}
