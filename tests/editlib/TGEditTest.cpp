#include "TGEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace lx;

namespace {

// The characters a construct name may not hold.
const QString NameFilter = QStringLiteral(" '\"#()[]?:$&;<>");

// An edit that counts its beeps instead of sounding them.
class TCountingEdit : public TGEdit
{
public:
    int Beeps = 0;
    using TGEdit::dropEvent;

protected:
    void Beep() override { ++Beeps; }
};

class TGEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edit.SetFilter(NameFilter);
        Edit.show();
    }

    TCountingEdit Edit;
};

struct TTypingCase
{
    const char *Filter;
    const char *Typed;
    const char *Expected;
    int Beeps;
};

class TGEditTypingTest : public ::testing::TestWithParam<TTypingCase>
{
};

} // namespace

TEST_P(TGEditTypingTest, TypedRefusedCharactersAreDroppedWithABeepEach)
{
    const TTypingCase &Case = GetParam();
    TCountingEdit edit;
    edit.SetFilter(QString::fromUtf8(Case.Filter));
    QTest::keyClicks(&edit, QString::fromUtf8(Case.Typed));
    EXPECT_EQ(edit.text(), QString::fromUtf8(Case.Expected));
    EXPECT_EQ(edit.Beeps, Case.Beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, TGEditTypingTest,
    ::testing::Values(
        TTypingCase {"", "a b(c)", "a b(c)", 0},
        TTypingCase {" '\"#()[]?:$&;<>", "my slot(1)", "myslot1", 3},
        TTypingCase {" '\"#()[]?:$&;<>", "<a>[b]?\"c\"", "abc", 7},
        TTypingCase {"'\"", "it's \"fine\"", "its fine", 3},
        TTypingCase {" ~`!@#$%^&()={}|\\;:'\",?", "very-high_1.5", "very-high_1.5", 0},
        TTypingCase {" ~`!@#$%^&()={}|\\;:'\",?", "a~b`c!d@e{f}g|h\\i", "abcdefghi", 8}));

TEST_F(TGEditTest, RefusedKeyNeitherReplacesTheSelectionNorMovesTheCursor)
{
    QTest::keyClicks(&Edit, "abc");
    Edit.setSelection(1, 1);
    QTest::keyClick(&Edit, Qt::Key_Space);
    EXPECT_EQ(Edit.text(), "abc");
    EXPECT_EQ(Edit.selectedText(), "b");
    EXPECT_EQ(Edit.Beeps, 1);
}

TEST_F(TGEditTest, EditingKeysStillWork)
{
    QTest::keyClicks(&Edit, "abcd");
    QTest::keyClick(&Edit, Qt::Key_Backspace);
    QTest::keyClick(&Edit, Qt::Key_Home);
    QTest::keyClick(&Edit, Qt::Key_Delete);
    QTest::keyClicks(&Edit, "x");
    EXPECT_EQ(Edit.text(), "xbc");
    EXPECT_EQ(Edit.Beeps, 0);
}

TEST_F(TGEditTest, PastedTextLosesRefusedCharactersWithOneBeep)
{
    QSignalSpy refused(&Edit, &TGEdit::CharactersRefused);
    QTest::keyClicks(&Edit, "ab");
    QTest::keyClick(&Edit, Qt::Key_Left);
    QApplication::clipboard()->setText("x (y) z");
    QTest::keyClick(&Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit.text(), "axyzb");
    EXPECT_EQ(Edit.cursorPosition(), 4);
    EXPECT_EQ(Edit.Beeps, 1);
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toString(), " () ");
}

TEST_F(TGEditTest, PastingOnlyRefusedCharactersLeavesTheTextAsItWas)
{
    QTest::keyClicks(&Edit, "name");
    QApplication::clipboard()->setText("  ");
    QTest::keyClick(&Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit.text(), "name");
    EXPECT_EQ(Edit.Beeps, 1);
}

TEST_F(TGEditTest, CleanPasteIsTakenWhole)
{
    QApplication::clipboard()->setText("slot-1");
    QTest::keyClick(&Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit.text(), "slot-1");
    EXPECT_EQ(Edit.Beeps, 0);
}

TEST_F(TGEditTest, ProgramTextIsFilteredSilentlyOnEveryPath)
{
    Edit.setText("a b");
    EXPECT_EQ(Edit.text(), "ab");
    static_cast<QLineEdit &>(Edit).setText("c(d)");
    EXPECT_EQ(Edit.text(), "cd");
    Edit.setProperty("text", QStringLiteral("e;f"));
    EXPECT_EQ(Edit.text(), "ef");
    EXPECT_EQ(Edit.Beeps, 0);
}

TEST_F(TGEditTest, NewFilterCleansTheCurrentText)
{
    Edit.SetFilter("");
    Edit.setText("a-b c");
    EXPECT_EQ(Edit.text(), "a-b c");
    Edit.setProperty("Filter", QStringLiteral("-"));
    EXPECT_EQ(Edit.Filter(), "-");
    EXPECT_EQ(Edit.text(), "ab c");
    EXPECT_EQ(Edit.Beeps, 0);
}

TEST_F(TGEditTest, UndoAfterAFilteredPasteGivesTheTextBefore)
{
    QTest::keyClicks(&Edit, "ab");
    QApplication::clipboard()->setText("c d");
    QTest::keyClick(&Edit, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Edit.text(), "abcd");
    QTest::keyClick(&Edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit.text(), "ab");
    QTest::keyClick(&Edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit.text(), "");
}

TEST_F(TGEditTest, PasteReplacesTheSelection)
{
    QTest::keyClicks(&Edit, "abcd");
    Edit.setSelection(3, -2);
    QApplication::clipboard()->setText("x?");
    QTest::keyClick(&Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit.text(), "axd");
    EXPECT_EQ(Edit.cursorPosition(), 2);
    QTest::keyClick(&Edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit.text(), "abcd");
}

TEST_F(TGEditTest, ContextMenuPasteIsFilteredToo)
{
    QApplication::clipboard()->setText("a:b");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), Edit.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&Edit, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction *paste = nullptr;
    for (QAction *action : menu->actions())
        if (action->text().startsWith("&Paste"))
            paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(Edit.text(), "ab");
    EXPECT_EQ(Edit.Beeps, 1);
}

TEST_F(TGEditTest, DroppedTextLosesRefusedCharactersWithABeep)
{
    QMimeData data;
    data.setText("x y");
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    Edit.dropEvent(&drop);
    EXPECT_EQ(Edit.text(), "xy");
    EXPECT_EQ(Edit.Beeps, 1);
}

TEST_F(TGEditTest, ReadOnlyEditIgnoresPaste)
{
    Edit.setText("fixed");
    Edit.setReadOnly(true);
    QApplication::clipboard()->setText("more");
    QTest::keyClick(&Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit.text(), "fixed");
}
