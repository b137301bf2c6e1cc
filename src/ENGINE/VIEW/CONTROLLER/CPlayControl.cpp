#include "ENGINE/VIEW/CONTROLLER/CPlayControl.h"

#include "ENGINE/CLIENT/CAuth.h"
#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/VIEW/CONTROLLER/CClientPolls.h"
#include "ENGINE/VIEW/CONTROLLER/CClientRequests.h"
#include "LIB/CStringUtils.h"

namespace vesk {

CPlayControl::CPlayControl(const CClientView& view, CAuth& auth, CPoll& snapshot, CPoll& rating,
                           const CClientRequests& requests, CGameModel& game)
    : _view(view)
    , _auth(auth)
    , _snapshot(snapshot)
    , _rating(rating)
    , _requests(requests)
    , _game(game)
{
    connect(&snapshot, &CPoll::due, this, [this] { _requests.gameSnapshot(); });
    connect(&rating, &CPoll::due, this, [this] { _requests.ratingList(); });
}

void CPlayControl::onGameEvent(int eventID)
{
    using enum CGameEngineEvent::ID;
    using enum CServerMessage::ID;

    // A game that the user is leaving, or has left, asks for nothing more: a card that lands, or a deal that the
    // shuffle waited for, during the fade-out or while the next screen fades in would otherwise bring the spinner
    // back over that screen, which stops the snapshots that would hide it once it is in.
    if (!_snapshot.running() || _view.flow().destination() != _view.screens.game)
        return;

    // The answer to a move is not read: the next snapshot shows its result, and hides the spinner.
    const auto withSpinner = [this]() -> const CClientRequests& {
        _view.setPreloader(true);
        return _requests;
    };
    const int card = _view.screens.game->cardSelected().hash();
    const int calledID = _view.screens.game->calledID();

    switch (eventID) {
    case EVENT_ATTACK:
        return withSpinner().playCard(MSG_ATTACK, card);
    case EVENT_BEATOFF:
        return withSpinner().playCard(MSG_ATTACK, 0);
    case EVENT_STRIKEOFF:
        return withSpinner().playCard(MSG_STRIKEOFF, card);
    case EVENT_TAKE_CARDS:
        return withSpinner().playCard(MSG_STRIKEOFF, 0);
    case EVENT_SHIFTUP:
        return withSpinner().playCard(MSG_SHIFTUP, card);
    case EVENT_REQUEST_DEAL:
        return withSpinner().requestDeal();
    case EVENT_REQUEST_CARD:
        return withSpinner().requestFor(MSG_REQUEST_CARD, calledID);
    case EVENT_REQUEST_NPC_ATTACK:
        return _requests.requestFor(MSG_REQUEST_NPC_ATTACK, calledID);
    case EVENT_REQUEST_NPC_DEFEND:
        return _requests.requestFor(MSG_REQUEST_NPC_DEFEND, calledID);
    case EVENT_GAMEOVER:
    case EVENT_GAMEBREAK:
        return endGame();
    default:
        return;
    }
}

void CPlayControl::onGameSnapshot(const QString& result)
{
    _snapshot.busy = false;
    _view.setPreloader(false);
    // A game screen on its way out has ended its game: a late snapshot would bring its dialog and sound back.
    const CGameScreenGame* screen = _view.screens.game;
    if (result.isEmpty() || !_view.shows(screen) || _view.flow().leaves(screen))
        return;
    _game.restoreFromJSON(result);
    _view.screens.game->setGame(_game, _auth.data().uid);
}

void CPlayControl::openRating()
{
    _requests.ratingList();
    _view.open(_view.screens.rating);
    // The poll goes with its screen, which does not come while the error box is shown.
    if (_view.flow().destination() == _view.screens.rating)
        _rating.restart();
}

void CPlayControl::onRatingList(const std::optional<QString>& result)
{
    _rating.busy = false;
    if (!result)
        return;
    std::vector<CGameUserEntity> players;
    for (const QString& record : CStringUtils::split(*result, RATING_SEPARATOR))
        players.emplace_back().restore(record);
    _view.screens.rating->setPlayers(players);
}

void CPlayControl::endGame()
{
    _snapshot.stop();
    _auth.checkAuth(true);
    openRating();
}

} // namespace vesk
