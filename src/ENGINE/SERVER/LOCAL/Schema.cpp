#include "ENGINE/SERVER/LOCAL/Schema.h"

#include "ENGINE/MODEL/CGameModel.h"
#include "LIB/Version.h"
#include "PLATFORM/DATABASE/CDatabase.h"
#include "PLATFORM/Log.h"

namespace vesk {

namespace {

constexpr const char* TABLES[] = {"config", "users", "games", "gameplayers", "gamerating", "npc", "messages"};

constexpr const char* CONFIG = R"(CREATE TABLE IF NOT EXISTS config (
    name TEXT UNIQUE NOT NULL,
    value TEXT NOT NULL DEFAULT '',
    comment TEXT NOT NULL DEFAULT ''))";

constexpr const char* USERS = R"(CREATE TABLE IF NOT EXISTS users (
    id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    login TEXT NOT NULL UNIQUE DEFAULT '',
    password TEXT NOT NULL DEFAULT '',
    name TEXT NOT NULL DEFAULT '',
    balance INT NOT NULL DEFAULT '0',
    avatar TEXT NOT NULL DEFAULT '',
    hid TEXT NOT NULL DEFAULT '',
    regtime DATETIME NOT NULL,
    last_visited DATETIME NOT NULL))";

constexpr const char* GAMES = R"(CREATE TABLE IF NOT EXISTS games (
    id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    hid TEXT NOT NULL DEFAULT '',
    owner INTEGER NOT NULL DEFAULT '0',
    type INT NOT NULL DEFAULT '0',
    time_created DATETIME NOT NULL,
    time_updated DATETIME NOT NULL,
    game_lock INT NOT NULL DEFAULT '0',
    status INT NOT NULL DEFAULT '0',
    uid_collecting INTEGER NOT NULL DEFAULT '0',
    snapshot TEXT NOT NULL DEFAULT '',
    action_trigger INT NOT NULL DEFAULT '0',
    breakable INT NOT NULL DEFAULT '0'))";

constexpr const char* GAME_PLAYERS = R"(CREATE TABLE IF NOT EXISTS gameplayers (
    uid INTEGER NOT NULL DEFAULT '0',
    gid INTEGER NOT NULL DEFAULT '0',
    status INT NOT NULL DEFAULT '0',
    time_invited DATETIME NOT NULL,
    time_updated DATETIME NOT NULL))";

constexpr const char* GAME_PLAYERS_INDEX = "CREATE UNIQUE INDEX IF NOT EXISTS id ON gameplayers (uid, gid)";

constexpr const char* NPC = R"(CREATE TABLE IF NOT EXISTS npc (
    uid INTEGER NOT NULL UNIQUE,
    description TEXT NOT NULL DEFAULT ''))";

constexpr const char* MESSAGES = R"(CREATE TABLE IF NOT EXISTS messages (
    id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    uid INTEGER NOT NULL DEFAULT '0',
    gid INTEGER NOT NULL DEFAULT '0',
    msg TEXT NOT NULL DEFAULT '',
    time_added DATETIME NOT NULL))";

std::string gameRating()
{
    std::string sql = R"(CREATE TABLE IF NOT EXISTS gamerating (
    uid INTEGER NOT NULL UNIQUE,
    time_last_played DATETIME NOT NULL,
    game_last_played INT NOT NULL DEFAULT '0',
)";
    for (int gameType = 0; gameType < CGameModel::GAME_TYPE_COUNT; ++gameType) {
        for (const CCounterColumn& counter : COUNTER_COLUMNS)
            sql += "    " + counterColumn(gameType, counter.name) + " INT NOT NULL DEFAULT '0',\n";
    }
    return sql + "    rating REAL NOT NULL DEFAULT '0')";
}

/// Empty when the file holds no version. Throws if it cannot tell: a file that is locked or damaged must not be taken
/// for an old one and emptied.
QString storedVersion(CDatabase& db)
{
    if (!db.selectFirst("SELECT 1 FROM sqlite_master WHERE name = :name", {{":name", "config"}}))
        return {};
    const auto row = db.selectFirst("SELECT value FROM config WHERE name = :name", {{":name", "version"}});
    return row ? row->text("value") : QString();
}

/// Drops each of the game's tables, and names those that were there.
QStringList discard(CDatabase& db)
{
    QStringList found;
    for (const CSqlRow& row : db.select("SELECT name FROM sqlite_master WHERE type = :type", {{":type", "table"}}))
        found.append(row.text("name"));
    QStringList dropped;
    for (const QString table : TABLES) {
        if (found.contains(table))
            dropped.append(table);
        db.execute("DROP TABLE IF EXISTS " + table.toStdString());
    }
    return dropped;
}

} // namespace

std::string counterColumn(int gameType, const char* counter)
{
    return "game_" + std::to_string(gameType) + '_' + counter;
}

void prepareSchema(CDatabase& db)
{
    // Another instance that starts at the same moment must not find `config` before its version row is in it.
    auto transaction = db.begin();
    const QString version = storedVersion(db);
    const QStringList dropped = version == fullVersion() ? QStringList() : discard(db);
    db.execute(CONFIG);
    db.execute("REPLACE INTO config (name, value, comment) VALUES (:name, :value, :comment)",
               {{":name", "version"}, {":value", fullVersion()}, {":comment", "Current version of the application."}});
    const std::string rating = gameRating();
    for (const char* sql : {USERS, GAMES, GAME_PLAYERS, GAME_PLAYERS_INDEX, rating.c_str(), NPC, MESSAGES})
        db.execute(sql);
    transaction.commit();

    // Accounts, games and chat are lost with them, so the log keeps what and why.
    if (!dropped.isEmpty())
        debugLog(QString("DATABASE DISCARDED: its version is %1, the game's %2; dropped %3")
                     .arg(version.isEmpty() ? "none" : version, fullVersion(), dropped.join(", ")));
}

} // namespace vesk
