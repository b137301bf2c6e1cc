/*
 * Drives two edits on one form and checks the mirror box that repeats an edit's text above the
 * on-screen keyboard. Focus alone makes the keyboard wanted; the box appears once the keyboard has
 * slid in, and goes when it slides out, the focus moves on or the form is hidden. The remaining
 * tests set the box up directly to check its caret, its height and what it reveals of a password.
 */
#include "ENGINE/CLIENT/KEYBOARD/CMirroredEdit.h"
#include "support/scene/CStageTest.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vesk {
namespace {

using testing::ElementsAre;

constexpr int KEYBOARD_TOP = 280;

class Mirror : public CStageTest {
protected:
    CMirroredEdit* addEdit(qreal y, const CPicture& label = {})
    {
        auto* edit = form->add<CMirroredEdit>(*form, 370, 34, label);
        edit->setPos(115, y);
        return edit;
    }

    const CPicture label{QImage(50, 20, QImage::Format_Mono)};
    // The order of these fields matters: addEdit() uses the form, and login also needs the label,
    // so both must be initialized before it.
    CNode* form = root.add();
    CMirroredEdit* login = addEdit(20, label);
    CMirroredEdit* password = addEdit(70);
    CInputViewBox& box = login->mirror();
};

TEST_F(Mirror, StandsOnTheKeyboardForAsLongAsThatIsOpenForItsEdit)
{
    user.picture({1200, 1100});
    user.fill(login, "Anna");
    EXPECT_TRUE(keyboard.wanted());
    EXPECT_FALSE(box.visible());

    keyboard.slideIn(stage, KEYBOARD_TOP);
    user.type("!");
    // The box rests on the keyboard: with a label it is 88 high, so its top is at 280 - 88 = 192.
    EXPECT_EQ(box.pos(), QPointF(30, KEYBOARD_TOP - 88));
    EXPECT_THAT(shownTexts(*form), ElementsAre("Anna!", "Anna!"));
    EXPECT_EQ(form->childNodes().last(), &box);

    user.key(Qt::Key_Tab);
    EXPECT_THAT(findShown<CInputViewBox>(root), ElementsAre(&password->mirror()));
    keyboard.slideOut();
    EXPECT_FALSE(password->mirror().visible());
}

TEST_F(Mirror, AllowsForAFormWhoseOriginIsAtTheBottom)
{
    form->setY(HEIGHT);
    password->setFocus();
    keyboard.slideIn(stage, KEYBOARD_TOP);
    // The position is relative to the form. With the form at HEIGHT, the box's top comes to 280 -
    // 64 = 216 on the stage, 64 being the height without a label.
    EXPECT_EQ(password->mirror().y(), -(HEIGHT - KEYBOARD_TOP + 64));
}

TEST_F(Mirror, EnterAndHidingTheFormCloseTheKeyboard)
{
    int submissions = 0;
    QObject::connect(login, &CMirroredEdit::submitted, [&] { ++submissions; });
    // Hiding comes last because nothing shows the form again. The count stays at 1 in the second
    // round, since hiding submits nothing.
    const std::function<void()> closers[] = {[&] { user.key(Qt::Key_Return); }, [&] { form->hide(); }};
    for (const auto& close : closers) {
        user.click(login);
        keyboard.slideIn(stage, KEYBOARD_TOP);
        close();
        EXPECT_FALSE(keyboard.wanted() || login->hasFocus() || box.visible());
        EXPECT_EQ(submissions, 1);
    }
}

TEST_F(Mirror, NeitherShowsNorGivesAwayAPassword)
{
    password->setDisplayAsPassword(true);
    user.fill(password, "abc");
    keyboard.slideIn(stage, KEYBOARD_TOP);
    EXPECT_THAT(shownTexts(*form), ElementsAre("•••", "•••"));

    // Shown by hand, it stays when the click on it closes the keyboard.
    keyboard.slideOut();
    password->mirror().show();
    auto* view = find<CInputView>(password->mirror());
    user.fill(view, "typed");
    ASSERT_TRUE(view->hasFocus());
    QGuiApplication::clipboard()->clear();
    user.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    EXPECT_EQ(view->text(), "abc");
}

TEST_F(Mirror, ItsCaretFollowsIndexAndScrollAndBlinks)
{
    const auto* view = find<CInputView>(box);
    const CNode* caret = find(box, "caret");
    EXPECT_EQ(std::pair(login->fontSize(), view->fontSize()), std::pair(26, 24));

    login->setPrompt("Login");
    box.setText("", 0, 2);
    // An empty text puts the caret at 3 + 0 - 2 = 1, without the 2 by which a text is indented.
    EXPECT_EQ(caret->x(), 1);
    EXPECT_THAT(shownTexts(box), ElementsAre("Login"));

    // A digit is 13.35 wide, and the text begins at 2.
    for (const auto& [index, x] : {std::pair(-1, 2), {0, 2}, {2, 28}, {3, 42}, {5, 42}}) {
        box.setText("000", index, 10);
        // Positions are cut to whole numbers and the index is held within the text. Index 2 gives
        // 2 + 26.7, cut to 28, and 3 + 28 - 10 = 21; index 5 counts as 3, and -1 as 0.
        EXPECT_EQ(caret->x(), 3 + x - 10) << index;
    }

    user.fill(login, "00");
    user.key(Qt::Key_Left);
    EXPECT_EQ(caret->x(), 3 + 15);

    box.show();
    for (const bool lit : {false, true}) {
        clock.advance(500ms);
        EXPECT_EQ(caret->visible(), lit);
    }
}

TEST_F(Mirror, ALabelMakesItTallerUntilItIsRemoved)
{
    EXPECT_EQ(box.height(), 88);
    EXPECT_EQ(box.bounds().top(), -35.5);
    box.setImageLabel({});
    EXPECT_EQ(box.height(), 64);
    EXPECT_EQ(box.bounds().top(), -11.5);
}

} // namespace
} // namespace vesk
