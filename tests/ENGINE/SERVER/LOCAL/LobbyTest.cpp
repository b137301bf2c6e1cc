/*
 * Follows games from their creation through joining and acceptance to the start, and checks who
 * sits where at each stage. Players join, the owner accepts up to three of them, and the start
 * turns those into players and sends the rest away. Replies are turned into game models whose
 * seats are compared by status, while row counts in the database show whether seats were left over
 * or added in silence.
 */
#include "ENGINE/SERVER/LOCAL/LocalServerTest.h"

namespace vesk {

class Lobby : public LocalServerTest {
protected:
    /// The ids of a game's players who have a status, in seat order.
    static std::vector<int> seats(const CGameModel& game, CGamePlayer::Status status)
    {
        std::vector<int> ids;
        for (const CGamePlayer& player : game.players()) {
            if (player.status() == status)
                ids.push_back(player.id());
        }
        return ids;
    }

    CGameModel annsLobby() const { return ann.ask(Ask::MSG_LIST_OWNER_INVITING_GAMES).game(); }
};

TEST_F(Lobby, ANewGameSeatsItsOwnerBeforeAllTheNPCsAndReplacesTheLast)
{
    // A type out of range has an error of its own; a missing type gets the operation's general
    // failure.
    EXPECT_EQ(outcome(ann.ask(Ask::MSG_CREATE_GAME, {{"gameType", 4}})), "LANG_ERROR_GAME_TYPE");
    EXPECT_EQ(outcome(ann.ask(Ask::MSG_CREATE_GAME)), "LANG_ERROR_CREATE_GAME");
    ann.create();
    const CGameModel game = ann.create(3);
    EXPECT_EQ(game.gameType(), 3);
    EXPECT_EQ(game.gameStatus(), CGameModel::STATUS_INVITING);
    EXPECT_EQ(game.packCards().size(), 36);
    EXPECT_EQ(game.players().at(0).id(), ann.id());
    EXPECT_TRUE(game.players().at(0).description().startsWith("{LANG_ENDED_GAMES} 0"));
    EXPECT_EQ(game.players().at(7).type(), CGamePlayer::PLAYER_NPC);
    EXPECT_EQ(game.players().at(7).description(), rows("npc").back().text("description"));
    EXPECT_THAT(seats(game, CGamePlayer::STATUS_JOINING), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));

    EXPECT_EQ(annsLobby().gameID(), game.gameID());
    // The pack's 36 cards come with the reply to the creation, but the list leaves them out.
    EXPECT_EQ(annsLobby().packCards().size(), 0);
    // Ann and seven NPCs make eight, so the game that was replaced has left no seats behind.
    EXPECT_EQ(rows("gameplayers").size(), 8);
    // The owner does not find a waiting game of her own among the available ones, but Bob does.
    EXPECT_EQ(ann.ask(Ask::MSG_LIST_AVAILABLE_GAMES).json.findText("result"), "");
    EXPECT_EQ(bob.ask(Ask::MSG_LIST_AVAILABLE_GAMES).games().size(), 1);
}

TEST_F(Lobby, ThreeCandidatesAreSeatedInTheOrderOfTheirLastAcceptance)
{
    const int gameID = ann.create(CGameModel::GAME_COUPLE).gameID();
    bob.join(gameID);
    // Joining twice seats Bob once: Ann, seven NPCs and he make nine.
    EXPECT_EQ(bob.join(gameID).game().countPlayers(), 9);
    // Four are accepted but only three fit. The last, 3, stays without a seat although the reply
    // is "ok".
    for (const int userID : {5, bob.id(), 2, 3}) {
        clock.advance(1s);
        EXPECT_EQ(outcome(ann.accept(gameID, userID)), "ok");
    }
    EXPECT_THAT(seats(annsLobby(), CGamePlayer::STATUS_INVITED), testing::ElementsAre(5, bob.id(), 2));

    ann.ask(Ask::MSG_REMOVE_PLAYER, {{"gameID", gameID}, {"userID", 5}});
    // This game type needs all four players, and with 5 gone there are three.
    EXPECT_EQ(outcome(ann.start(gameID)), "LANG_ERROR_START_GAME");
    // Accepted again, 5 goes behind Bob and 2, where it had been first before.
    ann.accept(gameID, 5);
    const CGameModel game = ann.start(gameID).game();
    EXPECT_THAT(seats(game, CGamePlayer::STATUS_GAMING), testing::ElementsAre(ann.id(), bob.id(), 2, 5));
    EXPECT_EQ(game.gameStatus(), CGameModel::STATUS_SHUFFLING);
    // Each of the four players has one started game counted.
    EXPECT_EQ(data.number("SELECT sum(game_2_started) AS n FROM gamerating"), 4);
    EXPECT_EQ(outcome(ann.start(gameID)), "LANG_ERROR_START_GAME");

    const CGameModel found = bob.ask(Ask::MSG_LIST_AVAILABLE_GAMES).game();
    // Bob's view starts with his own seat and goes on round the same table, so Ann comes last.
    EXPECT_THAT(seats(found, CGamePlayer::STATUS_GAMING), testing::ElementsAre(bob.id(), 2, 5, ann.id()));
}

TEST_F(Lobby, AGameDoesNotStartWithoutAnOpponentOrWithoutItsOwner)
{
    const int gameID = ann.create().gameID();
    EXPECT_EQ(outcome(ann.start(gameID)), "LANG_ERROR_START_GAME");
    ann.accept(gameID, 1);
    ann.accept(gameID, 2);
    ann.leave(gameID);
    EXPECT_EQ(outcome(ann.start(gameID)), "LANG_ERROR_START_GAME");
    // Ann still owns the game and finds it in her list, but only the seven NPCs are in it.
    EXPECT_EQ(annsLobby().countPlayers(), 7);
    EXPECT_TRUE(rows("gamerating").empty());
}

TEST_F(Lobby, AStartSendsTheOtherCandidatesAwayAndTakesItsPlayersOutOfOtherLobbies)
{
    const int waiting = ann.create().gameID();
    bob.join(waiting);
    // Bob takes the NPCs 1 and 2 with him, so all three vanish from Ann's lobby.
    const int running = bob.startGame(0, 2);
    EXPECT_THAT(seats(annsLobby(), CGamePlayer::STATUS_JOINING), testing::ElementsAre(3, 4, 5, 6, 7));

    EXPECT_EQ(outcome(ann.join(running)), "ok");
    // Ann and five NPCs wait, and Bob plays with two. The "ok" to Ann's attempt to join a running
    // game has added no seat.
    EXPECT_EQ(rows("gameplayers").size(), 6 + 3);
    EXPECT_TRUE(bob.ask(Ask::MSG_REMOVE_GAME, {{"gameID", running}}).ok());
    EXPECT_EQ(rows("gameplayers").size(), 6);
}

TEST_F(Lobby, WhoeverCannotAffordAGameIsKeptOutOfIt)
{
    const int gameID = ann.create().gameID();
    // NPC 1 was seated while it could still pay. It is gone from the reply to Bob's request, so
    // those already waiting are checked again too.
    data.db().execute("UPDATE users SET balance = -1 WHERE id IN (1, :bob)", {{":bob", bob.id()}});
    EXPECT_EQ(outcome(bob.ask(Ask::MSG_CREATE_GAME, {{"gameType", 0}})), "LANG_LOW_BALANCE");
    EXPECT_THAT(seats(bob.join(gameID).game(), CGamePlayer::STATUS_JOINING), testing::ElementsAre(2, 3, 4, 5, 6, 7));
    EXPECT_EQ(rows("gameplayers").size(), 7);
}

TEST_F(Lobby, OfSeveralRunningGamesAUserKeepsTheOldestOfEachOwnersLatest)
{
    const CTestPlayer cy(line, "cy");
    std::vector<int> games;
    for (const int ownerID : {ann.id(), cy.id(), ann.id()}) {
        games.push_back(data.plantGame({ownerID, bob.id()}, {.hands = {"6S", "7S"}}));
        clock.advance(1s);
    }
    // Of Ann's two games only the later, games[2], counts beside Cy's games[1], and the older of
    // these is kept. Bob is marked as having left games[2], while games[0] goes on unchanged.
    EXPECT_EQ(bob.ask(Ask::MSG_LIST_AVAILABLE_GAMES).game().gameID(), games[1]);
    EXPECT_EQ(ann.snapshot(games[0]).gameStatus(), CGameModel::STATUS_PLAYING);
    EXPECT_THAT(seats(ann.snapshot(games[2]), CGamePlayer::STATUS_LEAVED), testing::ElementsAre(bob.id()));
}

} // namespace vesk
