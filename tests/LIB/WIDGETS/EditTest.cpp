/*
 * Exercises a single-line text edit through simulated keys, pointer, clipboard and input method
 * events. The fixture places one edit at the top of the stage and records its reports, where 1
 * marks a change made by the user; setting the text from code reports nothing. Keys go to the edit
 * that has the focus, so a test must click, fill or focus it before typing. The last two tests
 * cover the edges of its life: hidden, and deleted from within its own report.
 */
#include "LIB/WIDGETS/CSimpleEdit.h"
#include "support/scene/CReports.h"
#include "support/scene/CStageTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Edit : public CStageTest {
protected:
    CSimpleEdit* addAt(qreal y)
    {
        auto* added = root.add<CSimpleEdit>(200, 24);
        added->setY(y);
        return added;
    }

    QString copyAll()
    {
        // Clearing first makes a copy that does nothing return an empty text instead of an earlier
        // test's clipboard. The edit must already have the focus.
        QGuiApplication::clipboard()->clear();
        user.key(Qt::Key_A, Qt::ControlModifier);
        user.key(Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }

    CSimpleEdit* edit = addAt(0);
    CReports reports{edit};
};

TEST_F(Edit, SizesAndFontSizes)
{
    edit->setHeight(24);
    EXPECT_EQ(edit->fontSize(), 17);
    edit->setHeight(34);
    EXPECT_EQ(edit->fontSize(), 26);
    edit->setWidth(-5);
    EXPECT_EQ(edit->width(), 0);

    // Off the stage an edit cannot take the focus. The constructor raises a width below the height
    // to the height, here 10 to 34, and its font size for height 34 is 24, not the 26 that
    // setHeight gives.
    CSimpleEdit unattached(10, 34);
    unattached.setFocus();
    EXPECT_FALSE(unattached.hasFocus());
    EXPECT_EQ(unattached.width(), 34);
    EXPECT_EQ(unattached.fontSize(), 24);
}

TEST_F(Edit, OnlyTheUsersChangesAreReportedAndThePromptShowsWhileItIsEmpty)
{
    edit->setPrompt("Name");
    edit->setText("x");
    EXPECT_THAT(shownTexts(root), ElementsAre("x"));
    edit->setText("");
    EXPECT_THAT(shownTexts(root), ElementsAre("Name"));

    user.click(edit);
    user.type("Ёж");
    user.key(Qt::Key_Left);
    user.key(Qt::Key_Backspace);
    EXPECT_THAT(shownTexts(root), ElementsAre("ж"));
    user.key(Qt::Key_Delete);
    // The text is already empty, so this second Delete must not report: two letters, one Backspace
    // and one Delete make four.
    user.key(Qt::Key_Delete);
    EXPECT_THAT(shownTexts(root), ElementsAre("Name"));
    EXPECT_THAT(reports.take(), ElementsAre(1, 1, 1, 1));
}

TEST_F(Edit, ThePointerPlacesTheCaretSelectsAndBrightens)
{
    edit->setText("one two");
    const auto before = [&](int index) { return QPointF(3 + edit->getCharBoundaries(index)->left(), 12); };
    user.click(before(2));
    EXPECT_EQ(edit->caretIndex(), 2);
    EXPECT_TRUE(edit->brightened());

    // The drag ends outside the edit, yet selects from "t" to the end, so typing gives "one 2";
    // the release out there also ends the brightening. The double click then selects the word
    // "one".
    user.drag(before(4), {500, 300});
    user.type("2");
    EXPECT_FALSE(edit->brightened());
    user.doubleClick(before(1));
    user.type("1");
    EXPECT_EQ(edit->text(), "1 2");
}

TEST_F(Edit, ALongTextScrollsToKeepTheCaretInSight)
{
    user.fill(edit, QString(30, 'W'));
    // The caret's distance from the left edge is its place in the text less the scroll, which must
    // stay just inside the 200 wide edit. A missing boundary counts as 0 and fails the check.
    EXPECT_NEAR(edit->getCharBoundaries(29).value_or(QRectF()).right() - edit->scrollH(), 195, 2);
    user.key(Qt::Key_Home);
    EXPECT_EQ(edit->scrollH(), 0);
}

TEST_F(Edit, ARestrictionBindsTypingAndPastingButNotTheProgram)
{
    edit->setRestrict("a-zA-Z0-9.:_-");
    user.fill(edit, "a/ Z_я-");
    // Filling leaves "aZ_-", and the caret now stands before the hyphen. The paste adds "1.:2"
    // there, dropping the blank, the question mark and the line feed, and typing adds only the x.
    user.key(Qt::Key_Left);
    user.paste("1 ?.\n:2");
    user.type("!x");
    EXPECT_EQ(edit->text(), "aZ_1.:2x-");

    user.key(Qt::Key_A, Qt::ControlModifier);
    // A refused character must not delete the selection it would have replaced.
    user.type("?");
    EXPECT_EQ(edit->text(), "aZ_1.:2x-");
    edit->setText("a b");
    EXPECT_EQ(copyAll(), "a b");
    EXPECT_EQ(edit->text(), "a b");
}

TEST_F(Edit, APasswordIsMaskedAndCannotBeCopied)
{
    edit->setDisplayAsPassword(true);
    user.fill(edit, "secret");
    EXPECT_EQ(edit->text(), "secret");
    EXPECT_THAT(shownTexts(root), ElementsAre("••••••"));
    EXPECT_EQ(copyAll(), "");
    // copyAll has left everything selected, so the current selection is also a full text that must
    // reach the input method masked.
    for (const auto query : {Qt::ImSurroundingText, Qt::ImTextBeforeCursor, Qt::ImCurrentSelection})
        EXPECT_EQ(stage.inputMethodQuery(query).toString(), "••••••") << query;
    EXPECT_TRUE(stage.inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhHiddenText);
}

TEST_F(Edit, AnInputMethodComposesIntoIt)
{
    EXPECT_FALSE(stage.inputMethodQuery(Qt::ImEnabled).toBool());
    edit->setSoftKeyboard(CSoftKeyboard::URL);
    user.fill(edit, "a");
    EXPECT_TRUE(stage.inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_TRUE(stage.inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhUrlCharactersOnly);

    QInputMethodEvent composing("´", {});
    QCoreApplication::sendEvent(&stage, &composing);
    // Text still being composed is neither part of text() nor reported; only the commit counts as
    // a change.
    EXPECT_EQ(edit->text(), "a");
    QInputMethodEvent done;
    done.setCommitString("é");
    QCoreApplication::sendEvent(&stage, &done);
    EXPECT_EQ(edit->text(), "aé");
    EXPECT_THAT(reports.take(), ElementsAre(1, 1));
}

TEST_F(Edit, TabMovesAmongTheEditsOnShow)
{
    addAt(50)->hide();
    CSimpleEdit* second = addAt(100);
    CSimpleEdit* third = addAt(150);
    // The first Tab, with nothing focused, goes to the first edit; the hidden one is passed over
    // and the last leads back to the first.
    for (const CSimpleEdit* next : {edit, second, third, edit}) {
        user.key(Qt::Key_Tab);
        EXPECT_TRUE(next->hasFocus());
    }
    user.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(third->hasFocus());
}

TEST_F(Edit, AHiddenOneTakesNoKeys)
{
    QList<int> keys;
    QObject::connect(edit, &CNode::keyPressed, [&](int key) { keys.append(key); });
    edit->setFocus();
    edit->hide();
    EXPECT_FALSE(edit->hasFocus());

    edit->setFocus();
    user.type("a");
    user.key(Qt::Key_Return);
    EXPECT_FALSE(keyboard.wanted());
    EXPECT_THAT(keys, IsEmpty());

    // Showing the edit brings the focus back without another setFocus. The "a" typed meanwhile is
    // lost, not queued, and the keypad's Enter arrives as Return.
    edit->show();
    user.type("b");
    user.key(Qt::Key_Enter);
    EXPECT_TRUE(keyboard.wanted());
    EXPECT_EQ(edit->text(), "b");
    EXPECT_THAT(keys, ElementsAre(Qt::Key_B, Qt::Key_Return));
}

TEST_F(Edit, MayBeDestroyedInsideItsReport)
{
    QObject::connect(edit, &CComponent::changed, [&] { delete edit; });
    user.fill(edit, "ab");
    // Gives any timer the edit may have left behind the chance to fire after the deletion.
    clock.advance(1s);
    EXPECT_THAT(reports.take(), ElementsAre(1));
    EXPECT_EQ(stage.focusNode(), nullptr);
}

} // namespace
} // namespace vesk
