#include "ENGINE/VIEW/CONTROLLER/CLobbyControl.h"

#include "ENGINE/CLIENT/CAuth.h"
#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/VIEW/CONTROLLER/ApplicationTitle.h"
#include "ENGINE/VIEW/CONTROLLER/CClientPolls.h"
#include "ENGINE/VIEW/CONTROLLER/CClientRequests.h"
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

CLobbyControl::CLobbyControl(const CClientView& view, const CAuth& auth, CGamePolls& polls,
                             const CClientRequests& requests, CGameModel& game, CStage& stage)
    : _view(view)
    , _auth(auth)
    , _polls(polls)
    , _requests(requests)
    , _game(game)
    , _stage(stage)
{
    view.screens.mainMenu->setMenuItemEnabled(CGameScreenMainMenu::MENUITEM_CONTINUE, false);
    connect(&polls.newGame, &CPoll::due, this, [this] { _requests.listOwnerInvitingGames(); });
    connect(&polls.availableGames, &CPoll::due, this, [this] { _requests.listAvailableGames(); });
    // The sign-in gate can answer in the place of the awaited reply.
    connect(&auth, &CAuth::changed, this, [this] { _waiting = false; });
}

void CLobbyControl::openCreateGame()
{
    _view.screens.createGame->setBalance(_auth.data().balance);
    _view.open(_view.screens.createGame);
    _polls.availableGames.stop();
}

void CLobbyControl::createGame(int gameType)
{
    ask(*_view.screens.createGame);
    wait();
    _requests.createGame(gameType);
}

void CLobbyControl::toggleInvited() const
{
    const CGameScreenRecruit& screen = *_view.screens.recruit;
    _requests.setInvited(screen.currentPlayerID(), !screen.checkedInvited());
}

void CLobbyControl::startGame()
{
    ask(*_view.screens.recruit);
    wait();
    _polls.newGame.stop();
    _requests.startGame();
}

void CLobbyControl::onCreatedGame(const QString& result)
{
    if (!answersWhereAsked())
        return giveUp(result);
    if (result.isEmpty())
        return fail();
    stopWaiting();
    _game.restoreFromJSON(result);
    _view.screens.recruit->setGame(_game);
    _view.open(_view.screens.recruit);
    _polls.newGame.restart();
}

void CLobbyControl::onPolledNewGame(const QString& result)
{
    _polls.newGame.busy = false;
    const auto games = readGames(result);
    if (const auto own = std::ranges::find(games, _game.gameID(), &CGameModel::gameID); own != games.end()) {
        _game = *own;
        _view.screens.recruit->setGame(_game);
    }
}

void CLobbyControl::openJoinToGame()
{
    _polls.availableGames.restart();
    _view.screens.joinToGame->setAvailableGames({}, _auth.data().uid);
    _requests.listAvailableGames();
    _view.open(_view.screens.joinToGame);
}

void CLobbyControl::toggleJoined() const
{
    const CGameScreenJoinToGame& screen = *_view.screens.joinToGame;
    if (screen.checkedJoinToGame())
        _requests.leaveGame(screen.currentGameID());
    else
        _requests.joinToGame(screen.currentGameID());
}

void CLobbyControl::onListAvailableGames(const QString& result)
{
    _polls.availableGames.busy = false;
    // A game found running is not entered from a screen that is on its way out.
    if (!_view.shows(_view.screens.joinToGame) || _view.flow().leaves(_view.screens.joinToGame))
        return;

    const auto games = readGames(result);
    const auto running = std::ranges::find_if(games, [this](const CGameModel& game) {
        return game.gameStatus() != CGameModel::STATUS_INVITING && game.gameOwnerID() != _auth.data().uid;
    });
    if (running == games.end())
        return _view.screens.joinToGame->setAvailableGames(games, _auth.data().uid);

    _polls.availableGames.stop();
    setApplicationTitle(_stage, running->gameType());
    enterGame(running->serializeToJSON());
}

void CLobbyControl::onListSavingGames(const QString& result) const
{
    const auto games = readGames(result);
    _view.screens.mainMenu->setMenuItemEnabled(CGameScreenMainMenu::MENUITEM_CONTINUE, !games.empty());
    _view.screens.loadGame->setSavingGames(games);
}

void CLobbyControl::restoreGame(int gameID)
{
    ask(*_view.screens.loadGame);
    _requests.restoreGame(gameID);
}

void CLobbyControl::onStartedGame(const QString& result)
{
    if (!answersWhereAsked())
        return giveUp(result);
    if (result.isEmpty())
        return fail();
    stopWaiting();
    enterGame(result);
}

void CLobbyControl::leaveShownGame() const
{
    if (_view.shows(_view.screens.recruit))
        _requests.removeGame();
    else if (_view.shows(_view.screens.joinToGame) || _view.shows(_view.screens.game))
        _requests.leaveAllGames();
}

void CLobbyControl::leavePolledGames()
{
    const auto stop = [](CPoll& poll) {
        const bool running = poll.running();
        poll.stop();
        return running;
    };
    if (stop(_polls.availableGames))
        _requests.leaveAllGames();
    if (stop(_polls.newGame))
        _requests.removeGame();
    if (stop(_polls.snapshot))
        _requests.leaveGame(_game.gameID());
}

void CLobbyControl::stopWaiting()
{
    _waiting = false;
    _view.setPreloader(false);
    _view.enableCurrent();
}

void CLobbyControl::fail()
{
    stopWaiting();
    _view.showError(CGameEngineEvent::EVENT_SERVER_ERROR);
}

void CLobbyControl::wait()
{
    _waiting = true;
    _view.current().setEnabled(false);
    _view.setPreloader(true);
}

void CLobbyControl::ask(const CGameScreenObject& screen)
{
    _askedFrom = &screen;
}

bool CLobbyControl::answersWhereAsked()
{
    const CGameScreenObject* const asked = std::exchange(_askedFrom, nullptr);
    // A reply that nothing here has asked for is taken as it comes. A screen that only leads back to where he asked,
    // such as the preferences, is no walking away: he is taken on from there, as he would have been from where he
    // asked.
    const CGameScreenObject* const there = _view.flow().destination();
    const bool stillThere = there == asked || (_view.screens.isDetour(there) && _view.flow().previous() == asked);
    return !asked || (stillThere && !_view.overlays.messageErrorBox->visible());
}

void CLobbyControl::giveUp(const QString& result)
{
    if (_waiting)
        stopWaiting();
    if (result.isEmpty())
        return;
    CGameModel game;
    game.restoreFromJSON(result);
    if (game.gameID() == 0)
        return;
    // A game that was being set up is removed; one that has begun is left as a game that is broken off, for later.
    if (game.gameStatus() == CGameModel::STATUS_INVITING)
        return _requests.removeGame(game.gameID());
    _requests.leaveGame(game.gameID());
    if (_auth.signUp())
        _requests.listSavingGames();
}

void CLobbyControl::enterGame(const QString& snapshot)
{
    // Both first, so that the requests of the first snapshot go out: a game asks for nothing unless it is polled and
    // the user is on the way to its screen.
    _polls.snapshot.restart();
    _view.open(_view.screens.game);
    _game.restoreFromJSON(snapshot);
    _view.screens.game->init();
    _view.screens.game->setGame(_game, _auth.data().uid);
}

} // namespace vesk
