// The lobby screens in whole applications, against the real server.

#include "support/app/CAppTest.h"

namespace vesk {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The names under the slots of the application's current screen.
QStringList seated(const CTestApp& app)
{
    // A slot without text adds nothing, so free places leave no gap in the list, while the partner
    // mark comes out as an entry of its own.
    QStringList names;
    for (const CAvatarSlot* slot : findShown<CAvatarSlot>(app.screen()))
        names.append(shownTexts(*slot));
    return names;
}

using LobbyJourney = CSignedInTest;

TEST_F(LobbyJourney, TheOwnerPagesAcceptsTakesBackAndStarts)
{
    app.createGame(CGameModel::GAME_COUPLE);
    EXPECT_THAT(shownTexts(app.screen()), testing::IsSupersetOf({"Zlata", "1/7"}));
    app.acceptCandidates(3);

    // Accepting three candidates leaves the third page showing, so one step leads to the fourth.
    // The toggle is only a request, and the two seconds give the server time to answer before the
    // box is read.
    app.click("RImageButtonNextA");
    app.toggle(EVENT_INVITED);
    world.run(2s);
    EXPECT_FALSE(app.screens().recruit->checkedInvited()) << "a fourth guest is refused";
    EXPECT_THAT(shownTexts(app.screen()), Contains("4/7"));

    // Toggling the third candidate again withdraws the acceptance, which leaves two guests, so the
    // start button must not lead on.
    app.click("RImageButtonPrevA");
    app.toggle(EVENT_INVITED);
    app.press("RImageButtonGameA");
    EXPECT_EQ(&app.screen(), app.screens().recruit) << "two against two needs three guests";

    app.click("RImageButtonNextA");
    app.toggle(EVENT_INVITED);
    EXPECT_THAT(seated(app), testing::UnorderedElementsAre("Zlata", "Timur", "Granny Nura", "partner"));
    app.press("RImageButtonGameA");
    EXPECT_EQ(&app.screen(), app.screens().game);
}

TEST_F(LobbyJourney, AGuestAsksToJoinWithdrawsAndIsTakenIntoTheGame)
{
    CTestApp guest(world);
    guest.start();
    guest.connectTo(app);
    guest.registerUser("zoe");
    guest.openJoinScreen();
    EXPECT_THAT(shownPictures(guest.screen()), Contains("RImageNoAvailableGames_EN"));

    const CGameScreenJoinToGame& join = *guest.screens().joinToGame;
    // Waits for a text such as "1/8" on the host's screen, where the part after the slash counts
    // the candidates.
    const auto hostCounts = [&](const QString& candidates) {
        return world.runUntil([&] { return !shownTexts(app.screen()).filter('/' + candidates).isEmpty(); });
    };

    app.createGame(CGameModel::GAME_SHIFTUP);
    ASSERT_TRUE(world.runUntil([&] { return join.currentGameID() != 0; }));
    EXPECT_THAT(shownPictures(join), testing::IsSupersetOf({"RImageGameType1_EN", "anna"}));

    // Each toggle is awaited on both sides before the next one, so the host's count has to go from
    // 7 to 8, back to 7 and up to 8 again.
    for (const bool joining : {true, false, true}) {
        guest.toggle(EVENT_SELECT_GAME);
        ASSERT_TRUE(world.runUntil([&] { return join.checkedJoinToGame() == joining; }));
        ASSERT_TRUE(hostCounts(joining ? "8" : "7"));
    }

    // Names descend from page to page and the host's screen stays with its candidate, so zoe comes
    // in ahead of Zlata and is found one page back.
    app.click("RImageButtonPrevA");
    app.toggle(EVENT_INVITED);
    ASSERT_TRUE(world.runUntil([&] { return seated(guest) == QStringList{"anna", "zoe"}; }));
    app.click("RImageButtonGameA");
    guest.waitFor(guest.screens().game);
}

TEST_F(LobbyJourney, AGameThatWasLeftIsContinuedFromItsPage)
{
    std::vector<int> gameIDs;
    for (const int opponents : {1, 2}) {
        app.startGame(CGameModel::GAME_THROWUP, opponents);
        gameIDs.push_back(app.client().game.gameID());
        world.run(10s);
        app.choose(ID_MENUITEM_HOME);
        app.press("RImageButtonMainMenu");
    }

    app.press("RImageButtonContinue");
    EXPECT_THAT(seated(app), ElementsAre("Zlata"));
    app.click("RImageButtonNextA");
    EXPECT_THAT(seated(app), testing::UnorderedElementsAre("Zlata", "Timur"));
    // Back on the first page, the game to continue must be the one with a single opponent, whose
    // ID was noted first.
    app.click("RImageButtonPrevA");

    app.press("RImageButtonGameA");
    EXPECT_EQ(&app.screen(), app.screens().game);
    EXPECT_EQ(app.client().game.gameID(), gameIDs.front());
}

} // namespace
} // namespace vesk
