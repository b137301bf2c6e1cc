/*
 * Moves games and their seats between the database and memory. A game is found as a row, rebuilt
 * from its snapshot by CGameRow::game(), changed in memory and written back by save(). Apart from
 * dbVacuum(), nothing here begins a transaction, so a caller that reads a row and then writes by
 * what it read has to hold one around both.
 */
#include "ENGINE/SERVER/LOCAL/CLocalGames.h"

#include "ENGINE/SERVER/LOCAL/CLocalRating.h"
#include "PLATFORM/DATABASE/CDatabase.h"

namespace vesk {

namespace {

// What `game_lock` holds while a game may be changed. find() takes every other value for a lock.
constexpr int SYNC_NONE = 0;

// A game or a line has to be older than these.
constexpr int IDLE_SECONDS = 1;
constexpr int ABANDONED_SECONDS = 3600;
constexpr int OLD_CHAT_SECONDS = 86400;

} // namespace

// save() keeps the collector in a column of its own, so restore() needs it beside the snapshot,
// and both have to come from the same row.
CServerGameModel CGameRow::game() const
{
    CServerGameModel game;
    game.restore(snapshot, collectorID);
    return game;
}

// Takes the game as an argument instead of restoring it, so that a caller who has just changed it
// shows the new state and not the row's old snapshot.
QString CGameRow::view(const CServerGameModel& game, int userID) const
{
    return game.toGameModel(id, ownerID, userID).serializeToJSON();
}

std::optional<CGameRow> CLocalGames::find(int gameID) const
{
    // The database compares whole seconds, and the difference must exceed IDLE_SECONDS: a game
    // updated at second 10 is not idle at 11 but is at 12.
    const auto row =
        db().selectFirst("SELECT owner, type, status, uid_collecting, game_lock, action_trigger, snapshot, "
                         "strftime('%s', 'now') - strftime('%s', time_updated) > :idle AS idle "
                         "FROM games WHERE id = :gid",
                         {{":gid", gameID}, {":idle", IDLE_SECONDS}});
    if (!row)
        return std::nullopt;
    return CGameRow{
        .id = gameID,
        .ownerID = row->integer("owner"),
        .type = row->integer("type"),
        .status = static_cast<CGameModel::Status>(row->integer("status")),
        .collectorID = row->integer("uid_collecting"),
        .locked = row->integer("game_lock") != SYNC_NONE,
        .triggered = row->flag("action_trigger"),
        .idle = row->flag("idle"),
        .snapshot = row->text("snapshot"),
    };
}

std::optional<CGameRow> CLocalGames::findOwned(int gameID, int ownerID, CGameModel::Status status) const
{
    // A missing game, another owner, another status and a lock all end in the same empty answer.
    auto row = find(gameID);
    return row && row->ownerID == ownerID && row->status == status && !row->locked ? row : std::nullopt;
}

int CLocalGames::add(int ownerID, const CServerGameModel& game) const
{
    // Writes the game's row alone. Even the owner has no seat until addPlayer() gives him one.
    return db().insert("INSERT INTO games (owner, type, time_created, time_updated, status, snapshot) "
                       "VALUES (:owner, :type, datetime('now'), datetime('now'), :status, :snapshot)",
                       {{":owner", ownerID},
                        {":type", game.gameType()},
                        {":status", game.gameStatus()},
                        {":snapshot", game.serialize()}});
}

// Only the id and the trigger are taken from `row`; everything else comes from `game`, so a status
// or snapshot changed in `row` is lost. The new time_updated also makes the game wait again before
// it counts as idle.
void CLocalGames::save(const CGameRow& row, const CServerGameModel& game) const
{
    db().execute("UPDATE games SET status = :status, snapshot = :snapshot, uid_collecting = :collector, "
                 "action_trigger = :trigger, game_lock = :lock, time_updated = datetime('now') WHERE id = :gid",
                 {{":status", game.gameStatus()},
                  {":snapshot", game.serialize()},
                  {":collector", game.collectorID()},
                  {":trigger", row.triggered},
                  {":lock", SYNC_NONE},
                  {":gid", row.id}});
}

void CLocalGames::remove(int gameID) const
{
    db().execute("DELETE FROM games WHERE id = :gid", {{":gid", gameID}});
    db().execute("DELETE FROM gameplayers WHERE gid = :gid", {{":gid", gameID}});
}

std::vector<CGamePlayer> CLocalGames::players(int gameID) const
{
    // Seats are ordered by time_invited, and rowid settles ties within one second. The left join
    // keeps a seat even if its user has no row any more.
    std::vector<CGamePlayer> players;
    for (const CSqlRow& row : db().select("SELECT uid, status, name, avatar, balance "
                                          "FROM gameplayers LEFT JOIN users ON users.id = uid "
                                          "WHERE gid = :gid ORDER BY time_invited, gameplayers.rowid",
                                          {{":gid", gameID}})) {
        CGamePlayer& player = players.emplace_back();
        player.setID(row.integer("uid"));
        // No column tells an NPC from a user here; the store's list of NPCs decides.
        player.setType(store().findNPC(player.id()) ? CGamePlayer::PLAYER_NPC : CGamePlayer::PLAYER_REAL);
        player.setStatus(static_cast<CGamePlayer::Status>(row.integer("status")));
        player.setName(row.text("name"));
        player.setImageSrc(row.text("avatar"));
        player.setBalance(row.integer("balance"));
        player.setDescription(CLocalRating(store()).getUserDescription(player.id()));
    }
    return players;
}

CGamePlayer::Status CLocalGames::playerStatus(int gameID, int userID) const
{
    const auto row = db().selectFirst("SELECT status FROM gameplayers WHERE uid = :uid AND gid = :gid",
                                      {{":uid", userID}, {":gid", gameID}});
    return row ? static_cast<CGamePlayer::Status>(row->integer("status")) : CGamePlayer::STATUS_NONE;
}

void CLocalGames::addPlayer(int gameID, int userID, CGamePlayer::Status status) const
{
    db().execute("INSERT INTO gameplayers (uid, gid, status, time_invited, time_updated) "
                 "VALUES (:uid, :gid, :status, datetime('now'), datetime('now'))",
                 {{":uid", userID}, {":gid", gameID}, {":status", status}});
}

void CLocalGames::setPlayerStatus(int gameID, int userID, CGamePlayer::Status status) const
{
    // Leaves time_invited alone, so a player keeps his place in the seat order, whereas
    // CLocalLobby::invite() renews it.
    db().execute(
        "UPDATE gameplayers SET status = :status, time_updated = datetime('now') WHERE uid = :uid AND gid = :gid",
        {{":status", status}, {":uid", userID}, {":gid", gameID}});
}

void CLocalGames::removePlayer(int gameID, int userID) const
{
    db().execute("DELETE FROM gameplayers WHERE uid = :uid AND gid = :gid", {{":uid", userID}, {":gid", gameID}});
}

void CLocalGames::removePlayersWithoutGame() const
{
    // For use after games were deleted by a condition, when their ids are not at hand.
    db().execute("DELETE FROM gameplayers WHERE gid NOT IN (SELECT id FROM games)");
}

void CLocalGames::updatePlayer(int userID) const
{
    logDatabaseError([&] {
        db().execute("UPDATE gameplayers SET time_updated = datetime('now') WHERE uid = :uid", {{":uid", userID}});
    });
}

// A game last changed 3601 seconds ago goes, one of 3600 stays, and a breakable one stays at any
// age. The lobby calls this before it begins a transaction of its own.
void CLocalGames::dbVacuum() const
{
    logDatabaseError([this] {
        auto transaction = db().begin();
        if (db().execute("DELETE FROM games "
                         "WHERE strftime('%s', 'now') - strftime('%s', time_updated) > :age AND NOT breakable",
                         {{":age", ABANDONED_SECONDS}}) == 0)
            return;
        removePlayersWithoutGame();
        db().execute("DELETE FROM messages WHERE strftime('%s', 'now') - strftime('%s', time_added) > :age",
                     {{":age", OLD_CHAT_SECONDS}});
        transaction.commit();
    });
}

} // namespace vesk
