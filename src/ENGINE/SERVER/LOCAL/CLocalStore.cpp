#include "ENGINE/SERVER/LOCAL/CLocalStore.h"

#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/SERVER/LOCAL/CLocalRating.h"
#include "ENGINE/SERVER/LOCAL/Schema.h"
#include "LIB/PictureJson.h"
#include "PLATFORM/CJsonObject.h"
#include "PLATFORM/CResources.h"
#include "PLATFORM/DATABASE/CDatabase.h"
#include "PLATFORM/PrivateFile.h"
#include "PLATFORM/StartFailure.h"

#include <QDir>

#include <algorithm>

namespace vesk {

namespace {

constexpr int NPC_BALANCE = 10000;

/// SQLite would open a protected file for reading alone, and report nothing until the first write.
void demandAccess(const QFileInfo& file)
{
    if (file.exists() && !(file.isReadable() && file.isWritable()))
        throw CStartError({CStartFailure::NOT_WRITABLE, file.filePath(), "Permission denied"},
                          "SECURITY ERROR: " + file.filePath() + ": Permission denied");
}

/// A FIFO would hang the server at its first read, and a link would take its writes elsewhere; either is left alone.
void demandRegularFile(const QString& path)
{
    if (!isRegularOrMissing(path))
        throw CStartError({CStartFailure::NOT_A_FILE, path, "no regular file"},
                          "SECURITY ERROR: " + path + " is no regular file: Permission denied");
}

/// The folder is made before the application starts; all that can be done here is to say that it could not be.
void demandFolder(const QFileInfo& folder)
{
    if (!folder.isDir())
        throw CStartError({CStartFailure::NO_FOLDER, folder.filePath(), "no folder"},
                          "FOLDER ERROR: " + folder.filePath() + " is no folder");
}

void addNPC(CDatabase& db, int index, const CJsonObject& texts)
{
    const QString name = texts.text("name");
    if (db.selectFirst("SELECT 1 FROM users JOIN npc ON npc.uid = users.id WHERE name = :name", {{":name", name}}))
        return;

    const QString source = "NPC_" + QString::number(index);
    const QString avatar = source + IMAGE_SEPARATOR.toString() + toPictureJson(CResources::image("RImage" + source));
    // The marker only orders the NPCs: no row that `npc` names can sign in.
    const QString marker = "NPC " + QString::number(index);

    auto transaction = db.begin();
    const int userID =
        db.insert("INSERT INTO users (login, password, name, balance, avatar, hid, regtime, last_visited) "
                  "VALUES (:name, :marker, :name, :balance, :avatar, :marker, datetime('now'), datetime('now'))",
                  {{":name", name}, {":marker", marker}, {":balance", NPC_BALANCE}, {":avatar", avatar}});
    db.execute("INSERT INTO npc (uid, description) VALUES (:uid, :description)",
               {{":uid", userID}, {":description", texts.text("description")}});
    transaction.commit();
}

void addMissingNPCs(CDatabase& db)
{
    int index = 0;
    for (const CJsonObject& texts : CJsonObject::parseList(QString::fromUtf8(CResources::bytes("RTextNPCs")))) {
        // The game can do without one of them, and the next start tries again.
        logDatabaseError([&, npc = index++] { addNPC(db, npc, texts); });
    }
}

} // namespace

CLocalStore::CLocalStore() = default;
CLocalStore::~CLocalStore() = default;

void CLocalStore::open(const QString& folder)
{
    const QString place = QDir(folder).absolutePath();
    const QString path = QDir(place).filePath(FILE_NAME);
    const QFileInfo placeInfo(place);
    demandFolder(placeInfo);
    demandAccess(placeInfo);
    demandRegularFile(path);
    demandAccess(QFileInfo(path));
    auto db = std::make_unique<CDatabase>(path);
    prepareSchema(*db, place);
    addMissingNPCs(*db);
    _db = std::move(db);
    logDatabaseError([this] { loadNPCs(); });
}

const CGameUserEntity* CLocalStore::findNPC(int userID) const
{
    const auto found = std::ranges::find(_npc, userID, &CGameUserEntity::uid);
    return found != _npc.end() ? &*found : nullptr;
}

void CLocalStore::loadNPCs()
{
    for (const CSqlRow& row : _db->select("SELECT id, name, avatar, balance, description "
                                          "FROM users JOIN npc ON npc.uid = users.id ORDER BY password")) {
        CGameUserEntity& npc = _npc.emplace_back(CLocalRating(*this).getUserStatistics(row.integer("id")));
        readProfile(npc, row);
        npc.type = CGamePlayer::PLAYER_NPC;
        npc.description = row.text("description");
    }
    _hasReadAllNPCs = true;
}

} // namespace vesk
