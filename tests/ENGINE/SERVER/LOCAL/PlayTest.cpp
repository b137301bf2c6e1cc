/*
 * Plays moves in planted positions and checks the answer, the stored game and the rating. Most
 * tests plant a game with chosen hands, let the clock run where a wait is due, send a move and
 * compare the games table. The helper move() supplies the reset that a move needs, whereas ask()
 * sends the bare request. A finished game must reach the rating together with its last move, which
 * is tested by making single database statements fail.
 */
#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/SERVER/LOCAL/LocalServerTest.h"

namespace vesk {

class Play : public LocalServerTest {
protected:
    std::vector<CGameUserEntity> rating(int limit = 5) const
    {
        std::vector<CGameUserEntity> users;
        for (const QString& text : ann.ask(Ask::MSG_RATING_LIST, {{"limit", limit}}).list(RATING_SEPARATOR))
            users.emplace_back().restore(text);
        return users;
    }

    // The base class's members, the database among them, are built before this one, so it can be
    // read here.
    const int npc = data.npcID(0);
};

TEST_F(Play, OneResetLetsOneMoveThrough)
{
    const int gameID = data.plantGame({ann.id(), bob.id()}, {.hands = {"6S 6C", "7S 7C"}});
    EXPECT_EQ(outcome(ann.move(Ask::MSG_ATTACK, gameID, cardNamed("6S"))), "ok");
    // Ann's attack has used up the reset, so the bare request is refused. The same request sent
    // through move() succeeds, and as it plays no card, Bob takes the cards.
    EXPECT_EQ(outcome(bob.ask(Ask::MSG_STRIKEOFF, {{"gameID", gameID}})), "LANG_ERROR_GAME_STRIKEOFF");
    EXPECT_EQ(outcome(bob.move(Ask::MSG_STRIKEOFF, gameID)), "ok");
    EXPECT_EQ(ann.snapshot(gameID).gameStatus(), CGameModel::STATUS_TAKINGCARDS);
}

TEST_F(Play, AMoveThatTheRulesRefuseIsAnsweredFalseAndLogsWhy)
{
    const int gameID = data.plantGame({ann.id(), bob.id()}, {.hands = {"6S 6C", "7S 7C"}});
    const auto before = rows("games");
    const CReply attack = ann.move(Ask::MSG_ATTACK, gameID, cardNamed("7S"));
    // A refused move is answered with false, not with a missing result.
    EXPECT_EQ(attack.json.findFlag("result"), false);
    EXPECT_EQ(outcome(attack), "LANG_ERROR_GAME_ATTACK");
    EXPECT_EQ(outcome(bob.move(Ask::MSG_STRIKEOFF, gameID)), "LANG_ERROR_GAME_STRIKEOFF");
    EXPECT_EQ(rows("games"), before);
    // The replies give only the general error; the particular rule goes to the log. The game has
    // id 1 as the first in a new database.
    EXPECT_THAT(log.lines(), testing::ElementsAre("MOVE REFUSED: the card is not in the seat's hand in game 1",
                                                  "MOVE REFUSED: not the seat's turn in game 1"));
}

TEST_F(Play, DealsAndNPCsWaitForTheSecondAfterNext)
{
    const int dealing =
        data.plantGame({ann.id(), npc}, {.hands = {"6S", "7S"}, .status = CGameModel::STATUS_ROUNDCOMPLETE});
    const int defending = data.plantGame({ann.id(), npc}, {.hands = {"6C", "7S 7C"}, .table = "6S"});
    // Both waits last two seconds: at 1999 ms the deal and the NPC's defence are refused, one
    // millisecond later both go through.
    clock.advance(1999ms);
    EXPECT_FALSE(ann.step(dealing));
    EXPECT_FALSE(ann.step(defending));
    clock.advance(1ms);
    EXPECT_TRUE(ann.step(dealing));
    EXPECT_TRUE(ann.step(defending));
}

TEST_F(Play, OnlyTheOwnerActsForOthersAndOnlyForNPCs)
{
    const struct {
        int msgID;
        CGameModel::Status status;
    } requests[] = {{Ask::MSG_REQUEST_CARD, CGameModel::STATUS_DEALINGCARDS},
                    {Ask::MSG_REQUEST_NPC_ATTACK, CGameModel::STATUS_PLAYING}};
    for (const auto& [msgID, status] : requests) {
        // Each attempt gets a new game, so that a successful move cannot affect the next attempt.
        // The argument is the seat whose turn it is, 1 for Bob and 2 for the NPC, and the two
        // seconds are the wait for deals and NPCs.
        const auto plant = [&, status = status](int due) {
            const int gameID =
                data.plantGame({ann.id(), bob.id(), npc},
                               {.hands = {"6S", "7S", "8S"}, .attacker = due, .defender = 0, .status = status});
            clock.advance(2s);
            return gameID;
        };
        EXPECT_FALSE(ann.moveFor(msgID, plant(1), bob.id()).ok());
        EXPECT_FALSE(bob.moveFor(msgID, plant(2), npc).ok());
        EXPECT_TRUE(ann.moveFor(msgID, plant(2), npc).ok());
        // Bob may ask for his own card, but an NPC's attack cannot be requested for a human, not
        // even by himself.
        EXPECT_EQ(bob.moveFor(msgID, plant(1), bob.id()).ok(), msgID == Ask::MSG_REQUEST_CARD);
    }
}

TEST_F(Play, ATransferWithNoCardOrInAGameWithoutTransfersIsRefused)
{
    // Bob's 9C matches the 9S on the table and would do for a transfer. The first case fails for
    // want of a card, the second because of its game type.
    for (const auto& [gameType, card] : {std::pair(CGameModel::GAME_SHIFTUP, ""), {CGameModel::GAME_THROWUP, "9C"}}) {
        const int gameID =
            data.plantGame({ann.id(), bob.id()}, {.gameType = gameType, .hands = {"JS QS", "9C 6C"}, .table = "9S"});
        clock.advance(2s);
        const auto before = rows("games");
        EXPECT_EQ(outcome(bob.move(Ask::MSG_SHIFTUP, gameID, cardNamed(card))), "LANG_ERROR_GAME_SHIFTUP");
        EXPECT_EQ(rows("games"), before);
    }
}

TEST_F(Play, TheLastMoveIsScoredOnceOrNotMadeAtAll)
{
    // Ann may throw in 9C because a nine is on the table. It is her last card and the NPC has
    // none, so Bob alone is left with cards and the game ends with this move.
    const int gameID =
        data.plantGame({ann.id(), bob.id(), npc}, {.gameType = 1, .hands = {"9C", "JS QS KS", ""}, .table = "9S/10S"});
    const auto before = rows("games");
    // The first trigger fires only for a rating below zero, which is the loser's, and the second
    // when the game itself is stored. Either failure must undo both, or the game would end
    // unscored or be scored again on the next try.
    for (const char* statements : {"UPDATE ON gamerating WHEN NEW.rating < 0", "UPDATE OF snapshot ON games"}) {
        sabotage(statements);
        EXPECT_EQ(outcome(ann.move(Ask::MSG_ATTACK, gameID, cardNamed("9C"))), "sabotaged");
        EXPECT_EQ(rows("games"), before);
        EXPECT_TRUE(rating().empty());
        repair();
    }

    // The minute sets the end of the game apart from its planting, so the time checked below must
    // be that of the last move.
    clock.advance(1min);
    EXPECT_EQ(outcome(ann.move(Ask::MSG_ATTACK, gameID, cardNamed("9C"))), "ok");
    EXPECT_FALSE(bob.move(Ask::MSG_STRIKEOFF, gameID).ok());
    // A snapshot starts with the seat of whoever asks for it, so index 0 is Bob here and Ann on
    // the next line.
    EXPECT_EQ(bob.snapshot(gameID).players().at(0).status(), CGamePlayer::STATUS_LOSE);
    EXPECT_EQ(ann.snapshot(gameID).players().at(0).status(), CGamePlayer::STATUS_WIN);

    const auto users = rating();
    ASSERT_EQ(users.size(), 3);
    // The list runs from the highest rating to the lowest, with the NPC between winner and loser.
    EXPECT_THAT((std::array{users[0].uid, users[1].uid, users[2].uid}), testing::ElementsAre(ann.id(), npc, bob.id()));
    EXPECT_EQ(users[1].type, CGamePlayer::PLAYER_NPC);
    EXPECT_DOUBLE_EQ(users[0].rating, 9);
    EXPECT_DOUBLE_EQ(users[2].rating, -4.2);
    // The statistics are indexed by game type, which is 1 here. One ended game each shows that the
    // failed attempts were not counted.
    EXPECT_EQ(users[0].stats[1], (CGameUserStatisticEntity{.gamesEnded = 1, .gamesWins = 1, .gamesEpWins = 1}));
    EXPECT_EQ(users[2].stats[1], (CGameUserStatisticEntity{.gamesEnded = 1, .gamesLoses = 1, .gamesEpLoses = 1}));
    EXPECT_EQ(users[2].lastGameID, 1);
    EXPECT_EQ(users[2].lastGameTime, clock.now());
    EXPECT_EQ(rating(2).size(), 2);
}

TEST_F(Play, APlayerWhoDeletedHisProfileStaysInTheRatingWithoutAName)
{
    ann.startGame(CGameModel::GAME_SHIFTUP, 0, {&bob});
    ASSERT_TRUE(bob.ask(Ask::MSG_DELETE_PROFILE).ok());

    const auto users = rating();
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[0].uid, ann.id());
    // Starting the game has already put Bob into the rating. His row and its count stay, but
    // without id and name.
    EXPECT_EQ(users[1].uid, 0);
    EXPECT_EQ(users[1].name, "");
    EXPECT_EQ(users[1].stats[1].gamesStarted, 1);
}

TEST_F(Play, AnUnreadableGameGetsTheOperationsOwnFailure)
{
    const int gameID = data.plantGame({ann.id(), npc}, {.hands = {"6S", "7S"}});
    data.db().execute("UPDATE games SET snapshot = 'rubbish'");
    EXPECT_EQ(outcome(ann.ask(Ask::MSG_GAME_SNAPSHOT, {{"gameID", gameID}})), "LANG_ERROR_GAME_SNAPSHOT");
    EXPECT_EQ(outcome(ann.move(Ask::MSG_ATTACK, gameID, cardNamed("6S"))), "LANG_ERROR_GAME_ATTACK");
    EXPECT_EQ(outcome(ann.leave(gameID)), "LANG_ERROR_LEAVE_GAME");
    // Removing does not depend on the stored state, so an unreadable game can still be got rid of.
    EXPECT_EQ(outcome(ann.ask(Ask::MSG_REMOVE_GAME, {{"gameID", gameID}})), "ok");
}

TEST_F(Play, AClientMayAskAgainFromInsideAReply)
{
    const int gameID = data.plantGame({ann.id(), bob.id()}, {.hands = {"6S 6C", "7S 7C"}});
    bool asked = false;
    bool taken = false;
    line.connect(
        server.emplace([&, receive = line.receiver()](int msgID, int msgType, const std::optional<QString>& msg) {
            // Bob moves from inside the first acknowledgement, before it is passed on. The flag is
            // set before he asks, for his own replies come through here as well and would
            // otherwise start another move.
            if (msgID == CClientMessage::MSG_NONE && !std::exchange(asked, true))
                taken = bob.move(Ask::MSG_STRIKEOFF, gameID).ok();
            receive(msgID, msgType, msg);
        }));
    // The new server has to be pinged with the folder before it can serve requests.
    line.ping(folder.path());
    // move() would not do here: the reset it sends is acknowledged with the same message id and
    // would set off Bob's move before Ann has attacked.
    EXPECT_TRUE(ann.ask(Ask::MSG_ATTACK, {{"gameID", gameID}, {"card", cardNamed("6S").hash()}}).ok());
    EXPECT_TRUE(taken);
}

} // namespace vesk
