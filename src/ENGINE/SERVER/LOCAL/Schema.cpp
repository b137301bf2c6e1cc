#include "ENGINE/SERVER/LOCAL/Schema.h"

#include "ENGINE/MODEL/CGameModel.h"
#include "LIB/Version.h"
#include "PLATFORM/DATABASE/CDatabase.h"
#include "PLATFORM/Log.h"
#include "PLATFORM/StartFailure.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace vesk {

namespace {

/// Copies of databases of other versions that may lie side by side under one version's name.
constexpr int MAX_COPIES = 1000;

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

/// As the log shows a version read from the file.
QString shownVersion(const QString& version)
{
    return version.isEmpty() ? "none" : peerText(version);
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

/// Those of the game's tables that the file holds.
QStringList gameTables(CDatabase& db)
{
    QStringList found;
    for (const CSqlRow& row : db.select("SELECT name FROM sqlite_master WHERE type = :type", {{":type", "table"}}))
        found.append(row.text("name"));
    QStringList tables;
    for (const QString table : TABLES) {
        if (found.contains(table))
            tables.append(table);
    }
    return tables;
}

/// Whether nothing, not even a dangling link, goes by that name or by those of SQLite's files beside it.
bool isFree(const QString& path)
{
    return std::ranges::none_of(std::initializer_list<QString>{path, path + "-wal", path + "-shm", path + "-journal"},
                                [](const QString& name) {
                                    const QFileInfo entry(name);
                                    return entry.exists() || entry.isSymLink();
                                });
}

/// A name of its own in `folder` for the copy of a database of `version`, such as "dbVesk-4.1.0.900.db". The version
/// comes from the file, so it names the copy only when it is a plain piece of a file name.
QString copyPath(const QDir& folder, const QString& version)
{
    static const QRegularExpression plain("^[0-9A-Za-z][0-9A-Za-z._-]{0,39}$");
    const QString piece = version.isEmpty() ? "none" : plain.match(version).hasMatch() ? version : "unknown";
    for (int copy = 1; copy <= MAX_COPIES; ++copy) {
        const QString number = copy == 1 ? QString() : '-' + QString::number(copy);
        const QString path = folder.filePath(QString("dbVesk-%1%2.db").arg(piece, number));
        if (isFree(path))
            return path;
    }
    return folder.filePath(QString("dbVesk-%1-%2.db").arg(piece).arg(MAX_COPIES));
}

/// Copies the database whole before anything of it is dropped; without the copy, nothing is.
QString keepCopy(CDatabase& db, const QString& folder, const QString& version)
{
    const QString path = copyPath(QDir(folder), version);
    try {
        db.copyTo(path);
        return path;
    } catch (const std::exception& error) {
        const QString reason = QString::fromLocal8Bit(error.what());
        throw CStartError({CStartFailure::NO_COPY, path, reason},
                          QString("DATABASE KEPT: its version is %1, the game's %2, and its copy could not be made: %3")
                              .arg(shownVersion(version), fullVersion(), reason));
    }
}

} // namespace

std::string counterColumn(int gameType, const char* counter)
{
    return "game_" + std::to_string(gameType) + '_' + counter;
}

void prepareSchema(CDatabase& db, const QString& folder)
{
    // Another instance that starts at the same moment must not find `config` before its version row is in it.
    auto transaction = db.begin();
    const QString version = storedVersion(db);
    QStringList dropped;
    QString copy;
    if (version != fullVersion()) {
        dropped = gameTables(db);
        if (!dropped.isEmpty())
            copy = keepCopy(db, folder, version);
        for (const char* table : TABLES)
            db.execute(std::string("DROP TABLE IF EXISTS ") + table);
    }
    db.execute(CONFIG);
    db.execute("REPLACE INTO config (name, value, comment) VALUES (:name, :value, :comment)",
               {{":name", "version"}, {":value", fullVersion()}, {":comment", "Current version of the application."}});
    const std::string rating = gameRating();
    for (const char* sql : {USERS, GAMES, GAME_PLAYERS, GAME_PLAYERS_INDEX, rating.c_str(), NPC, MESSAGES})
        db.execute(sql);
    transaction.commit();

    // Accounts, games and chat leave the database with them, so the log says why and where their copy is.
    if (!dropped.isEmpty())
        debugLog(QString("DATABASE DISCARDED: its version is %1, the game's %2; dropped %3; its copy is %4")
                     .arg(shownVersion(version), fullVersion(), dropped.join(", "), copy));
}

} // namespace vesk
