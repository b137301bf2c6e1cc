#pragma once

#include "ENGINE/MODEL/CGameUserEntity.h"

#include <memory>
#include <vector>

namespace vesk {

class CDatabase;

/// What all the local models of one server share: the database connection and the NPC list. It is closed until the
/// first ping, and must outlive the models. Only one thread may use it, which need not be the one that made it.
class CLocalStore {
public:
    static constexpr const char* FILE_NAME = "dbVesk.db";

    CLocalStore();
    ~CLocalStore();
    Q_DISABLE_COPY_MOVE(CLocalStore)

    bool isOpen() const { return _db != nullptr; }

    /// Opens or creates the database in `folder`, discards one of another version after copying it beside itself, and
    /// adds the missing NPCs. When it throws, the store stays closed: CStartError when it knows what keeps it, as when
    /// something else than a regular file bears the database's name, CDatabaseError when SQLite refuses it.
    void open(const QString& folder);

    /// Only while the store is open.
    CDatabase& db() const { return *_db; }

    /// In the order of their portraits, as they were when the store was opened. When they could not all be read, those
    /// that were read before the failure.
    const std::vector<CGameUserEntity>& npc() const { return _npc; }
    bool hasReadAllNPCs() const { return _hasReadAllNPCs; }

    /// Null for a user who is no NPC.
    const CGameUserEntity* findNPC(int userID) const;

private:
    void loadNPCs();

    std::unique_ptr<CDatabase> _db;
    std::vector<CGameUserEntity> _npc;
    bool _hasReadAllNPCs = false;
};

} // namespace vesk
