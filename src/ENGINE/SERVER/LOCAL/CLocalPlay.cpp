/*
 * Hands out the snapshots of running games and puts every deal and move through rewrite(). That
 * finds the row, asks whether the change is admitted, applies it to the restored game, settles a
 * finished one and saves it, all in one transaction. A move leaves the trigger set, and no other
 * move gets in until resetTrigger() clears it.
 */
#include "ENGINE/SERVER/LOCAL/CLocalPlay.h"

#include "ENGINE/SERVER/LOCAL/CLocalAccounts.h"
#include "ENGINE/SERVER/LOCAL/CLocalRating.h"
#include "PLATFORM/DATABASE/CDatabase.h"
#include "PLATFORM/Log.h"

namespace vesk {

std::optional<QString> CLocalPlay::snapshot(int gameID, int userID) const
{
    CLocalAccounts(store()).updateVisited(userID);
    const auto row = isPlaying(gameID, userID) ? _games.find(gameID) : std::nullopt;
    if (!row || row->status == CGameModel::STATUS_NONE || row->status == CGameModel::STATUS_INVITING)
        return std::nullopt;
    return row->view(row->game(), userID);
}

bool CLocalPlay::deal(int gameID, int ownerID) const
{
    const auto admits = [&](const CGameRow& row) {
        return row.ownerID == ownerID && row.idle &&
               (row.status == CGameModel::STATUS_SHUFFLING || row.status == CGameModel::STATUS_ROUNDCOMPLETE);
    };
    return rewrite(gameID, admits, [&](CGameRow& /*row*/, CServerGameModel& game) {
        game.beginDeal(ownerID);
        return true;
    });
}

bool CLocalPlay::move(const CRequest& request, const CPlayGuard& guard, const Step& step) const
{
    // If user 5 asks for a step of player 9, the ids differ, so 5 must own the game and 9 must be
    // an NPC in it.
    const bool forNPC = guard.npcMove || request.userID != request.actingID;
    const auto admits = [&](const CGameRow& row) {
        return (row.status == guard.status || row.status == guard.otherStatus) && !row.triggered &&
               (!guard.npcMove || row.idle) && (!forNPC || row.ownerID == request.actingID) &&
               isPlaying(row.id, request.userID);
    };
    return rewrite(request.gameID, admits, [&](CGameRow& row, CServerGameModel& game) {
        const int seat = game.getPlayerIndex(request.userID);
        if (seat < 0 || (forNPC && game.players()[seat].type() != CGamePlayer::PLAYER_NPC))
            return false;
        // Reaches the table only if the step succeeds, since rewrite() saves nothing after a
        // refusal.
        row.triggered = true;
        const Refusal refusal = step(game, seat);
        if (refusal != Refusal::NONE)
            debugLog(QString("MOVE REFUSED: %1 in game %2").arg(describe(refusal)).arg(request.gameID));
        return refusal == Refusal::NONE;
    });
}

void CLocalPlay::resetTrigger(int gameID) const
{
    // Leaves time_updated alone, so the wait until the game is idle does not begin anew.
    db().execute("UPDATE games SET action_trigger = :trigger WHERE id = :gid", {{":trigger", false}, {":gid", gameID}});
}

bool CLocalPlay::rewrite(int gameID, const std::function<bool(const CGameRow&)>& admits,
                         const std::function<bool(CGameRow&, CServerGameModel&)>& change) const
{
    auto transaction = db().begin();
    auto row = _games.find(gameID);
    if (!row || row->locked || !admits(*row))
        return false;
    CServerGameModel game = row->game();
    if (!change(*row, game))
        return false;
    // Comes before save(), so that the settled game is stored together with the ratings and
    // balances it changed.
    CLocalRating(store()).doGameOver(game);
    _games.save(*row, game);
    transaction.commit();
    return true;
}

bool CLocalPlay::isPlaying(int gameID, int userID) const
{
    return _games.playerStatus(gameID, userID) == CGamePlayer::STATUS_GAMING;
}

} // namespace vesk
