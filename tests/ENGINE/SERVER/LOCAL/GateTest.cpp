/*
 * Runs a table of requests against false keys, against another user's key and against the rightful
 * one, comparing the database before and after the refused attempts. The table is built together
 * with the games it needs, each in a position where Ann's request would succeed. The first test
 * carries out Ann's own request after each row's refusals, so later rows meet a changed database
 * and the order of the rows counts. The second lets only Bob ask, under his own key, for games in
 * which he has no such right.
 */
#include "ENGINE/SERVER/LOCAL/LocalServerTest.h"

namespace vesk {

/// Each request is one that Ann could make with success, so only the gate stands between it and anybody else.
class Gate : public LocalServerTest {
protected:
    // One request with the id of its reply, which is the same for success and refusal by the
    // operation, and the error text expected when Bob's key comes with Ann's user id.
    struct Guarded {
        int msgID;
        int replyID;
        QString refusal; ///< empty where the request names no user
        int gameID = 0;
        int userID = 0; ///< if it is not Ann's
    };

    // The rows depend on each other. In the inviting game one NPC is invited, another removed, the
    // game started and then removed. Leaving all games comes after the rows that play, and
    // deleting the profile stands last because it ends Ann's key.
    std::vector<Guarded> guardedRequests()
    {
        using Reply = CClientMessage;
        const int npc = data.npcID(0);
        const auto plant = [&](const CPosition& position) { return data.plantGame({ann.id(), npc}, position); };
        const QStringList hands{"9C JS", "9D JD"};
        const int leading = plant({.hands = hands});
        // All requests send the card 9C, so the positions are built around it. Ann defends here:
        // 9C has the rank of the 9S on the table and can pass the attack on, while in the copy
        // below it beats 8C as the higher card of its suit.
        const CPosition defence{
            .gameType = 1, .hands = {"9C JS", "9D JD"}, .table = "9S", .attacker = 1, .defender = 0};
        CPosition beating = defence;
        beating.table = "8C";
        const int saved = data.plantSavedGame({ann.id(), npc}, {.hands = hands});
        const int bobs = bob.create().gameID();
        const int inviting = ann.create().gameID();
        // This NPC is seated in advance so that the removal row has somebody to remove. The one
        // invited just before then remains as the opponent without whom the game would not start.
        ann.accept(inviting, npc);

        return {
            {Ask::MSG_CHAT_MESSAGE, Reply::MSG_NONE, "LANG_ERROR_MESSAGE_ADD"},
            {Ask::MSG_CHAT_MESSAGES, Reply::MSG_CHAT_MESSAGES, ""},
            {Ask::MSG_RATING_LIST, Reply::MSG_LIST_RATINGS, ""},
            {Ask::MSG_GAME_SNAPSHOT, Reply::MSG_GAME_SNAPSHOT, "LANG_ERROR_GAME_SNAPSHOT", leading},
            {Ask::MSG_ATTACK, Reply::MSG_NONE, "LANG_ERROR_GAME_ATTACK", leading},
            {Ask::MSG_TRIGGER_RESET, Reply::MSG_NONE, "", leading},
            {Ask::MSG_STRIKEOFF, Reply::MSG_NONE, "LANG_ERROR_GAME_STRIKEOFF", plant(beating)},
            {Ask::MSG_SHIFTUP, Reply::MSG_NONE, "LANG_ERROR_GAME_SHIFTUP", plant(defence)},
            {Ask::MSG_REQUEST_DEAL, Reply::MSG_NONE, "LANG_ERROR_REQUEST_DEAL_CARDS",
             plant({.hands = hands, .status = CGameModel::STATUS_ROUNDCOMPLETE})},
            {Ask::MSG_REQUEST_CARD, Reply::MSG_NONE, "LANG_ERROR_REQUEST_CARD",
             plant({.hands = hands, .status = CGameModel::STATUS_DEALINGCARDS})},
            {Ask::MSG_REQUEST_NPC_ATTACK, Reply::MSG_NONE, "LANG_ERROR_REQUEST_ATTACK_NPC",
             plant({.hands = hands, .attacker = 1, .defender = 0}), npc},
            {Ask::MSG_REQUEST_NPC_DEFEND, Reply::MSG_NONE, "LANG_ERROR_REQUEST_DEFEND_NPC",
             plant({.hands = hands, .table = "6D"}), npc},
            {Ask::MSG_LIST_SAVING_GAMES, Reply::MSG_LIST_SAVING_GAMES, "LANG_ERROR_LIST_SAVING_GAMES"},
            {Ask::MSG_RESTORE_GAME, Reply::MSG_RESTORED_GAME, "LANG_ERROR_RESTORE_GAME", saved},
            {Ask::MSG_LIST_AVAILABLE_GAMES, Reply::MSG_LIST_AVAILABLE_GAMES, "LANG_ERROR_LIST_AVAILABLE_GAMES"},
            {Ask::MSG_JOIN_TO_GAME, Reply::MSG_JOINED_TO_GAME, "LANG_ERROR_JOIN_TO_GAME", bobs},
            {Ask::MSG_LIST_OWNER_INVITING_GAMES, Reply::MSG_LIST_OWNER_INVITING_GAMES,
             "LANG_ERROR_LIST_INVITING_GAMES"},
            {Ask::MSG_INVITE_PLAYER, Reply::MSG_INVITED_PLAYER, "LANG_ERROR_INVITE_PLAYER", inviting, data.npcID(1)},
            {Ask::MSG_REMOVE_PLAYER, Reply::MSG_REMOVED_PLAYER, "LANG_ERROR_REMOVE_PLAYER", inviting, npc},
            {Ask::MSG_START_GAME, Reply::MSG_STARTED_GAME, "LANG_ERROR_START_GAME", inviting},
            {Ask::MSG_REMOVE_GAME, Reply::MSG_REMOVED_GAME, "LANG_ERROR_REMOVE_GAME", inviting},
            {Ask::MSG_CREATE_GAME, Reply::MSG_CREATED_GAME, "LANG_ERROR_CREATE_GAME"},
            {Ask::MSG_LEAVE_GAME, Reply::MSG_LEAVED_GAME, "LANG_ERROR_LEAVE_GAME", leading},
            {Ask::MSG_LEAVE_ALL_GAMES, Reply::MSG_LEAVED_ALL_GAMES, "LANG_ERROR_LEAVE_ALL_GAMES"},
            {Ask::MSG_SAVE_PROFILE, Reply::MSG_NONE, "LANG_SERVER_ERROR"},
            {Ask::MSG_DELETE_PROFILE, Reply::MSG_NONE, "LANG_SERVER_ERROR"},
        };
    }

    CReply ask(const Guarded& request, const QString& hid) const
    {
        // One set of fields serves all the requests. The user id is Ann's or the row's whichever
        // key is sent, so with Bob's key the two disagree.
        return ann.ask(request.msgID, {{"hid", hid},
                                       {"userID", request.userID != 0 ? request.userID : ann.id()},
                                       {"gameID", request.gameID},
                                       {"gameType", 0},
                                       {"card", cardNamed("9C").hash()},
                                       {"msg", "hello"},
                                       {"userName", "Anna"},
                                       {"image", ""}});
    }

    auto everything() const { return std::array{rows("users"), rows("games"), rows("gameplayers"), rows("messages")}; }
};

TEST_F(Gate, NoOperationTakesAFalseKeyOrActsForAnotherUser)
{
    // The first user is an NPC. What its row holds in place of a key must not open the gate,
    // though it is found in the table.
    const QString marker = rows("users").front().text("hid");
    for (const Guarded& request : guardedRequests()) {
        SCOPED_TRACE(request.msgID);
        // Deals and NPC moves are refused during their first two seconds, which would make Ann's
        // own request fail.
        clock.advance(2s);
        const auto before = everything();
        for (const QString& hid : {QString(), QString("unknown"), marker}) {
            const CReply reply = ask(request, hid);
            // A false key gets the same answer whatever was asked, in place of the operation's own
            // reply.
            EXPECT_EQ(reply.message.msgID, CClientMessage::MSG_AUTH_RESPONSE);
            EXPECT_EQ(reply.message.text(), R"({"result":null,"errorMessage":"","errorID":40})");
        }
        // Bob's key is genuine and passes the gate, so here the operation itself must notice that
        // the user id is not his. Rows that name no user have nothing to compare and are left out.
        if (!request.refusal.isEmpty()) {
            const CReply reply = ask(request, bob.hid());
            const bool acknowledges =
                request.replyID == CClientMessage::MSG_NONE || request.replyID == CClientMessage::MSG_REMOVED_GAME;
            EXPECT_EQ(reply.message.msgID, request.replyID);
            EXPECT_EQ(outcome(reply), request.refusal);
            // Replies that merely acknowledge carry false when refused; the others carry no flag
            // at all.
            EXPECT_EQ(reply.json.findFlag("result").has_value(), acknowledges);
        }
        // This has to come before Ann's own request, which may well change the tables.
        EXPECT_TRUE(everything() == before);

        // Her success proves that the refusals came from the key or the user id and not from an
        // unsuitable position.
        const CReply own = ask(request, ann.hid());
        EXPECT_EQ(own.message.msgID, request.replyID);
        EXPECT_EQ(outcome(own), "ok");
    }
}

TEST_F(Gate, NobodyGetsAtAnothersGameUnderHisOwnName)
{
    for (const Guarded& request : guardedRequests()) {
        if (request.gameID == 0 || request.msgID == Ask::MSG_TRIGGER_RESET || request.msgID == Ask::MSG_GAME_SNAPSHOT)
            continue;
        clock.advance(2s);
        const auto before = rows("games");
        // total() gives 0 where there are no rows, while sum() would give null.
        const int seats = data.number("SELECT total(status) AS n FROM gameplayers");
        // Bob tries his own id, Ann's, and the one in the row, which is an NPC's, or 0 where the
        // row gives none. His replies are not looked at; only the tables decide.
        for (const int userID : {bob.id(), ann.id(), request.userID})
            bob.ask(request.msgID, {{"gameID", request.gameID}, {"userID", userID}, {"card", cardNamed("9C").hash()}});
        EXPECT_TRUE(rows("games") == before) << request.msgID;
        EXPECT_EQ(data.number("SELECT total(status) AS n FROM gameplayers"), seats) << request.msgID;
    }
}

} // namespace vesk
