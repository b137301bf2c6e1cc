#pragma once

#include "ENGINE/SERVER/LOCAL/CLocalStore.h"
#include "PLATFORM/DATABASE/CDatabase.h"
#include "support/server/CPosition.h"

namespace vesk {

/// A test's own connection to the database in a data folder, before a server opens it or while one has it open.
class CTestDatabase {
public:
    /// Creates the folder, the database and its NPCs if they are missing.
    explicit CTestDatabase(const QString& folder);

    CDatabase& db() const { return _store.db(); }

    /// The column `n` of the first row, as in "SELECT count(*) AS n FROM games".
    int number(const std::string& sql) const { return db().select(sql).at(0).integer("n"); }

    int userID(const QString& login) const;
    int npcID(int index) const { return _store.npc().at(index).uid; }

    /// Adds a running game with a seat for each of `userIDs`, the first of whom owns it, and gives its id.
    int plantGame(const std::vector<int>& userIDs, const CPosition& position) const;
    /// The same, left by its owner: it is in the owner's list of saved games.
    int plantSavedGame(const std::vector<int>& userIDs, const CPosition& position) const;
    /// Puts a game that has been started into `position`; its players stay.
    void replaceGame(int gameID, const CPosition& position) const;

    CServerGameModel storedGame(int gameID) const;

private:
    CLocalStore _store;
};

} // namespace vesk
