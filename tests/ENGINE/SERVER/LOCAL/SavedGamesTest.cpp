/*
 * Breaks off running games, lists them as saved and brings them back, also after a restart on the
 * same folder. Leaving a game stores it, restoring sets it running again, and each test compares
 * the states before and after. The last tests make the storing fail or spoil the stored state, to
 * see that a game is neither lost halfway nor kept when nothing can be restored.
 */
#include "ENGINE/SERVER/LOCAL/LocalServerTest.h"

namespace vesk {

class SavedGames : public LocalServerTest {
protected:
    CReply saved() const { return ann.ask(Ask::MSG_LIST_SAVING_GAMES); }
    CReply restore(int gameID) const { return ann.ask(Ask::MSG_RESTORE_GAME, {{"gameID", gameID}}); }

    int plantSharedGame() const { return data.plantGame({ann.id(), bob.id()}, {.hands = {"6S", "7S"}}); }
};

TEST_F(SavedGames, AGameIsBrokenOffAndFinishedDaysLaterOnAReopenedDatabase)
{
    const int gameID = ann.startGame(CGameModel::GAME_SHIFTUP, 2);
    // The game must still be unfinished after this limited stretch, or there would be nothing to
    // break off.
    ASSERT_FALSE(playGame(gameID, {&ann}, clock, 40));
    const QString before = ann.snapshot(gameID).serializeToJSON();
    ann.leave(gameID);
    EXPECT_EQ(ann.snapshot(gameID).gameID(), 0);

    // Three days exceed the hour of a stored sign-in, but Ann's key still passes the gate for
    // ordinary requests.
    clock.advance(72h);
    restart();
    // The saved text equals the state before Ann left, so her leaving has not become part of it.
    EXPECT_EQ(saved().text(), before);
    EXPECT_EQ(restore(gameID).text(), before);
    // After the first restore the game is running, so there is no saved one left to restore.
    EXPECT_EQ(outcome(restore(gameID)), "LANG_ERROR_RESTORE_GAME");
    EXPECT_TRUE(playGame(gameID, {&ann}, clock));

    ann.leave(gameID);
    // A finished game stays finished when it is left, and does not turn up among the saved ones.
    EXPECT_EQ(ann.snapshot(gameID).gameStatus(), CGameModel::STATUS_GAMEOVER);
    EXPECT_EQ(outcome(saved()), "LANG_ERROR_LIST_SAVING_GAMES");
}

TEST_F(SavedGames, AGameThatAGuestLeftIsNotListedButCanBeRestoredForBoth)
{
    const int gameID = plantSharedGame();
    bob.leave(gameID);
    EXPECT_EQ(ann.snapshot(gameID).gameStatus(), CGameModel::STATUS_GAMEBREAK);
    ann.leave(gameID);
    EXPECT_FALSE(saved().ok());

    // The list leaves the game out, but its id is enough to restore it. Bob is back in play too,
    // without having asked.
    EXPECT_EQ(restore(gameID).game().gameStatus(), CGameModel::STATUS_PLAYING);
    EXPECT_EQ(bob.ask(Ask::MSG_LIST_AVAILABLE_GAMES).game().players().at(0).status(), CGamePlayer::STATUS_GAMING);
}

TEST_F(SavedGames, LeavingEverythingSavesTheRunningGamesAndWithdrawsFromLobbies)
{
    const int first = plantSharedGame();
    const int second = plantSharedGame();
    const int lobby = CTestPlayer(line, "cy").create().gameID();
    ann.join(lobby);

    const CGameModel listed = ann.ask(Ask::MSG_LEAVE_ALL_GAMES).game();
    // The reply lists the available games, and the lobby is among them again because Ann no longer
    // sits in it.
    EXPECT_EQ(listed.gameID(), lobby);
    EXPECT_FALSE(listed.seatOf(ann.id()));
    EXPECT_THAT(saved().games(), testing::ElementsAre(testing::Property(&CGameModel::gameID, first),
                                                      testing::Property(&CGameModel::gameID, second)));
}

TEST_F(SavedGames, AFailureWhileLeavingStrandsNoGame)
{
    const int gameID = plantSharedGame();
    sabotage("UPDATE ON games");
    // The reply still brings the game that could not be left, and the error goes to the log. Once
    // the trigger is gone the game can be played on.
    EXPECT_EQ(ann.leave(gameID).game().gameID(), gameID);
    EXPECT_TRUE(log.contains("sabotaged"));
    repair();
    EXPECT_TRUE(ann.step(gameID));
}

TEST_F(SavedGames, AGameWithNoStateToGoBackToIsSkippedAndThenDeleted)
{
    const int gameID = data.plantSavedGame({ann.id(), 1}, {.hands = {"6S", "7S"}});
    // This is a plain text replacement, so it depends on the exact spelling of the stored JSON,
    // without spaces. If that changed, nothing would be replaced and the restore below would
    // succeed.
    data.db().execute(R"(UPDATE games SET snapshot = replace(snapshot, '"gameSaveStatus":4', '"gameSaveStatus":8'))");
    EXPECT_EQ(saved().json.findText("result"), "");
    EXPECT_EQ(outcome(restore(gameID)), "LANG_ERROR_RESTORE_GAME");
    // The failed restore has deleted the game and its seats; listing alone only skipped it.
    EXPECT_TRUE(rows("games").empty());
    EXPECT_TRUE(rows("gameplayers").empty());
}

} // namespace vesk
