#include "JOURNEYS/Journeys.h"

namespace vesk {
namespace {

using enum CServerMessage::ID;
using testing::Contains;
using testing::Not;

/// A user who picks an item of the top menu while a screen fades in, or before it has come in at all.
class Fades : public CSignedInTest {
protected:
    /// Presses `button` under the top menu, and picks `item` while the screen that the button asks for is coming.
    void pressThenChoose(const QString& button, CGameDef::ID item)
    {
        app.openTopMenu();
        app.click(button);
        ASSERT_TRUE(app.client().flow.changing()) << button.toStdString() << " asks for no other screen";
        app.user().click(app.overlays().topMenu->getMenuItem(item));
        world.run(CClock::FRAME);
        app.settle();
    }

    long ratingRequests() { return std::ranges::count(app.server().takeIDs(), MSG_RATING_LIST); }

    /// Plays a game against an NPC, up to the dialog that ends it.
    void playAGame()
    {
        app.startGame();
        playUntil(world, {&app}, [&] { return CSimulatedPlayer(app).finished(); });
    }
};

TEST_F(Fades, ARatingLeftBeforeItCameInIsNotPolledAndItsRefusalsDoNotFollowTheUserHome)
{
    ASSERT_NO_FATAL_FAILURE(pressThenChoose("RImageButtonRating", ID_MENUITEM_PROFILE));
    ASSERT_EQ(app.screenName(), "GAME_SCREEN_PROFILE");
    world.run(12s);
    EXPECT_EQ(ratingRequests(), 1);

    // The server refuses to rate a user that it no longer knows, and a refusal asks for the sign-in.
    app.press("RImageButtonProfileDelete");
    app.press("RImageButtonYes");
    app.choose(ID_MENUITEM_HOME);
    world.run(12s);
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_WELCOME");
}

TEST_F(Fades, TheRatingThatAGameLeadsToStopsAskingWhenTheUserGoesHomeBeforeItComesIn)
{
    playAGame();
    app.server().takeIDs();
    ASSERT_NO_FATAL_FAILURE(pressThenChoose("RImageButtonOk", ID_MENUITEM_HOME));
    ASSERT_EQ(app.screenName(), "GAME_SCREEN_WELCOME");
    world.run(12s);
    EXPECT_EQ(ratingRequests(), 1);
}

TEST_F(Fades, HomeAsksNothingMoreOfTheGameLeftWhileTheWelcomeScreenComes)
{
    app.createGame();
    app.acceptCandidates(1);
    app.click("RImageButtonGameA");
    const CClock::Duration polled = world.clock.elapsed();
    app.waitFor(app.screens().game);

    // The host's answer is late: the poll waits for it and asks nothing more.
    app.server().lost = {MSG_GAME_SNAPSHOT};
    world.run(2s);
    app.openTopMenu();
    // Home half way between two ticks, so that the next one falls in the fade.
    while ((world.clock.elapsed() - polled) % 1s < 500ms)
        world.run(CClock::FRAME);
    app.server().takeIDs();
    app.user().click(app.overlays().topMenu->getMenuItem(ID_MENUITEM_HOME));
    app.waitFor(app.screens().welcome);
    const std::vector<int> requests = app.server().takeIDs();
    EXPECT_THAT(requests, Not(Contains(MSG_GAME_SNAPSHOT)));
    EXPECT_THAT(requests, Contains(MSG_LEAVE_GAME));
}

TEST_F(Fades, PreferencesOpenedWhileAGameComesInLeadBackToTheGame)
{
    app.createGame();
    app.acceptCandidates(1);
    ASSERT_NO_FATAL_FAILURE(pressThenChoose("RImageButtonGameA", ID_MENUITEM_PREFERENCE));
    ASSERT_EQ(app.screenName(), "GAME_SCREEN_PREFERENCE");
    app.press("RImageButtonOk");
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_GAME");
    playUntil(world, {&app}, [&] { return CSimulatedPlayer(app).finished(); });
}

} // namespace
} // namespace vesk
