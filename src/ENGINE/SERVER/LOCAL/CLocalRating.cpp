/*
 * Keeps ratings, game counters and balances, and reads them for the lists and seats.
 * doPlayerStartGame() takes a player's cost and counts the start; doGameOver() later counts the
 * ending, changes the ratings and pays the winners. Neither begins a transaction, so both belong
 * in the caller's, which also stores the game.
 */
#include "ENGINE/SERVER/LOCAL/CLocalRating.h"

#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/SERVER/LOCAL/Costs.h"
#include "ENGINE/SERVER/LOCAL/Schema.h"
#include "ENGINE/SERVER/RULES/CServerGameModel.h"
#include "ENGINE/SERVER/RULES/Score.h"
#include "LIB/CStringUtils.h"
#include "PLATFORM/DATABASE/CDatabase.h"

namespace vesk {

namespace {

// The row has to hold all columns of `gamerating`, as the counters of every game type are read.
void readRating(CGameUserEntity& user, const CSqlRow& row)
{
    user.lastGameID = row.integer("game_last_played");
    user.lastGameTime = row.time("time_last_played");
    user.rating = row.real("rating");
    for (int gameType = 0; gameType < CGameModel::GAME_TYPE_COUNT; ++gameType) {
        for (const auto& [name, member] : COUNTER_COLUMNS)
            user.stats[gameType].*member = row.integer(counterColumn(gameType, name));
    }
}

/// The SQL assignment that adds one to a counter.
std::string increment(int gameType, const char* counter)
{
    // SQL can bind values but not column names, so the name goes into the text itself.
    const std::string column = counterColumn(gameType, counter);
    return column + " = " + column + " + 1";
}

// A win with shoulder straps adds to `ended`, `wins` and `ep_wins`, a plain loss to `ended` and
// `loses`.
std::string countEnding(int gameType, bool won, bool shoulderStraps)
{
    std::string sql = increment(gameType, "ended") + ", " + increment(gameType, won ? "wins" : "loses");
    if (shoulderStraps)
        sql += ", " + increment(gameType, won ? "ep_wins" : "ep_loses");
    return sql;
}

} // namespace

void readProfile(CGameUserEntity& user, const CSqlRow& row)
{
    user.uid = row.integer("id");
    user.name = row.text("name");
    user.imageSrc = row.text("avatar");
    user.balance = row.integer("balance");
}

QString CLocalRating::list(int limit) const
{
    const auto rows = db().select("SELECT gamerating.*, id, name, avatar, balance "
                                  "FROM gamerating LEFT JOIN users ON id = uid "
                                  "ORDER BY rating DESC, gamerating.rowid LIMIT :limit",
                                  {{":limit", limit}});
    return CStringUtils::join(rows, RATING_SEPARATOR, [this](const CSqlRow& row) {
        CGameUserEntity user;
        readProfile(user, row);
        readRating(user, row);
        if (const CGameUserEntity* npc = store().findNPC(user.uid)) {
            user.type = CGamePlayer::PLAYER_NPC;
            user.description = npc->description;
        } else {
            // Has to follow readRating(), so that the description is made from figures already
            // read.
            user.makeDescription();
        }
        return user.serialize();
    });
}

void CLocalRating::readStatistics(CGameUserEntity& user) const
{
    // A user without a row keeps the default figures.
    if (const auto row = db().selectFirst("SELECT * FROM gamerating WHERE uid = :uid", {{":uid", user.uid}}))
        readRating(user, *row);
}

CGameUserEntity CLocalRating::getUserStatistics(int userID) const
{
    CGameUserEntity user;
    // Set first, because readStatistics() searches by it.
    user.uid = userID;
    // They only adorn a seat, which is no reason to keep anybody from playing.
    logDatabaseError([&] { readStatistics(user); });
    return user;
}

QString CLocalRating::getUserDescription(int userID) const
{
    if (const CGameUserEntity* npc = store().findNPC(userID))
        return npc->description;
    CGameUserEntity user = getUserStatistics(userID);
    user.makeDescription();
    return user.description;
}

void CLocalRating::doPlayerStartGame(int gameType, int userID) const
{
    addToBalance(userID, -getCostGame(gameType));
    // Without a row the update below would change nothing and the start would go uncounted.
    ensureRow(userID);
    db().execute("UPDATE gamerating SET " + increment(gameType, "started") + " WHERE uid = :uid", {{":uid", userID}});
}

// CLocalPlay calls this after every change, so a game that is not over has to pass through
// untouched.
void CLocalRating::doGameOver(CServerGameModel& game) const
{
    if (game.gameStatus() != CGameModel::STATUS_GAMEOVER)
        return;
    const int gameType = game.gameType();
    // The scores are indexed by seat, in step with players().
    const std::vector<CSeatScore> scores = game.settle(getCostGame(gameType));
    for (const CGamePlayer& player : game.players())
        ensureRow(player.id());
    for (int seat = 0; seat < game.countPlayers(); ++seat) {
        const int userID = game.players()[seat].id();
        const CSeatScore& score = scores[seat];
        db().execute("UPDATE gamerating SET time_last_played = datetime('now'), game_last_played = :type, "
                     "rating = rating + :change, " +
                         countEnding(gameType, score.won, game.isShoulderStraps()) + " WHERE uid = :uid",
                     {{":type", gameType}, {":change", score.ratingChange}, {":uid", userID}});
        // Losers are not charged here, as everybody's cost was taken at the start.
        if (score.won)
            addToBalance(userID, score.winnings);
    }
}

void CLocalRating::addToBalance(int userID, double amount) const
{
    // The database adds to the current value, so no balance read earlier can overwrite a newer
    // one.
    db().execute("UPDATE users SET balance = balance + :amount WHERE id = :uid",
                 {{":amount", amount}, {":uid", userID}});
}

void CLocalRating::ensureRow(int userID) const
{
    // An existing row stays as it is, which makes repeated calls harmless to its counters.
    db().execute("INSERT INTO gamerating (uid, time_last_played) VALUES (:uid, datetime('now')) "
                 "ON CONFLICT (uid) DO NOTHING",
                 {{":uid", userID}});
}

} // namespace vesk
