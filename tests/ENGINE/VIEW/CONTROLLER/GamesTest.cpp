/*
 * Drives whole client apps through their buttons, menus and dialogs, and checks the requests they
 * send, the screen they end on and whether the spinner is left showing. Time passes in steps
 * through world.run, so a test can stop in the middle of a fade, a shuffle or the delay before
 * quitting. takeIDs hands over the requests gathered since it was last called, so where a test
 * drains them decides which ones its next expectation sees. LateReplies builds on the Games
 * fixture and holds back chosen replies, so that the user can act between a request and its
 * answer.
 */
#include "LIB/WIDGETS/CSimpleRadioButton.h"
#include "support/app/CAppTest.h"
#include "support/table/Snapshots.h"

#include <ranges>

namespace vesk {
namespace {

using enum CServerMessage::ID;
using testing::ElementsAre;
using testing::IsEmpty;

class Games : public CSignedInTest {
protected:
    // The speaker's chat has to be open already: the line is typed into the edit found in the chat
    // overlay, and Return sends it.
    static void say(CTestApp& speaker, const QString& line)
    {
        speaker.user().fill(find<CMirroredEdit>(*speaker.overlays().chat), line);
        speaker.user().key(Qt::Key_Return);
    }

    void expectSavedGameAfterRestart()
    {
        // Read before the restart, because the client holds what the continued game brings
        // afterwards and the comparison would then be of the ID with itself.
        const int gameID = app.client().game.gameID();
        app.start();
        app.press("RImageButtonMainMenu");
        app.press("RImageButtonContinue");
        app.press("RImageButtonGameA");
        EXPECT_EQ(app.screenName(), "GAME_SCREEN_GAME");
        EXPECT_EQ(app.client().game.gameID(), gameID);
    }
};

TEST_F(Games, EveryMoveFollowsATriggerResetAndOnlyThoseOfNpcsShowNoSpinner)
{
    // Each row gives the event raised on the game screen, the request it must become, a member
    // that request must carry, and whether the spinner shows. Event and request don't always share
    // a name: EVENT_BEATOFF is sent as MSG_ATTACK and EVENT_TAKE_CARDS as MSG_STRIKEOFF.
    const std::tuple<int, int, const char*, bool> moves[] = {
        {EVENT_BEATOFF, MSG_ATTACK, "card", true},
        {EVENT_TAKE_CARDS, MSG_STRIKEOFF, "card", true},
        {EVENT_REQUEST_DEAL, MSG_REQUEST_DEAL, "ownerID", true},
        {EVENT_REQUEST_CARD, MSG_REQUEST_CARD, "ownerID", true},
        {EVENT_ATTACK, MSG_ATTACK, "card", true},
        {EVENT_REQUEST_NPC_ATTACK, MSG_REQUEST_NPC_ATTACK, "ownerID", false},
        {EVENT_REQUEST_NPC_DEFEND, MSG_REQUEST_NPC_DEFEND, "ownerID", false},
        {EVENT_STRIKEOFF, MSG_STRIKEOFF, "card", true},
        {EVENT_SHIFTUP, MSG_SHIFTUP, "card", true},
    };
    app.startGame(CGameModel::GAME_SHIFTUP);
    EXPECT_EQ(app.stage().windowTitle(), "The card game «Vesk»  - shifted up a call.");
    for (const auto& [eventID, request, member, spinner] : moves) {
        // A snapshot without a result is answered before each move and the requests are drained,
        // so the exact match below sees only what this row's event sends.
        app.server().reply(CClientMessage::MSG_GAME_SNAPSHOT, nullptr);
        app.server().takeIDs();
        app.screens().game->setEventID(eventID);
        EXPECT_THAT(app.server().takeIDs(), ElementsAre(MSG_TRIGGER_RESET, request));
        // Only the presence of the member is checked here, not its value; the row's event is
        // printed on failure because the loop gives no other hint of it.
        EXPECT_TRUE(app.server().last(request).findInteger(member)) << eventID;
        EXPECT_EQ(app.overlays().preloader->visible(), spinner) << eventID;
    }
}

TEST_F(Games, AGameInWhichTheUserOnlyTakesAndPassesEndsInTheRating)
{
    app.startGame();
    // The game is played one second at a time. Taking comes first, then passing, and a card is
    // dragged to the table only when neither button shows and the user is the attacker. The limit
    // of 1000 turns keeps a game that never ends from hanging the test; the press of OK after the
    // loop needs the button to be there.
    for (int turn = 0; turn < 1000 && !app.shows("RImageButtonOk"); ++turn) {
        world.run(1s);
        if (app.shows("RImageButtonTakeCards"))
            app.click("RImageButtonTakeCards");
        else if (app.shows("RImageButtonBeatOff"))
            app.click("RImageButtonBeatOff");
        else if (app.client().game.gameAttackerID() == app.client().userID())
            app.user().drag({300, 360}, {300, 220});
    }
    app.server().takeIDs();
    app.press("RImageButtonOk");
    world.run(2s);
    EXPECT_THAT(app.server().takeIDs(), ElementsAre(MSG_CHECK_AUTH, MSG_RATING_LIST));
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_RATING");
    EXPECT_EQ(app.client().auth.data().stats.at(0).gamesEnded, 1);
}

TEST_F(Games, HomeGivesUpTheGameOfEachScreenAndStopsItsPoll)
{
    // Each row holds the way into a screen, the request that choosing Home sends first, and the
    // one sent after MSG_CLEANUP. For a running game they differ: MSG_LEAVE_ALL_GAMES comes first
    // and MSG_LEAVE_GAME later, while a game still being created is removed both times.
    const std::tuple<std::function<void()>, int, int> cases[] = {
        {[&] { app.createGame(); }, MSG_REMOVE_GAME, MSG_REMOVE_GAME},
        {[&] { app.openJoinScreen(); }, MSG_LEAVE_ALL_GAMES, MSG_LEAVE_ALL_GAMES},
        {[&] { app.startGame(); }, MSG_LEAVE_ALL_GAMES, MSG_LEAVE_GAME},
    };
    for (const auto& [enter, atOnce, whenHome] : cases) {
        enter();
        app.server().takeIDs();
        app.choose(ID_MENUITEM_HOME);
        world.run(3s);
        auto requests = app.server().takeIDs();
        // Polls may still go out before the screen has gone, and their number depends on timing,
        // so they are dropped before the order of the rest is compared. The further second below
        // runs without this filter and so shows that the polls have stopped.
        std::erase_if(requests, [](int id) {
            return id == MSG_LIST_OWNER_INVITING_GAMES || id == MSG_LIST_AVAILABLE_GAMES || id == MSG_GAME_SNAPSHOT;
        });
        EXPECT_THAT(requests, ElementsAre(atOnce, MSG_CLEANUP, whenHome, MSG_LIST_SAVING_GAMES));
        world.run(1s);
        EXPECT_THAT(app.server().takeIDs(), IsEmpty());
        app.press("RImageButtonMainMenu");
    }
    // The last row left a started game behind, and leaving it must not have destroyed it: it can
    // still be continued under the same ID.
    expectSavedGameAfterRestart();
}

TEST_F(Games, AGameThatFadesOutAsksForNothingMoreAndLeavesNoSpinner)
{
    app.startGame();
    // The deal is under way then, and a card lands during the fade-out.
    world.run(10s);
    // The test means something only if the cards are still being dealt, so a change in the timing
    // of the deal stops it here instead of letting it pass for nothing.
    ASSERT_EQ(app.client().game.gameStatus(), CGameModel::STATUS_DEALINGCARDS);
    app.server().takeIDs();
    app.choose(ID_MENUITEM_HOME);
    world.run(3s);
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_WELCOME");
    EXPECT_FALSE(app.overlays().preloader->visible());
    const std::vector<int> requests = app.server().takeIDs();
    // Every move in the table of the first test is preceded by MSG_TRIGGER_RESET, so its absence
    // stands for no move having been asked for, whichever it might have been.
    EXPECT_THAT(requests, testing::Not(testing::Contains(MSG_TRIGGER_RESET)));
    EXPECT_THAT(requests, testing::Contains(MSG_LEAVE_GAME));
}

TEST_F(Games, AShuffleThatOutlastsTheGameAsksForNoDealAndLeavesNoSpinner)
{
    app.startGame();
    // The owner's client waits a while before it asks for the deal.
    world.run(1s);
    ASSERT_EQ(app.client().game.gameStatus(), CGameModel::STATUS_SHUFFLING);
    app.choose(ID_MENUITEM_HOME);
    // Drained after Home has been chosen, unlike in the test before: the requests for leaving are
    // not of interest, and the 8 seconds that follow must add nothing at all.
    app.server().takeIDs();
    world.run(8s);
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_WELCOME");
    EXPECT_FALSE(app.overlays().preloader->visible());
    EXPECT_THAT(app.server().takeIDs(), IsEmpty());
}

TEST_F(Games, AGameThatIsEnteredAsksAtOnceForWhatItsFirstSnapshotNeeds)
{
    using enum CGamePlayer::Action;
    const std::pair<CGameSketch, int> cases[] = {
        {{.status = CGameModel::STATUS_ROUNDCOMPLETE, .seats = {{"6S"}, {"7S"}}}, MSG_REQUEST_DEAL},
        {{.seats = {{"6S", ACTION_DEFEND}, {"7S", ACTION_ATTACK}}}, MSG_REQUEST_NPC_ATTACK},
    };
    const int uid = app.client().userID();
    for (const auto& [sketch, request] : cases) {
        // The first seat is the user's, who owns the game.
        CGameModel game = sketch.model();
        game.setGameOwnerID(uid);
        game.players().front().setID(uid);
        // The sketch's first player has just been given the user's ID, so a defender recorded as 1
        // has to follow. In the second case the defender would otherwise name a player who is no
        // longer in the game.
        if (game.gameDefenderID() == 1)
            game.setGameDefenderID(uid);
        app.server().takeIDs();
        app.server().reply(CClientMessage::MSG_RESTORED_GAME, game.serializeToJSON());
        // No time is run between the reply and this check, so the request has to come from
        // entering the game and not from a later poll.
        EXPECT_THAT(app.server().takeIDs(), ElementsAre(MSG_TRIGGER_RESET, request));
        app.choose(ID_MENUITEM_HOME);
    }
}

TEST_F(Games, WhatTheTableAsksForWhileTheWelcomeScreenFadesInIsNotSentAndLeavesNoSpinner)
{
    app.startGame();
    world.run(1s);
    app.openTopMenu();
    // The item is clicked directly so that the test can stop in the middle of the change of
    // screens; the two assertions below make sure that the welcome screen is there but still
    // fading in.
    app.user().click(app.overlays().topMenu->getMenuItem(ID_MENUITEM_HOME));
    // The table has gone, and the welcome screen stops the game's poll once it is in.
    ASSERT_TRUE(world.runUntil([&] { return app.screenName() == "GAME_SCREEN_WELCOME"; }, 1s));
    ASSERT_TRUE(app.client().flow.changing());
    app.server().takeIDs();
    // In the running game of the first test these same events each send a request, so silence here
    // comes from the change of screens.
    for (const int eventID : {EVENT_REQUEST_DEAL, EVENT_REQUEST_CARD, EVENT_REQUEST_NPC_ATTACK})
        app.screens().game->setEventID(eventID);
    EXPECT_THAT(app.server().takeIDs(), IsEmpty());
    world.run(3s);
    EXPECT_THAT(app.server().takeIDs(), testing::Contains(MSG_LEAVE_GAME));
    EXPECT_TRUE(app.screen().enabled());
    EXPECT_FALSE(app.overlays().preloader->visible());
}

// The three requests that lead on to another screen, each reached from the main menu, with their replies kept back.
class LateReplies : public Games {
protected:
    // One request under test: its name for failure messages, the ID of the reply to hold back, the
    // steps from the main menu up to the click that sends it, and the screen its reply leads to.
    struct CAsk {
        const char* what;
        int reply;
        std::function<void()> send;
        const CGameScreenObject* next;
    };

    // The closures capture only this, so they stay usable after the function returns, for as long
    // as the fixture lives. Each sets held just before its last click, once the steps leading
    // there are done. The restore case first starts a game and goes home, as there must be a game
    // to continue.
    std::vector<CAsk> asks()
    {
        return {
            {"create", CClientMessage::MSG_CREATED_GAME,
             [&] {
                 app.press("RImageButtonNewGame");
                 app.press("RImageButtonCreateNewGame");
                 app.server().held = {CClientMessage::MSG_CREATED_GAME};
                 app.click("RImageButtonThrowUpVesk");
             },
             app.screens().recruit},
            {"start", CClientMessage::MSG_STARTED_GAME,
             [&] {
                 app.createGame();
                 app.acceptCandidates(1);
                 app.server().held = {CClientMessage::MSG_STARTED_GAME};
                 app.click("RImageButtonGameA");
             },
             app.screens().game},
            {"restore", CClientMessage::MSG_RESTORED_GAME,
             [&] {
                 app.startGame();
                 app.choose(ID_MENUITEM_HOME);
                 app.press("RImageButtonMainMenu");
                 app.press("RImageButtonContinue");
                 app.server().held = {CClientMessage::MSG_RESTORED_GAME};
                 app.click("RImageButtonGameA");
             },
             app.screens().game},
        };
    }

    /// The game that the reply kept back holds.
    CGameModel heldGame() const
    {
        CGameModel game;
        const auto& replies = app.server().heldReplies();
        if (replies.size() == 1)
            game.restoreFromJSON(
                CJsonObject::parse(replies.front().text()).value_or(CJsonObject()).findText("result").value_or(""));
        return game;
    }

    /// The game was removed or left, and nothing of it is asked for.
    void expectGivenUp(int reply, const CGameModel& game)
    {
        const std::vector<int> requests = app.server().takeIDs();
        EXPECT_THAT(requests, testing::Not(testing::Contains(MSG_LIST_OWNER_INVITING_GAMES)));
        EXPECT_THAT(requests, testing::Not(testing::Contains(MSG_GAME_SNAPSHOT)));
        const int giveUp = reply == CClientMessage::MSG_CREATED_GAME ? MSG_REMOVE_GAME : MSG_LEAVE_GAME;
        // An assertion in a helper returns from the helper alone; here it keeps the next line from
        // looking up a request that was never sent.
        ASSERT_THAT(requests, testing::Contains(giveUp));
        EXPECT_EQ(app.server().last(giveUp).integer("gameID"), game.gameID());
    }

    void backToMainMenu()
    {
        app.choose(ID_MENUITEM_HOME);
        app.press("RImageButtonMainMenu");
        app.server().takeIDs();
    }
};

TEST_F(LateReplies, AReplyThatComesLateLeadsOnWhileTheUserWaitsOrLooksAtThePreferences)
{
    const std::pair<const char*, std::function<void()>> meanwhile[] = {
        {"waits", [] {}},
        // A screen that only leads back to where he asked from.
        {"looks at the preferences", [&] { app.choose(ID_MENUITEM_PREFERENCE); }},
    };
    // Three requests with two ways of passing the time make six runs, each starting from the main
    // menu to which the run before returned.
    for (const auto& [what, reply, send, next] : asks()) {
        for (const auto& [doing, act] : meanwhile) {
            SCOPED_TRACE(std::string(what) + " while the user " + doing);
            send();
            act();
            world.run(3s);
            const int gameID = heldGame().gameID();
            ASSERT_NE(gameID, 0);
            app.server().deliverHeld();
            app.waitFor(next);
            EXPECT_FALSE(app.overlays().preloader->visible());
            EXPECT_EQ(app.client().game.gameID(), gameID);
            backToMainMenu();
        }
    }
}

TEST_F(LateReplies, AReplyToARequestTheUserWalkedAwayFromGivesUpItsGameAndLeavesHimWhereHeIs)
{
    for (const auto& [what, reply, send, next] : asks()) {
        SCOPED_TRACE(what);
        send();
        app.choose(ID_MENUITEM_HOME);
        world.run(3s);
        const QString there = app.screenName();
        const CGameModel game = heldGame();
        ASSERT_NE(game.gameID(), 0);
        // Going home may itself have sent requests to leave a game. Dropping them means that the
        // one expected below can only have been caused by the late reply.
        app.server().takeIDs();
        app.server().deliverHeld();
        world.run(3s);
        EXPECT_EQ(app.screenName(), there);
        EXPECT_FALSE(app.overlays().preloader->visible());
        EXPECT_TRUE(app.screen().enabled());
        expectGivenUp(reply, game);
        backToMainMenu();
    }
    // A game that was being continued is kept for later.
    app.press("RImageButtonContinue");
    EXPECT_TRUE(app.shows("RImageButtonGameA"));
}

TEST_F(LateReplies, AReplyThatComesOnceTheUserHasBeenToldOfAFailureGivesUpItsGame)
{
    // Only the requests under the spinner are told to have failed.
    for (const auto& [what, reply, send, next] : asks() | std::views::take(2)) {
        send();
        app.server().postMessage({CClientMessage::MSG_SERVER_ERROR});
        ASSERT_FALSE(app.error().isEmpty()) << what;
        const QString there = app.screenName();
        const CGameModel game = heldGame();
        app.server().takeIDs();
        app.server().deliverHeld();
        world.run(3s);
        expectGivenUp(reply, game);
        app.press("RImageButtonOk");
        EXPECT_EQ(app.screenName(), there) << what;
        EXPECT_TRUE(app.screen().enabled() && !app.overlays().preloader->visible()) << what;
        backToMainMenu();
    }
}

TEST_F(LateReplies, AGameFoundRunningIsNotEnteredFromAJoinScreenOnItsWayOut)
{
    CGameModel running = CGameSketch{.seats = {{"6S"}, {"7S"}}}.model();
    // An owner other than the user makes this somebody else's game, which the join screen finds
    // already running.
    running.setGameOwnerID(app.client().userID() + 1);
    const QString list = running.serializeToJSON();
    app.openJoinScreen();
    app.openTopMenu();
    app.user().click(app.overlays().topMenu->getMenuItem(ID_MENUITEM_HOME));
    ASSERT_TRUE(app.client().flow.leaves(app.screens().joinToGame));
    app.server().reply(CClientMessage::MSG_LIST_AVAILABLE_GAMES, list);
    app.settle();
    world.run(2s);
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_WELCOME");

    app.press("RImageButtonMainMenu");
    app.openJoinScreen();
    // The same list now reaches a join screen that is staying, and the game is entered. This shows
    // that the first half was refused because of the fade-out and not because of the list.
    app.server().reply(CClientMessage::MSG_LIST_AVAILABLE_GAMES, list);
    app.waitFor(app.screens().game);
}

TEST_F(Games, EveryWayOutLeavesTheGameAndQuitsASecondLater)
{
    const std::function<void()> waysOut[] = {
        [&] {
            app.choose(ID_MENUITEM_EXIT);
            app.server().takeIDs();
            app.click("RImageButtonExit");
        },
        [&] { app.closeWindow(); },
        [&] { Q_EMIT world.lifeCycle.exiting(); },
    };
    app.startGame();
    for (const auto& exit : waysOut) {
        // Each way out must hide the stage, which proves something only if it is showing
        // beforehand.
        app.stage().show();
        app.server().takeIDs();
        exit();
        EXPECT_FALSE(app.stage().isVisible());
        EXPECT_THAT(world.audio.playing().filter("RMusic"), IsEmpty());
        // The quit is due after exactly 1000 ms. At 999 ms the window is closed once more, which
        // must neither quit early nor send the requests a second time, as the exact match below
        // would notice.
        world.run(999ms);
        app.closeWindow();
        EXPECT_FALSE(app.hasQuit());
        world.run(1ms);
        EXPECT_TRUE(app.hasQuit());
        EXPECT_THAT(app.server().takeIDs(), ElementsAre(MSG_CLEANUP, MSG_LEAVE_ALL_GAMES));
        // Besides checking that the game was kept, this restarts the app and enters the game
        // again, which gives the next way out a running game to leave.
        expectSavedGameAfterRestart();
    }
}

TEST_F(Games, ExitCanBeCancelledRemovesAWaitingGameAndAsksNobodyWhoIsSignedOut)
{
    app.createGame();
    app.choose(ID_MENUITEM_EXIT);
    app.press("RImageButtonCancel");
    // Two seconds outlast the one-second delay before quitting, so an exit that was only hidden by
    // the cancelling would show itself.
    world.run(2s);
    EXPECT_FALSE(app.overlays().dialogExit->visible() || app.hasQuit());
    app.server().takeIDs();
    app.closeWindow();
    EXPECT_THAT(app.server().takeIDs(), ElementsAre(MSG_CLEANUP, MSG_REMOVE_GAME));

    app.start();
    app.choose(ID_MENUITEM_EXIT);
    // After the restart nobody is signed in, and choosing the item is enough: no button of the
    // dialog is pressed.
    EXPECT_TRUE(app.hasQuit());
}

TEST_F(Games, AGuestJoinsOverTheLanIsTakenIntoTheGameAndChatsInIt)
{
    // Both apps share one world, so running it moves host and guest on together; the 2-second runs
    // give the requests of one time to reach the other.
    CTestApp guest(world);
    guest.start();
    guest.connectTo(app);
    guest.registerUser("zzz");
    app.createGame();
    guest.openJoinScreen();
    world.run(2s);
    guest.toggle(EVENT_SELECT_GAME);
    world.run(2s);
    app.click("RImageButtonPrevA");
    ASSERT_EQ(app.screens().recruit->currentPlayerID(), guest.client().userID());
    app.acceptCandidates(1);
    app.press("RImageButtonGameA");
    guest.waitFor(guest.screens().game);

    app.choose(ID_MENUITEM_CHAT);
    guest.choose(ID_MENUITEM_CHAT);
    say(guest, "hello");
    world.run(2s);
    EXPECT_THAT(shownTexts(*app.overlays().chat), ElementsAre("zzz: hello"));
    EXPECT_EQ(guest.server().last(MSG_CHAT_MESSAGE).integer("gameID"), app.client().game.gameID());
}

TEST_F(Games, TheChatEndsWithItsUserAndStartsAfreshOnAnotherServer)
{
    app.choose(ID_MENUITEM_CHAT);
    say(app, "one");
    say(app, "two");
    world.run(1s);
    // Outside a game the message carries game ID 0, whereas in the test before it carried the ID
    // of the shared game.
    EXPECT_EQ(app.server().last(MSG_CHAT_MESSAGE).findInteger("gameID"), 0);

    CTestApp host(world);
    host.start();
    app.choose(ID_MENUITEM_HOME);
    app.press("RImageButtonClose");
    app.choose(ID_MENUITEM_CHAT);
    EXPECT_THAT(shownTexts(*app.overlays().chat), ElementsAre("anna: two", "anna: one"));
    app.choose(ID_MENUITEM_NETWORK);
    // The button is picked by its position, so the radio buttons have to stand in the order of the
    // network values.
    app.user().click(findAll<CSimpleRadioButton>(app.screen()).at(CGameNetworkDef::NETWORK_CLIENT));
    app.fill("RImageLabelRemoteAddress", QString("127.0.0.1:%1").arg(host.port()));
    // The chat's band covers the middle of OK.
    app.user().click({300, 360});
    app.settle();
    app.server().takeIDs();
    world.run(3s);
    EXPECT_FALSE(app.overlays().chat->visible());
    // Three seconds without a request show that the chat was not only hidden but has also stopped
    // asking for messages.
    EXPECT_THAT(app.server().takeIDs(), IsEmpty());

    app.registerUser("boris");
    app.choose(ID_MENUITEM_CHAT);
    say(app, "new");
    world.run(2s);
    EXPECT_THAT(shownTexts(*app.overlays().chat), ElementsAre("boris: new"));
}

} // namespace
} // namespace vesk
