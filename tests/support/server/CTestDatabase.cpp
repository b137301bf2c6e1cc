/*
 * Puts games into a server's database through the server's own storage classes, so that a test can
 * start from any position without playing up to it. plantGame() does the groundwork for
 * plantSavedGame(), and replaceGame() writes the position for both.
 */
#include "support/server/CTestDatabase.h"

#include "ENGINE/SERVER/LOCAL/CLocalSavedGames.h"

#include <QDir>

#include <stdexcept>

namespace vesk {

CTestDatabase::CTestDatabase(const QString& folder)
{
    QDir().mkpath(folder);
    _store.open(folder);
}

int CTestDatabase::userID(const QString& login) const
{
    return db().select("SELECT id FROM users WHERE login = :login", {{":login", login}}).at(0).integer("id");
}

int CTestDatabase::plantGame(const std::vector<int>& userIDs, const CPosition& position) const
{
    const CLocalGames games(_store);
    const int gameID = games.add(userIDs.at(0), position.game());
    for (const int userID : userIDs)
        games.addPlayer(gameID, userID, CGamePlayer::STATUS_GAMING);
    // The snapshot stored first has made-up player ids. Only now that the players have been added
    // can the position be rebuilt with the real ones.
    replaceGame(gameID, position);
    return gameID;
}

int CTestDatabase::plantSavedGame(const std::vector<int>& userIDs, const CPosition& position) const
{
    const int gameID = plantGame(userIDs, position);
    CLocalSavedGames(_store).leave(gameID, userIDs.at(0));
    return gameID;
}

void CTestDatabase::replaceGame(int gameID, const CPosition& position) const
{
    const CLocalGames games(_store);
    // The hands are dealt to the stored players in the order in which players() returns them.
    games.save({.id = gameID, .snapshot = {}}, position.game(games.players(gameID)));
}

CServerGameModel CTestDatabase::storedGame(int gameID) const
{
    const auto row = CLocalGames(_store).find(gameID);
    if (!row)
        throw std::out_of_range("no game is stored with the id " + std::to_string(gameID));
    return row->game();
}

} // namespace vesk
