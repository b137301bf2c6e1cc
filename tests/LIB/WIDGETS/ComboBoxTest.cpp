/*
 * Drives a combo box by pointer, wheel, keys and direct calls, and checks its choice, highlight,
 * scrolling and reports. The fixture builds the box first and then the recorder that listens to
 * it; take() hands over the reports gathered since the last take. In these tests 1 stands for a
 * changed choice, 2 for opening and 3 for closing. The highlighted row, index(), and the chosen
 * value, data(), are separate states and may differ while the list is open.
 */
#include "LIB/WIDGETS/CSimpleButton.h"
#include "LIB/WIDGETS/CSimpleComboBox.h"
#include "PLATFORM/SCENE/CTextNode.h"
#include "support/scene/CReports.h"
#include "support/scene/CStageTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int ROW = 30;
constexpr QPointF DROP_BUTTON(185, 15);

class ComboBox : public CStageTest {
protected:
    void addItems(int count)
    {
        // Data starts at 10 because an item whose data is 0 is refused, and so that a value cannot
        // pass for an index.
        for (int i = 0; i < count; ++i)
            combo->addItem({QString("item %1").arg(i), i + 10});
    }

    /// The middle of one of the three places in the open list.
    static QPointF place(int index) { return {100, ROW + 3 + (index + 0.5) * ROW}; }

    /// The item that shows in the first of them.
    int firstShown() const { return qRound((place(0).y() - centreOf(findAll<CTextNode>(*combo)[1]).y()) / ROW); }

    CSimpleComboBox* combo = root.add<CSimpleComboBox>(200, ROW);
    CReports reports{combo};
};

TEST_F(ComboBox, IsGreyAndDeafUntilItsFirstSoundItemBecomesTheChoice)
{
    for (const CSimpleComboBoxItem& unsound :
         {CSimpleComboBoxItem{"", 1}, {"zero", 0}, {"false", false}, {"empty", ""}, {"missing", {}}})
        combo->addItem(unsound);
    user.click({50, 15});
    user.key(Qt::Key_Down);
    EXPECT_EQ(user.colourAt({50, 15}), QColor(0xC0C0C0));
    EXPECT_EQ(combo->data(), QString());
    EXPECT_FALSE(combo->getItem(0));

    addItems(2);
    // The text "0" counts as data, unlike the number 0 above.
    combo->addItem({"text", "0"});
    EXPECT_EQ(combo->length(), 3);
    EXPECT_EQ(combo->data(), 10);
    EXPECT_THAT(shownTexts(root), ElementsAre("item 0"));
    EXPECT_THAT(reports.take(), IsEmpty());
}

TEST_F(ComboBox, OneClickHighlightsARowAndASecondChoosesIt)
{
    addItems(5);
    // The button joins the root after the combo box and sits where the third row opens, so both
    // clicks must reach the list rather than the button.
    auto* covered = root.add<CSimpleButton>("RImageButtonOk");
    covered->setPos(place(2));

    user.click(DROP_BUTTON);
    user.click(place(2));
    EXPECT_EQ(user.colourAt(place(2)), QColor(0xC0C0F0));
    EXPECT_EQ(combo->data(), 10);
    EXPECT_THAT(reports.take(), ElementsAre(2));

    user.click(place(2));
    EXPECT_EQ(combo->data(), 12);
    EXPECT_THAT(reports.take(), ElementsAre(1, 3));
}

TEST_F(ComboBox, ClosesOnAClickOutsideOnItsButtonAndOnANewSize)
{
    addItems(5);
    root.add<CSimpleButton>("RImageButtonOk")->setPos(400, 300);
    // The new width comes last because DROP_BUTTON only fits a box 200 wide.
    const std::function<void()> closers[] = {[&] {
                                                 user.click({100, 130});
                                             },
                                             [&] {
                                                 user.click({400, 300});
                                             },
                                             [&] { user.click(DROP_BUTTON); }, [&] { combo->setWidth(300); }};
    for (const auto& close : closers) {
        user.click(DROP_BUTTON);
        user.wheel(place(0), -1);
        // A click on the field itself must leave the list open.
        user.click({50, 15});
        EXPECT_TRUE(combo->dropdown());
        close();
        EXPECT_THAT(reports.take(), ElementsAre(2, 3));
    }
    EXPECT_EQ(firstShown(), 0);
}

TEST_F(ComboBox, KeysOpenMoveScrollAndChoose)
{
    addItems(5);
    combo->setFocus();
    // Each step is a key, the row highlighted after it and the first row in sight. The first Down
    // both opens the list and moves the highlight. With three rows in sight, moving to row 3
    // scrolls to 1 and row 4 to 2; both ends stop without wrapping. After Return has closed the
    // list, Up neither opens it nor moves.
    const std::tuple<Qt::Key, int, int> steps[] = {
        {Qt::Key_Down, 1, 0}, {Qt::Key_Down, 2, 0},   {Qt::Key_Down, 3, 1}, {Qt::Key_Down, 4, 2}, {Qt::Key_Down, 4, 2},
        {Qt::Key_Up, 3, 2},   {Qt::Key_Up, 2, 2},     {Qt::Key_Up, 1, 1},   {Qt::Key_Up, 0, 0},   {Qt::Key_Up, 0, 0},
        {Qt::Key_Down, 1, 0}, {Qt::Key_Return, 1, 0}, {Qt::Key_Up, 1, 0}};
    for (const auto& [key, highlighted, first] : steps) {
        user.key(key);
        EXPECT_EQ(std::pair(combo->index(), firstShown()), std::pair(highlighted, first));
    }
    EXPECT_EQ(combo->data(), 11);
    EXPECT_THAT(reports.take(), ElementsAre(2, 1, 3));

    // Starting with no highlighted row, Up and Return close the list without reporting a new
    // choice.
    combo->setIndex(-1);
    combo->setDropdown(true);
    user.key(Qt::Key_Up);
    user.key(Qt::Key_Return);
    EXPECT_THAT(reports.take(), ElementsAre(2, 3));
}

TEST_F(ComboBox, TheWheelScrollsARowAtATimeWithinTheList)
{
    addItems(5);
    user.click(DROP_BUTTON);
    // Three notches in one turn still move one row, and 5 items in 3 places stop the scrolling at
    // row 2.
    for (const auto& [notches, first] : {std::pair(1, 0), {-3, 1}, {-1, 2}, {-1, 2}, {1, 1}}) {
        user.wheel(place(1), notches);
        EXPECT_EQ(firstShown(), first);
    }
    EXPECT_EQ(combo->index(), 0);
    // With row 1 at the top, the second place holds item 2.
    user.click(place(1));
    EXPECT_EQ(combo->index(), 2);
}

TEST_F(ComboBox, SelectItemBringsItsIndexIntoRange)
{
    addItems(4);
    combo->selectItem(10);
    // An index above the range becomes the last item, but one below it only clears the highlight:
    // the choice stays 13 and nothing more is reported.
    combo->selectItem(-7);
    EXPECT_EQ(combo->data(), 13);
    EXPECT_EQ(combo->index(), -1);
    EXPECT_THAT(reports.take(), ElementsAre(1));
}

TEST_F(ComboBox, MayBeDestroyedInsideItsReport)
{
    addItems(2);
    user.click(DROP_BUTTON);
    QObject::connect(combo, &CComponent::changed, [&] { delete combo; });
    // Item 0 is already highlighted, so one click chooses it. The recorder connected first and
    // notes the 1 before the box is deleted; no closing report may follow.
    user.click(place(0));
    user.key(Qt::Key_Down);
    EXPECT_THAT(reports.take(), ElementsAre(2, 1));
}

} // namespace
} // namespace vesk
