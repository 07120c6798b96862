#include "TLxPageControl.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace lx;

namespace {

// The pages of a defined type: base types, cardinality, range, fuzzy terms, allowed values.
class TLxPageControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *caption :
             {"&Base Types", "&Cardinality", "&Range", "&Fuzzy", "Allowed &Values"})
            Pages.append(Control.AddPage(QString::fromUtf8(caption)));
        Control.resize(500, 300);
    }

    QList<QWidget *> Pages;
    TLxPageControl Control;
};

} // namespace

TEST_F(TLxPageControlTest, PagesAndTheActivePage)
{
    EXPECT_EQ(Control.PageCount(), 5);
    EXPECT_EQ(Control.Pages(3), Pages[3]);
    EXPECT_EQ(Control.Pages(5), nullptr);
    EXPECT_EQ(Control.Pages(-1), nullptr);
    EXPECT_EQ(Control.tabText(4), "Allowed &Values");
    EXPECT_EQ(Control.ActivePage(), Pages[0]);

    Control.SetActivePage(Pages[2]);
    EXPECT_EQ(Control.ActivePageIndex(), 2);
    Control.setProperty("ActivePageIndex", 4);
    EXPECT_EQ(Control.ActivePage(), Pages[4]);
    EXPECT_EQ(Control.property("ActivePage").value<QWidget *>(), Pages[4]);
}

TEST_F(TLxPageControlTest, WhatIsNotAVisiblePageLeavesTheActivePage)
{
    Control.SetActivePage(Pages[1]);
    QLabel stranger;
    Control.SetActivePage(&stranger);
    Control.SetActivePage(nullptr);
    Control.SetActivePageIndex(-1);
    Control.SetActivePageIndex(5);
    Control.SetTabVisible(Pages[3], false);
    Control.SetActivePage(Pages[3]);
    EXPECT_EQ(Control.ActivePage(), Pages[1]);
    Control.SetTabVisible(&stranger, false);
    EXPECT_FALSE(Control.TabVisible(&stranger));
    EXPECT_FALSE(Control.TabVisible(nullptr));
}

TEST_F(TLxPageControlTest, EmptyControlHasNoActivePage)
{
    TLxPageControl empty;
    EXPECT_EQ(empty.ActivePage(), nullptr);
    EXPECT_EQ(empty.ActivePageIndex(), -1);
    empty.SetActivePageIndex(0);
    EXPECT_EQ(empty.PageCount(), 0);
}

struct THidingCase
{
    const char *Name;
    QList<int> Hidden; // hidden in this order while Active is the active page
    int Active;
    int Expected;
};

TEST_F(TLxPageControlTest, HidingTheActivePageActivatesANeighbour)
{
    const THidingCase cases[] = {
        {"next", {2}, 2, 3},
        {"last falls back", {4}, 4, 3},
        {"skips hidden", {3, 2}, 2, 4},
        {"other page", {1}, 3, 3},
        {"all but first", {4, 3, 2, 1}, 4, 0},
    };
    for (const THidingCase &Case : cases) {
        SCOPED_TRACE(Case.Name);
        for (QWidget *page : Pages)
            Control.SetTabVisible(page, true);
        Control.SetActivePageIndex(Case.Active);
        for (int index : Case.Hidden)
            Control.SetTabVisible(Pages[index], false);
        EXPECT_EQ(Control.ActivePageIndex(), Case.Expected);
        for (int index : Case.Hidden)
            EXPECT_FALSE(Control.TabVisible(Pages[index]));
    }
}

TEST_F(TLxPageControlTest, ShowingAPageAgainKeepsTheActivePage)
{
    Control.SetTabVisible(Pages[2], false);
    Control.SetActivePage(Pages[1]);
    Control.SetTabVisible(Pages[2], true);
    EXPECT_TRUE(Control.TabVisible(Pages[2]));
    EXPECT_EQ(Control.ActivePage(), Pages[1]);
}

TEST_F(TLxPageControlTest, ClickingATabActivatesItsPage)
{
    Control.show();
    QSignalSpy changed(&Control, &QTabWidget::currentChanged);
    QTabBar *bar = Control.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
    EXPECT_EQ(Control.ActivePage(), Pages[3]);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(TLxPageControlTest, AcceleratorOfACaptionActivatesItsPage)
{
    Control.show();
    Control.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Control));
    QTest::keyClick(&Control, Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(Control.ActivePage(), Pages[4]);
    QTest::keyClick(&Control, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(Control.ActivePage(), Pages[2]);
}

TEST_F(TLxPageControlTest, StyleAndMultiLineByName)
{
    EXPECT_EQ(Control.Style(), TLxPageControl::tsTabs);
    EXPECT_FALSE(Control.documentMode());
    ASSERT_TRUE(Control.setProperty("Style", "tsFlatButtons"));
    EXPECT_EQ(Control.Style(), TLxPageControl::tsFlatButtons);
    EXPECT_TRUE(Control.documentMode());

    EXPECT_FALSE(Control.MultiLine());
    Control.setProperty("MultiLine", true);
    EXPECT_FALSE(Control.usesScrollButtons());
    EXPECT_EQ(Control.elideMode(), Qt::ElideNone);
    Control.SetMultiLine(false);
    EXPECT_TRUE(Control.usesScrollButtons());
}

TEST_F(TLxPageControlTest, MultiLineShowsEveryCaptionWhole)
{
    Control.resize(150, 200);
    Control.SetMultiLine(true);
    Control.show();
    QTabBar *bar = Control.tabBar();
    const QFontMetrics metrics(bar->font());
    for (int index = 0; index < Control.PageCount(); ++index)
        EXPECT_GE(bar->tabRect(index).width(),
                  metrics.horizontalAdvance(QString(Control.tabText(index)).remove('&')));
}

TEST_F(TLxPageControlTest, ShowingATabWhenAllAreHiddenActivatesIt)
{
    for (QWidget *page : Pages)
        Control.SetTabVisible(page, false);
    Control.SetTabVisible(Pages[2], true);
    EXPECT_EQ(Control.ActivePage(), Pages[2]);
}
