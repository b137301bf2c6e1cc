#include "ENGINE/VIEW/CONTROLLER/CPlayControl.h"

#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/VIEW/CONTROLLER/CClientState.h"
#include "LIB/CStringUtils.h"

namespace vesk {

CPlayControl::CPlayControl(CClientState& client)
    : _client(client)
{
    connect(&client.polls.snapshot, &CPoll::due, this, [this] { _client.requests.gameSnapshot(); });
    connect(&client.polls.rating, &CPoll::due, this, [this] { _client.requests.ratingList(); });
}

void CPlayControl::onGameEvent(int eventID)
{
    using enum CGameEngineEvent::ID;
    using enum CServerMessage::ID;

    // A game that the user is leaving, or has left, asks for nothing more: a card that lands during the fade-out, or
    // a deal that the shuffle still waits for, would otherwise bring the spinner back over the next screen, where no
    // snapshot comes to hide it.
    if (!_client.polls.snapshot.running() || _client.flow.leaves(_client.screens.game))
        return;

    // The answer to a move is not read: the next snapshot shows its result, and hides the spinner.
    const auto withSpinner = [this]() -> const CClientRequests& {
        _client.setPreloader(true);
        return _client.requests;
    };
    const int card = _client.screens.game->cardSelected().hash();
    const int calledID = _client.screens.game->calledID();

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
        return _client.requests.requestFor(MSG_REQUEST_NPC_ATTACK, calledID);
    case EVENT_REQUEST_NPC_DEFEND:
        return _client.requests.requestFor(MSG_REQUEST_NPC_DEFEND, calledID);
    case EVENT_GAMEOVER:
    case EVENT_GAMEBREAK:
        return endGame();
    default:
        return;
    }
}

void CPlayControl::onGameSnapshot(const QString& result)
{
    _client.polls.snapshot.busy = false;
    _client.setPreloader(false);
    // A game screen on its way out has ended its game: a late snapshot would bring its dialog and sound back.
    const CGameScreenGame* screen = _client.screens.game;
    if (result.isEmpty() || !_client.flow.shows(screen) || _client.flow.leaves(screen))
        return;
    _client.game.restoreFromJSON(result);
    _client.screens.game->setGame(_client.game, _client.userID());
}

void CPlayControl::openRating()
{
    _client.requests.ratingList();
    _client.polls.rating.restart();
    _client.open(_client.screens.rating);
}

void CPlayControl::onRatingList(const std::optional<QString>& result)
{
    _client.polls.rating.busy = false;
    if (!result)
        return;
    std::vector<CGameUserEntity> players;
    for (const QString& record : CStringUtils::split(*result, RATING_SEPARATOR))
        players.emplace_back().restore(record);
    _client.screens.rating->setPlayers(players);
}

void CPlayControl::endGame()
{
    _client.polls.snapshot.stop();
    _client.auth.checkAuth(true);
    openRating();
}

} // namespace vesk
