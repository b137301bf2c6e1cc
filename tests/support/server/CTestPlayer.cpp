/*
 * Plays a registered user who talks to the server only through requests on a CServerLine. step()
 * reads whose turn it is from a snapshot and sends at most one game action, either this player's
 * own or, for the game's owner, one on behalf of an NPC or a request to deal. playGame() lets the
 * players step in turn until the game ends.
 */
#include "support/server/CTestPlayer.h"

#include "ENGINE/MODEL/CAuthModel.h"
#include "support/CManualClock.h"
#include "support/Testing.h"

#include <algorithm>

namespace vesk {

namespace {

using Ask = CServerMessage;

/// Null while the game waits for no seat.
const CGamePlayer* playerToAct(const CGameModel& game)
{
    // The seat to act is the one that bears the mark fitting the status: collect while cards are
    // dealt, and attack or defend, after the game's action, while a round is played.
    auto mark = CGamePlayer::ACTION_COLLECT;
    if (game.gameStatus() == CGameModel::STATUS_PLAYING || game.gameStatus() == CGameModel::STATUS_TAKINGCARDS)
        mark = game.actionID() == CGameModel::ACTION_ATTACK ? CGamePlayer::ACTION_ATTACK : CGamePlayer::ACTION_DEFEND;
    else if (game.gameStatus() != CGameModel::STATUS_DEALINGCARDS)
        return nullptr;
    const auto found = std::ranges::find(game.players(), mark, &CGamePlayer::action);
    return found != game.players().end() ? &*found : nullptr;
}

/// The viewer's lowest playable card, a plain one if possible; empty if there is none.
CPlayingCard cheapestCard(const CGameModel& game)
{
    // Pairs compare the trump flag first, and false sorts before true, so a plain ace is cheaper
    // than the six of trumps.
    const auto worth = [&](const CPlayingCard& card) {
        return std::pair(card.suit() == game.packCards().trumpCard().suit(), card.rank());
    };
    CPlayingCard cheapest;
    // Relies on the viewer being the first player in their own snapshot.
    for (const auto& card : game.players().front().cards()) {
        if (card->enabled() && (cheapest.isEmpty() || worth(*card) < worth(cheapest)))
            cheapest.cloneCard(*card);
    }
    return cheapest;
}

int requestOnBehalf(const CGameModel& game)
{
    if (game.gameStatus() == CGameModel::STATUS_DEALINGCARDS)
        return Ask::MSG_REQUEST_CARD;
    return game.actionID() == CGameModel::ACTION_ATTACK ? Ask::MSG_REQUEST_NPC_ATTACK : Ask::MSG_REQUEST_NPC_DEFEND;
}

int ownMove(const CGameModel& game, const CPlayingCard& card)
{
    if (game.actionID() == CGameModel::ACTION_ATTACK)
        return Ask::MSG_ATTACK;
    // Passes the attack on only with a card that cannot beat it; a card that can do both is used
    // to beat.
    const bool transfers = game.isShiftUpGame() && game.isCanShiftUp(card) && !game.isCanStrikeOff(card);
    return transfers ? Ask::MSG_SHIFTUP : Ask::MSG_STRIKEOFF;
}

} // namespace

CTestPlayer::CTestPlayer(CServerLine& line, const QString& login)
    : _line(line)
{
    const CReply reply =
        line.ask(Ask::MSG_REGISTRATION, {{"login", login}, {"password", PASSWORD}, {"fullName", login}});
    EXPECT_TRUE(reply.ok()) << reply.message.text();
    const auto auth =
        CAuthModel::createFromString(reply.json.findObject("result").value_or(CJsonObject()).text("auth"));
    _id = auth.uid;
    _hid = auth.hid;
}

CReply CTestPlayer::ask(int msgID, CJsonObject payload) const
{
    // Values already in the payload win over these defaults. That is how accept() can name a guest
    // as userID while hid and ownerID remain this player's.
    for (const auto& [key, value] : {CJsonObject::Member{"hid", _hid}, {"ownerID", _id}, {"userID", _id}})
        payload.set(key, payload.findValue(key).value_or(value));
    return _line.ask(msgID, payload);
}

CGameModel CTestPlayer::create(int gameType) const
{
    return ask(Ask::MSG_CREATE_GAME, {{"gameType", gameType}}).game();
}

CReply CTestPlayer::join(int gameID) const
{
    return ask(Ask::MSG_JOIN_TO_GAME, {{"gameID", gameID}});
}

CReply CTestPlayer::accept(int gameID, int userID) const
{
    return ask(Ask::MSG_INVITE_PLAYER, {{"gameID", gameID}, {"userID", userID}});
}

CReply CTestPlayer::start(int gameID) const
{
    return ask(Ask::MSG_START_GAME, {{"gameID", gameID}});
}

CReply CTestPlayer::leave(int gameID) const
{
    return ask(Ask::MSG_LEAVE_GAME, {{"gameID", gameID}});
}

int CTestPlayer::startGame(int gameType, int npcs, const std::vector<const CTestPlayer*>& guests) const
{
    const CGameModel game = create(gameType);
    for (const CTestPlayer* guest : guests) {
        guest->join(game.gameID());
        accept(game.gameID(), guest->id());
    }
    // This snapshot dates from before the guests joined, so they cannot shift its seats; seat 0 is
    // passed over as the owner's.
    for (int i = 1; i <= npcs; ++i)
        accept(game.gameID(), game.players().at(i).id());
    // The owner counts too: one NPC and two guests make 4.
    EXPECT_EQ(start(game.gameID()).game().countPlayers(), 1 + npcs + std::ssize(guests));
    return game.gameID();
}

CGameModel CTestPlayer::snapshot(int gameID) const
{
    return ask(Ask::MSG_GAME_SNAPSHOT, {{"gameID", gameID}}).game();
}

CReply CTestPlayer::move(int msgID, int gameID, const CPlayingCard& card) const
{
    // ask() waits for the reply, so the reset has been answered before the move is sent.
    ask(Ask::MSG_TRIGGER_RESET, {{"gameID", gameID}});
    return ask(msgID, {{"gameID", gameID}, {"card", card.hash()}});
}

CReply CTestPlayer::moveFor(int msgID, int gameID, int userID) const
{
    ask(Ask::MSG_TRIGGER_RESET, {{"gameID", gameID}});
    return ask(msgID, {{"gameID", gameID}, {"userID", userID}});
}

bool CTestPlayer::step(int gameID) const
{
    return step(snapshot(gameID));
}

bool CTestPlayer::step(const CGameModel& game) const
{
    const bool owns = game.gameOwnerID() == _id;
    // Between rounds no seat is to act, and only the owner asks for the next deal, so several
    // players stepping in turn do not ask twice.
    if (game.gameStatus() == CGameModel::STATUS_SHUFFLING || game.gameStatus() == CGameModel::STATUS_ROUNDCOMPLETE)
        return owns && ask(Ask::MSG_REQUEST_DEAL, {{"gameID", game.gameID()}}).ok();

    const CGamePlayer* next = playerToAct(game);
    // An NPC's turn belongs to the owner and a person's turn to that person, so no two players act
    // for the same seat.
    if (!next || (next->type() == CGamePlayer::PLAYER_NPC ? !owns : next->id() != _id))
        return false;
    // Cards are drawn with the same request for every seat, even the player's own.
    if (next->id() != _id || game.gameStatus() == CGameModel::STATUS_DEALINGCARDS)
        return moveFor(requestOnBehalf(game), game.gameID(), next->id()).ok();

    const CPlayingCard card = cheapestCard(game);
    const CReply reply = move(ownMove(game, card), game.gameID(), card);
    EXPECT_TRUE(reply.ok()) << "a legal move was refused: " << reply.message.text();
    return reply.ok();
}

// Gives true only if the game reaches STATUS_GAMEOVER within `turns` rounds of the players; a
// later status or running out of turns gives false.
bool playGame(int gameID, const std::vector<const CTestPlayer*>& players, CManualClock& clock, int turns)
{
    for (int turn = 0; turn < turns; ++turn) {
        bool moved = false;
        for (const CTestPlayer* player : players) {
            // Taken anew for each player, as the step before may have changed the game, and each
            // sees it from their own seat.
            const CGameModel game = player->snapshot(gameID);
            if (game.gameID() != gameID || game.gameStatus() >= CGameModel::STATUS_GAMEOVER)
                return game.gameStatus() == CGameModel::STATUS_GAMEOVER;
            moved |= player->step(game);
        }
        // Time moves on only when nobody could act, so that whatever waits for the clock can come
        // due.
        if (!moved)
            clock.advance(2s);
    }
    return false;
}

} // namespace vesk
