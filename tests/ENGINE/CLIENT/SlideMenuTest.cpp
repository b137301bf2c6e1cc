/*
 * Moves the pointer and counts frames to check when the menu slides in, waits, leaves and reports
 * clicks. It travels 5 units a frame from 70 units off its shown place, so 14 frames bring it in
 * fully. The frame counts in the tests follow from this.
 */
#include "ENGINE/CLIENT/CGameSlideMenu.h"
#include "support/scene/CReports.h"
#include "support/scene/CStageTest.h"

namespace vesk {
namespace {

class SlideMenu : public CStageTest {
protected:
    CGameSlideMenu* build(CGameSlideMenu::Position position = CGameSlideMenu::POSITION_TOP)
    {
        auto* menu = root.add<CGameSlideMenu>(position);
        menu->addMenuItem(6, "RImageMenuItemHome");
        menu->addMenuItem(1, "RImageMenuItemExit");
        return menu;
    }
};

TEST_F(SlideMenu, SlidesInWaitsAndSlidesOutUnlessThePointerCallsItBack)
{
    const auto* menu = build();
    // These points lie just past the hot area, one to the right and one below; (119, 59) is its
    // last point inside.
    for (const QPointF outside : {QPointF(120, 10), QPointF(10, 60)})
        user.move(outside);
    clock.advanceFrames(5);
    EXPECT_FALSE(menu->visible());

    user.move({119, 59});
    // After 13 frames y is -70 + 65 = -5, and one more gives 0. It then rests for 98 frames, and
    // three frames of leaving give -15.
    for (const auto& [frames, y] : {std::pair{13, -5}, {1, 0}, {98, 0}, {3, -15}}) {
        clock.advanceFrames(frames);
        EXPECT_EQ(menu->y(), y);
    }
    user.move({10, 10});
    clock.advanceFrames(3);
    EXPECT_EQ(menu->y(), 0);
    clock.advanceFrames(98 + 12);
    EXPECT_FALSE(menu->visible());
}

TEST_F(SlideMenu, ReportsEnabledItemsOnlyWhileFullyShownAndLeavesWhenTold)
{
    auto* menu = build();
    CReports reports(menu);
    QObject::connect(menu, &CComponent::changed, menu, &CGameSlideMenu::doHide);
    menu->getMenuItem(6)->setEnabled(false);

    user.move({90, 20});
    // One frame short of fully shown, so the click that follows must be ignored.
    clock.advanceFrames(13);
    user.click({90, 20});
    clock.advanceFrames(1);
    // The menu is in place now, but this is the disabled item 6.
    user.click({30, 30});
    EXPECT_THAT(reports.take(), testing::IsEmpty());

    user.click({90, 30});
    EXPECT_THAT(reports.take(), testing::ElementsAre(1));
    // Moving within the menu doesn't call it back after doHide(), unlike when it leaves by itself.
    user.move({91, 31});
    clock.advanceFrames(14);
    EXPECT_FALSE(menu->visible());
}

TEST_F(SlideMenu, DocksAtEveryEdge)
{
    const std::tuple<CGameSlideMenu::Position, QPointF, QPointF> cases[] = {
        {CGameSlideMenu::POSITION_RIGHT, {610, 0}, {570, 90}},
        {CGameSlideMenu::POSITION_BOTTOM, {0, 460}, {90, 420}},
        {CGameSlideMenu::POSITION_LEFT, {-70, 0}, {30, 90}},
    };
    for (const auto& [position, hiddenPlace, secondItem] : cases) {
        // Menus of earlier rounds stay on the stage, docked at other edges.
        const auto* menu = build(position);
        EXPECT_EQ(menu->pos(), hiddenPlace);
        user.move(secondItem);
        clock.advanceFrames(14);
        EXPECT_EQ(centreOf(menu->getMenuItem(1)), secondItem);
    }
}

} // namespace
} // namespace vesk
