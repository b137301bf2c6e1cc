#include "ENGINE/VIEW/CONTROLLER/CLobbyControl.h"

#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/VIEW/CONTROLLER/CClientState.h"
#include "LIB/CStringUtils.h"

namespace vesk {

namespace {

std::vector<CGameModel> readGames(const QString& list)
{
    std::vector<CGameModel> games;
    for (const QString& snapshot : CStringUtils::split(list, LIST_SEPARATOR))
        games.emplace_back().restoreFromJSON(snapshot);
    return games;
}

} // namespace

CLobbyControl::CLobbyControl(CClientState& client)
    : _client(client)
{
    client.screens.mainMenu->setMenuItemEnabled(CGameScreenMainMenu::MENUITEM_CONTINUE, false);
    connect(&client.polls.newGame, &CPoll::due, this, [this] { _client.requests.listOwnerInvitingGames(); });
    connect(&client.polls.availableGames, &CPoll::due, this, [this] { _client.requests.listAvailableGames(); });
    // The sign-in gate can answer in the place of the awaited reply.
    connect(&client.auth, &CAuth::changed, this, [this] { _waiting = false; });
}

void CLobbyControl::openCreateGame()
{
    _client.screens.createGame->setBalance(_client.auth.data().balance);
    _client.open(_client.screens.createGame);
    _client.polls.availableGames.stop();
}

void CLobbyControl::createGame(int gameType)
{
    wait();
    _client.requests.createGame(gameType);
}

void CLobbyControl::toggleInvited() const
{
    const CGameScreenRecruit& screen = *_client.screens.recruit;
    _client.requests.setInvited(screen.currentPlayerID(), !screen.checkedInvited());
}

void CLobbyControl::startGame()
{
    wait();
    _client.polls.newGame.stop();
    _client.requests.startGame();
}

void CLobbyControl::onCreatedGame(const QString& result)
{
    if (result.isEmpty())
        return fail();
    stopWaiting();
    _client.game.restoreFromJSON(result);
    _client.screens.recruit->setGame(_client.game);
    _client.open(_client.screens.recruit);
    _client.polls.newGame.restart();
}

void CLobbyControl::onPolledNewGame(const QString& result)
{
    _client.polls.newGame.busy = false;
    const auto games = readGames(result);
    if (const auto own = std::ranges::find(games, _client.game.gameID(), &CGameModel::gameID); own != games.end()) {
        _client.game = *own;
        _client.screens.recruit->setGame(_client.game);
    }
}

void CLobbyControl::openJoinToGame()
{
    _client.polls.availableGames.restart();
    _client.screens.joinToGame->setAvailableGames({}, _client.userID());
    _client.requests.listAvailableGames();
    _client.open(_client.screens.joinToGame);
}

void CLobbyControl::toggleJoined() const
{
    const CGameScreenJoinToGame& screen = *_client.screens.joinToGame;
    if (screen.checkedJoinToGame())
        _client.requests.leaveGame(screen.currentGameID());
    else
        _client.requests.joinToGame(screen.currentGameID());
}

void CLobbyControl::onListAvailableGames(const QString& result)
{
    _client.polls.availableGames.busy = false;
    if (!_client.flow.shows(_client.screens.joinToGame))
        return;

    const auto games = readGames(result);
    const auto running = std::ranges::find_if(games, [this](const CGameModel& game) {
        return game.gameStatus() != CGameModel::STATUS_INVITING && game.gameOwnerID() != _client.userID();
    });
    if (running == games.end())
        return _client.screens.joinToGame->setAvailableGames(games, _client.userID());

    _client.polls.availableGames.stop();
    _client.setApplicationTitle(running->gameType());
    enterGame(running->serializeToJSON());
}

void CLobbyControl::onListSavingGames(const QString& result) const
{
    const auto games = readGames(result);
    _client.screens.mainMenu->setMenuItemEnabled(CGameScreenMainMenu::MENUITEM_CONTINUE, !games.empty());
    _client.screens.loadGame->setSavingGames(games);
}

void CLobbyControl::onStartedGame(const QString& result)
{
    if (result.isEmpty())
        return fail();
    stopWaiting();
    enterGame(result);
}

void CLobbyControl::leaveShownGame() const
{
    const CScreenFlow& flow = _client.flow;
    if (flow.shows(_client.screens.recruit))
        _client.requests.removeGame();
    else if (flow.shows(_client.screens.joinToGame) || flow.shows(_client.screens.game))
        _client.requests.leaveAllGames();
}

void CLobbyControl::leavePolledGames()
{
    const auto stop = [](CPoll& poll) {
        const bool running = poll.running();
        poll.stop();
        return running;
    };
    if (stop(_client.polls.availableGames))
        _client.requests.leaveAllGames();
    if (stop(_client.polls.newGame))
        _client.requests.removeGame();
    if (stop(_client.polls.snapshot))
        _client.requests.leaveGame(_client.game.gameID());
}

void CLobbyControl::stopWaiting()
{
    _waiting = false;
    _client.setPreloader(false);
    _client.flow.enableCurrent();
}

void CLobbyControl::fail()
{
    stopWaiting();
    _client.showError(CGameEngineEvent::EVENT_SERVER_ERROR);
}

void CLobbyControl::wait()
{
    _waiting = true;
    _client.flow.current()->setEnabled(false);
    _client.setPreloader(true);
}

void CLobbyControl::enterGame(const QString& snapshot)
{
    // First, so that the requests of the first snapshot go out.
    _client.polls.snapshot.restart();
    _client.game.restoreFromJSON(snapshot);
    _client.screens.game->init();
    _client.screens.game->setGame(_client.game, _client.userID());
    _client.open(_client.screens.game);
}

} // namespace vesk
