/*
 * Withdraws users from games and brings broken-off games back, working on the stored rows and on
 * the model read from their snapshot. Both ways of leaving end in withdraw(), which breaks off a
 * running game; list() and restore() undo that with resume(), the first for display and the second
 * for good. A player's status stands in the snapshot and in `gameplayers`, so breaking off and
 * restoring write both within one transaction.
 */
#include "ENGINE/SERVER/LOCAL/CLocalSavedGames.h"

#include "ENGINE/MODEL/Lists.h"
#include "PLATFORM/DATABASE/CDatabase.h"

#include <QStringList>

namespace vesk {

namespace {

// A broken-off game counts as ended although restore() can bring it back, so withdraw() leaves it
// alone.
bool hasEnded(CGameModel::Status status)
{
    return status == CGameModel::STATUS_GAMEOVER || status == CGameModel::STATUS_GAMEBREAK;
}

} // namespace

void CLocalSavedGames::leave(int gameID, int userID) const
{
    auto transaction = db().begin();
    if (_games.playerStatus(gameID, userID) != CGamePlayer::STATUS_NONE)
        withdraw(gameID, userID);
    transaction.commit();
}

void CLocalSavedGames::leaveAll(int userID) const
{
    auto transaction = db().begin();
    for (const CSqlRow& row : db().select(
             "SELECT id FROM games JOIN gameplayers ON gid = id "
             "WHERE uid = :uid AND games.status NOT IN (:over, :broken)",
             {{":uid", userID}, {":over", CGameModel::STATUS_GAMEOVER}, {":broken", CGameModel::STATUS_GAMEBREAK}}))
        withdraw(row.integer("id"), userID);
    transaction.commit();
}

std::optional<QString> CLocalSavedGames::list(int ownerID) const
{
    _games.dbVacuum();
    const auto rows = db().select(
        "SELECT id, snapshot FROM games JOIN gameplayers ON gid = id AND uid = owner "
        "WHERE owner = :owner AND games.status = :broken AND gameplayers.status = :left "
        "ORDER BY time_created, id",
        {{":owner", ownerID}, {":broken", CGameModel::STATUS_GAMEBREAK}, {":left", CGamePlayer::STATUS_LEAVED}});
    if (rows.empty())
        return std::nullopt;

    QStringList snapshots;
    for (const CSqlRow& row : rows) {
        CServerGameModel game;
        game.restore(row.text("snapshot"));
        // This state is not saved: listing leaves the stored game broken off.
        game.resume();
        if (!hasEnded(game.gameStatus()))
            snapshots.append(game.toGameModel(row.integer("id"), ownerID, ownerID).serializeToJSON());
    }
    return snapshots.join(LIST_SEPARATOR);
}

std::optional<QString> CLocalSavedGames::restore(int gameID, int ownerID) const
{
    auto transaction = db().begin();
    const auto row = _games.findOwned(gameID, ownerID, CGameModel::STATUS_GAMEBREAK);
    if (!row)
        return std::nullopt;
    CServerGameModel game = row->game();
    game.resume();
    if (game.gameStatus() == CGameModel::STATUS_GAMEBREAK) {
        // It has no state to go back to.
        _games.remove(gameID);
        _games.removePlayersWithoutGame();
        transaction.commit();
        return std::nullopt;
    }

    // resume() gave the seats that had left their old statuses back; without this, their rows
    // would still say that they left.
    for (const CGamePlayer& player : game.players())
        _games.setPlayerStatus(gameID, player.id(), player.status());
    _games.save(*row, game);
    transaction.commit();
    return row->view(game, ownerID);
}

// Runs inside the caller's transaction and does nothing to a game that is missing, locked or
// ended.
void CLocalSavedGames::withdraw(int gameID, int userID) const
{
    const auto row = _games.find(gameID);
    if (!row || row->locked || hasEnded(row->status))
        return;
    CServerGameModel game = row->game();
    if (game.gameStatus() == CGameModel::STATUS_GAMEOVER)
        return;
    // While players are still gathering, leaving only removes the player's row; the game is not
    // broken off.
    if (row->status == CGameModel::STATUS_INVITING) {
        _games.removePlayer(gameID, userID);
        return;
    }

    _games.setPlayerStatus(gameID, userID, CGamePlayer::STATUS_LEAVED);
    if (const int seat = game.getPlayerIndex(userID); seat >= 0) {
        game.breakOff(seat);
        _games.save(*row, game);
    }
}

} // namespace vesk
