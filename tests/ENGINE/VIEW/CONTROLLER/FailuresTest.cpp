/*
 * Checks how the client takes the server's error and unavailable notices: which requests it sends,
 * which message it shows, and whether the screen can be used again. Requests listed in the
 * server's lost get no reply, so a test decides itself when and how each one fails. The helpers
 * empty the list of recorded requests before they act, so what they return was caused by that step
 * alone.
 */
#include "support/app/CAppTest.h"

namespace vesk {
namespace {

using enum CServerMessage::ID;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int SERVER_ERROR = CClientMessage::MSG_SERVER_ERROR;
constexpr int UNAVAILABLE = CClientMessage::MSG_SERVER_UNAVAILABLE;
constexpr auto ERROR_MESSAGE = "RImageMessageServerError";
constexpr auto UNAVAILABLE_MESSAGE = "RImageMessageServerUnavailable";

class Failures : public CSignedInTest {
protected:
    /// The requests with which the client answers a notice.
    std::vector<int> notify(int notice)
    {
        app.server().takeIDs();
        app.server().postMessage({notice});
        return app.server().takeIDs();
    }

    std::vector<int> requestsWithin(CClock::Duration time)
    {
        app.server().takeIDs();
        world.run(time);
        return app.server().takeIDs();
    }

    // Ignored means that not even a clean-up is sent.
    void expectIgnored(int notice)
    {
        EXPECT_THAT(notify(notice), IsEmpty()) << app.screenName();
        EXPECT_EQ(app.error(), "") << app.screenName();
    }

    void expectUsableAfterOk(const QString& message)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(app.error(), message);
        app.press("RImageButtonOk");
        EXPECT_TRUE(app.screen().enabled());
        EXPECT_FALSE(app.overlays().preloader->visible());
    }

    /// The message holds the poll until OK, and does not come back for five seconds.
    void expectHeldUntilOk(int poll)
    {
        // With its replies lost, the poll is answered only by the notices posted here.
        app.server().lost = {poll};
        EXPECT_THAT(notify(UNAVAILABLE), ElementsAre(MSG_CLEANUP));
        // A notice of the other kind must neither replace the message nor release the poll.
        notify(SERVER_ERROR);
        EXPECT_THAT(requestsWithin(3s), IsEmpty());
        expectUsableAfterOk(UNAVAILABLE_MESSAGE);
        // Each second the poll goes out again and is met with a notice. The check comes before the
        // notice, so the first four stay silent, and the fifth, five seconds after OK, brings the
        // message back.
        for (int second = 1; second <= 5; ++second) {
            EXPECT_EQ(app.error(), "") << second;
            EXPECT_THAT(requestsWithin(1s), Contains(poll)) << second;
            notify(UNAVAILABLE);
        }
        EXPECT_EQ(app.error(), UNAVAILABLE_MESSAGE);
    }
};

TEST_F(Failures, BeforeTheSignInTheyAreShownOnceTheUserHasTriedToGoOn)
{
    app.start();
    expectIgnored(SERVER_ERROR);
    expectIgnored(UNAVAILABLE);

    app.server().lost = {MSG_CHECK_AUTH};
    for (const auto& [notice, message] : {std::pair{SERVER_ERROR, ERROR_MESSAGE}, {UNAVAILABLE, UNAVAILABLE_MESSAGE}}) {
        app.click("RImageButtonMainMenu");
        // The click makes the user wait for the sign-in, so now the same notices are answered and
        // shown.
        EXPECT_THAT(notify(notice), ElementsAre(MSG_CLEANUP));
        expectUsableAfterOk(message);
    }

    // Choosing another screen ends that attempt, and the notices are ignored again.
    app.choose(ID_MENUITEM_NETWORK);
    expectIgnored(SERVER_ERROR);
    expectIgnored(UNAVAILABLE);
}

TEST_F(Failures, OnTheMenusTheyAreIgnored)
{
    expectIgnored(SERVER_ERROR);
    expectIgnored(UNAVAILABLE);
    app.openJoinScreen();
    // Without a game on offer the join screen sends the clean-up but shows nothing.
    EXPECT_THAT(notify(UNAVAILABLE), ElementsAre(MSG_CLEANUP));
    EXPECT_EQ(app.error(), "");
}

TEST_F(Failures, TheUnavailableMessageHoldsTheRecruitPoll)
{
    app.createGame();
    expectHeldUntilOk(MSG_LIST_OWNER_INVITING_GAMES);
}

TEST_F(Failures, TheUnavailableMessageHoldsTheJoinPollWhileAGameIsOnOffer)
{
    CGameModel offer;
    offer.setGameID(5);
    // The join poll is held only while such a game is listed.
    offer.setGameStatus(CGameModel::STATUS_INVITING);
    app.openJoinScreen();
    app.server().reply(CClientMessage::MSG_LIST_AVAILABLE_GAMES, offer.serializeToJSON());
    expectHeldUntilOk(MSG_LIST_AVAILABLE_GAMES);
}

TEST_F(Failures, TheUnavailableMessageHoldsTheGamePoll)
{
    app.startGame();
    world.run(30s);
    expectHeldUntilOk(MSG_GAME_SNAPSHOT);
}

TEST_F(Failures, AHoldEndsWithOkEvenIfAnotherMessageHasTakenItsPlace)
{
    app.createGame();
    notify(UNAVAILABLE);
    // The broken JSON puts another message in the place of the first. The OK below closes that
    // one, and must still release the poll.
    app.server().postMessage({CClientMessage::MSG_AUTH_RESPONSE, CTypeMessage::MSG_TYPE_JSON, "{"});
    app.press("RImageButtonOk");
    EXPECT_THAT(requestsWithin(1s), ElementsAre(MSG_LIST_OWNER_INVITING_GAMES));
}

TEST_F(Failures, ANoticeACleanUpAndALeaveEachFreeAPollWhoseRequestWasLost)
{
    // The first second lets a poll go out and get lost, and the next three show that no other
    // follows while it is open. Only the step may free it. The poll sent after the step is lost as
    // well, so the next step starts from the same state.
    const auto expectFreedBy = [&](const std::function<void()>& step) {
        world.run(1s);
        EXPECT_THAT(requestsWithin(3s), testing::Not(Contains(MSG_CHAT_MESSAGES)));
        step();
        world.run(1s);
        EXPECT_THAT(app.server().takeIDs(), Contains(MSG_CHAT_MESSAGES));
    };
    app.server().lost = {MSG_CHAT_MESSAGES};
    app.choose(ID_MENUITEM_CHAT);
    expectFreedBy([&] { notify(SERVER_ERROR); });
    expectFreedBy([&] { notify(UNAVAILABLE); });
    app.openJoinScreen();
    expectFreedBy([&] { app.press("RImageButtonMainMenuB"); });
    expectFreedBy([&] { app.choose(ID_MENUITEM_HOME); });
}

TEST_F(Failures, AFailedCreateRequestGivesTheScreenBack)
{
    // An empty reply and an error notice give the same message; only the unavailable notice has
    // its own.
    const std::pair<std::function<void()>, QString> failures[] = {
        {[&] { app.server().reply(CClientMessage::MSG_CREATED_GAME, nullptr); }, ERROR_MESSAGE},
        {[&] { notify(SERVER_ERROR); }, ERROR_MESSAGE},
        {[&] { notify(UNAVAILABLE); }, UNAVAILABLE_MESSAGE},
    };
    // Set before the request is made, so that the screen stays locked until the test lets it fail.
    app.server().lost = {MSG_CREATE_GAME};
    app.press("RImageButtonNewGame");
    app.press("RImageButtonCreateNewGame");
    for (const auto& [fail, message] : failures) {
        app.click("RImageButtonThrowUpVesk");
        EXPECT_TRUE(!app.screen().enabled() && app.overlays().preloader->visible());
        fail();
        expectUsableAfterOk(message);
        // Once the failure has been dealt with nothing is awaited any more, so a further notice
        // has no effect.
        expectIgnored(SERVER_ERROR);
    }
}

TEST_F(Failures, ANoticeInThePlaceOfTheStartReplyCountsAsItsFailure)
{
    app.createGame();
    app.acceptCandidates(1);
    app.server().lost = {MSG_START_GAME};
    for (const int notice : {SERVER_ERROR, UNAVAILABLE}) {
        app.click("RImageButtonGameA");
        notify(notice);
        // Even the unavailable notice shows the general error here, because it is taken for the
        // reply to the start request.
        expectUsableAfterOk(ERROR_MESSAGE);
    }
}

TEST_F(Failures, FailedCostsAreShownOnlyWhenTheUserHasAskedAgain)
{
    app.choose(ID_MENUITEM_HOME);
    app.server().lost = {MSG_SET_SERVER, MSG_COST_GAMES, MSG_CHECK_AUTH};
    app.chooseNetwork(CGameNetworkDef::NETWORK_CLIENT, "elsewhere");
    // The client asked for these costs by itself when the network was chosen, so their failure
    // stays silent.
    app.server().reply(CClientMessage::MSG_COST_GAMES, nullptr);
    EXPECT_EQ(app.error(), "");

    app.server().takeIDs();
    app.click("RImageButtonMainMenu");
    // The click asks for the costs again, ahead of the sign-in, and from then on their failure
    // concerns the user.
    EXPECT_THAT(app.server().takeIDs(), ElementsAre(MSG_COST_GAMES, MSG_CHECK_AUTH));
    app.server().reply(CClientMessage::MSG_COST_GAMES, nullptr);
    EXPECT_EQ(app.error(), ERROR_MESSAGE);
}

} // namespace
} // namespace vesk
