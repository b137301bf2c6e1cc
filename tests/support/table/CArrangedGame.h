#pragma once

#include "support/app/CTestApp.h"
#include "support/server/CTestDatabase.h"

namespace vesk {

/// The game that a test application has just started, held back from its first deal, so that a test can put it into
/// a position of its own through the server's database.
class CArrangedGame {
public:
    /// Waits out the shuffle, losing the request that would end it.
    CArrangedGame(CTestWorld& world, CTestApp& app)
        : _world(world)
        , _app(app)
        , _database(app.dataFolder())
        , _gameID(_database.number("SELECT max(id) AS n FROM games"))
    {
        _app.server().lost.insert(CServerMessage::MSG_REQUEST_DEAL);
        _world.run(std::chrono::seconds(7));
    }

    /// Puts the game into `position` and lets a poll show it. The game may then be dealt again.
    void replace(const CPosition& position)
    {
        _database.replaceGame(_gameID, position);
        _world.run(std::chrono::seconds(1));
        _app.server().lost.erase(CServerMessage::MSG_REQUEST_DEAL);
    }

    const CTestDatabase& database() const { return _database; }
    CServerGameModel stored() const { return _database.storedGame(_gameID); }

private:
    CTestWorld& _world;
    CTestApp& _app;
    CTestDatabase _database;
    int _gameID;
};

} // namespace vesk
