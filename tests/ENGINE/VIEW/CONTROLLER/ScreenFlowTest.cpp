/*
 * Checks how one screen gives way to the next, first on a bare CScreenFlow stepped frame by frame
 * and then through the menus of the whole app. The ScreenFlow fixture uses three plain screens, of
 * which the last counts as a detour, so requests can be placed at an exact frame of a fade.
 * Navigation starts with a signed-in user and checks what the top menu offers, where OK leads back
 * to, and that the rating is polled only while shown.
 */
#include "ENGINE/VIEW/CONTROLLER/CScreenFlow.h"
#include "support/app/CAppTest.h"
#include "support/scene/CReports.h"

namespace vesk {
namespace {

using testing::ElementsAre;

class ScreenFlow : public testing::Test {
protected:
    using enum CGameEngineEvent::ID;

    // Brings the first screen in before each test. No screen has to fade out yet, so 27 frames are
    // enough: the 52 of a full change less the 25 of the fade-out.
    ScreenFlow()
    {
        errorBox.hide();
        flow.doChangeGameScreen(&screens[0]);
        step(27);
    }

    void step(int frames)
    {
        while (frames-- > 0)
            flow.animateFadeChangeGameScreens();
    }

    std::array<CGameScreenObject, 3> screens;
    CNode errorBox;
    /// The last screen leads back to wherever the user came from.
    CScreenFlow flow{errorBox, [this](const CGameScreenObject* screen) { return screen == &screens[2]; }};
};

TEST_F(ScreenFlow, FadesOutSwapsAndFadesInOverFiftyTwoFrames)
{
    CReports first(&screens[0]);
    CReports second(&screens[1]);
    flow.doChangeGameScreen(&screens[1]);
    EXPECT_FALSE(screens[0].enabled());
    // The 52 frames split into 25 to fade out, 1 to swap the screens, 25 to fade in and 1 to
    // enable the new screen. At frame 51 it is already opaque but still takes no input.
    step(25);
    EXPECT_EQ(screens[0].opacity(), 0);
    EXPECT_FALSE(screens[1].visible());
    step(1);
    EXPECT_THAT(first.take(), ElementsAre(EVENT_GAME_SCREEN_SLEEP));
    step(25);
    EXPECT_EQ(screens[1].opacity(), 1);
    EXPECT_FALSE(screens[1].enabled());
    step(1);
    EXPECT_THAT(second.take(), ElementsAre(EVENT_GAME_SCREEN_READY));
    EXPECT_TRUE(screens[1].enabled());
}

TEST_F(ScreenFlow, WheneverASecondRequestComesItsScreenEndsUpWholeAndEnabled)
{
    for (CGameScreenObject& wanted : screens) {
        // The delays run from a request in the same frame to one made a frame after the 52 of the
        // change are over, so each stage of the fade is interrupted once for each of the three
        // screens.
        for (int delay = 0; delay <= 53; ++delay) {
            flow.doChangeGameScreen(&screens[0]);
            step(52);
            flow.doChangeGameScreen(&screens[1]);
            step(delay);
            flow.doChangeGameScreen(&wanted);
            // Time for two whole changes, in case the first has to finish before the wanted screen
            // can come in.
            step(2 * 52);
            ASSERT_TRUE(flow.shows(&wanted) && wanted.enabled() && wanted.opacity() == 1) << delay;
            ASSERT_EQ(std::ranges::count_if(screens, &CNode::visible), 1) << delay;
        }
    }
}

TEST_F(ScreenFlow, AScreenGivenUpBeforeItCameInIsWhereTheNextComesFromUnlessItIsADetour)
{
    // Screen 1 given up for screen 2 still counts as the one before it. Screen 2 is the detour, so
    // when it is given up for screen 1, the way back leads to screen 0.
    for (const auto& [givenUp, wanted, from] : {std::tuple{1, 2, 1}, {2, 1, 0}}) {
        flow.doChangeGameScreen(&screens[0]);
        step(2 * 52);
        CReports reports(&screens[givenUp]);
        flow.doChangeGameScreen(&screens[givenUp]);
        step(10);
        flow.doChangeGameScreen(&screens[wanted]);
        step(52);
        // After 10 frames the first screen is still fading out, so the one given up never came in:
        // it is told to sleep without ever having been told it was ready.
        EXPECT_THAT(reports.take(), ElementsAre(EVENT_GAME_SCREEN_SLEEP)) << givenUp;
        EXPECT_EQ(flow.previous(), &screens[from]) << givenUp;
    }
}

TEST_F(ScreenFlow, ARequestUnderTheErrorBoxIsDropped)
{
    errorBox.show();
    flow.doChangeGameScreen(&screens[1]);
    // The box is hidden before any frame is stepped, so a request that had merely been put off
    // would now be carried out and fail the test.
    errorBox.hide();
    step(52);
    EXPECT_TRUE(flow.shows(&screens[0]) && screens[0].enabled());
}

class Navigation : public CSignedInTest {
protected:
    std::vector<int> enabledItems() const
    {
        std::vector<int> items;
        for (const CSimpleButton* item : findAll<CSimpleButton>(*app.overlays().topMenu)) {
            if (item->enabled())
                items.push_back(item->id);
        }
        return items;
    }

    QString pressOk()
    {
        app.press("RImageButtonOk");
        return app.screenName();
    }
};

TEST_F(Navigation, TheTopMenuOffersWhatSuitsTheScreen)
{
    EXPECT_THAT(enabledItems(), ElementsAre(ID_MENUITEM_HOME, ID_MENUITEM_PREFERENCE, ID_MENUITEM_PROFILE,
                                            ID_MENUITEM_CHAT, ID_MENUITEM_EXIT));
    app.start();
    EXPECT_THAT(enabledItems(),
                ElementsAre(ID_MENUITEM_HOME, ID_MENUITEM_NETWORK, ID_MENUITEM_PREFERENCE, ID_MENUITEM_EXIT));
}

TEST_F(Navigation, OkLeadsBackTheWayTheUserCame)
{
    app.choose(ID_MENUITEM_PROFILE);
    app.press("RImageButtonInfo");
    app.choose(ID_MENUITEM_PREFERENCE);
    EXPECT_EQ(pressOk(), "GAME_SCREEN_INFO");
    EXPECT_EQ(pressOk(), "GAME_SCREEN_PROFILE");

    app.choose(ID_MENUITEM_PREFERENCE);
    app.choose(ID_MENUITEM_HOME);
    app.choose(ID_MENUITEM_NETWORK);
    app.choose(ID_MENUITEM_PREFERENCE);
    EXPECT_EQ(pressOk(), "GAME_SCREEN_NETWORK");
    // The preferences were left by way of Home earlier on, so the way back from the network screen
    // ends at the welcome screen and doesn't return to them.
    EXPECT_EQ(pressOk(), "GAME_SCREEN_WELCOME");
}

TEST_F(Navigation, AScreenCalledBackFromItsFadeOutStillKnowsItsWayBack)
{
    app.choose(ID_MENUITEM_PREFERENCE);
    // A click leaves the preferences fading out, and choosing them again calls them back. Their
    // way back must still be the main menu, not the preferences themselves.
    app.click("RImageButtonOk");
    app.choose(ID_MENUITEM_PREFERENCE);
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_PREFERENCE");
    EXPECT_EQ(pressOk(), "GAME_SCREEN_MAIN_MENU");
}

TEST_F(Navigation, TheRatingIsPolledOnlyWhileItIsShown)
{
    app.press("RImageButtonRating");
    world.run(5s);
    app.server().reply(CClientMessage::MSG_LIST_RATINGS, CGameUserEntity(app.client().auth.data()).serialize());
    app.server().reply(CClientMessage::MSG_LIST_RATINGS, nullptr);
    app.press("RImageButtonStatisticC");
    // Ten seconds on the next screen would add further requests if the poll went on, and the match
    // below allows only two in all.
    world.run(10s);
    EXPECT_THAT(app.server().takeIDs(), ElementsAre(CServerMessage::MSG_RATING_LIST, CServerMessage::MSG_RATING_LIST));
    EXPECT_EQ(pressOk(), "GAME_SCREEN_RATING");
}

} // namespace
} // namespace vesk
