#include "ENGINE/VIEW/CONTROLLER/CFailureControl.h"

#include "ENGINE/VIEW/CONTROLLER/CClientState.h"
#include "ENGINE/VIEW/CONTROLLER/CLobbyControl.h"

namespace vesk {

using enum CGameEngineEvent::ID;

CFailureControl::CFailureControl(CClientState& client, CLobbyControl& lobby)
    : _client(client)
    , _lobby(lobby)
{
    connect(client.overlays.messageErrorBox, &CComponent::changed, this,
            &CFailureControl::onMessageErrorBoxChangeEvent);
}

void CFailureControl::onServerError()
{
    _client.polls.free();
    if (signingIn())
        abandon(EVENT_SERVER_ERROR);
    else if (_lobby.waiting())
        _lobby.fail();
}

void CFailureControl::onServerUnavailable()
{
    CClientPolls& polls = _client.polls;
    const CClientScreens& screens = _client.screens;
    const CScreenFlow& flow = _client.flow;

    polls.free();
    if (signingIn() || flow.shows(screens.createGame))
        abandon(EVENT_SERVER_UNAVAILABLE);
    else if (polls.snapshot.running() && flow.shows(screens.game))
        onPollFailed(polls.snapshot, true);
    else if (polls.availableGames.running() && flow.shows(screens.joinToGame))
        onPollFailed(polls.availableGames, screens.joinToGame->currentGameID() != 0);
    else if (polls.newGame.running() && flow.shows(screens.recruit))
        onPollFailed(polls.newGame, true);
    else if (_lobby.waiting())
        _lobby.fail();
}

// On the network screen the user is already mending what has failed.
bool CFailureControl::signingIn() const
{
    return _client.auth.tag && !_client.auth.signUp() && !_client.flow.shows(_client.screens.network);
}

void CFailureControl::abandon(int eventID)
{
    _lobby.stopWaiting();
    _client.showError(eventID);
    _client.requests.cleanup();
}

void CFailureControl::onPollFailed(CPoll& poll, bool worthTelling)
{
    if (worthTelling && !_quiet.running()) {
        poll.held = true;
        _client.showError(EVENT_SERVER_UNAVAILABLE);
    }
    _client.requests.cleanup();
}

void CFailureControl::onMessageErrorBoxChangeEvent()
{
    CMessageErrorBox& box = *_client.overlays.messageErrorBox;
    box.hide();
    // Whatever the box says by now: a later message may have taken the place of the one that held a poll.
    _client.polls.release();
    if (box.eventID() == EVENT_SERVER_UNAVAILABLE) {
        _client.flow.enableCurrent();
        _quiet.stop();
        _quiet.start();
    }
}

} // namespace vesk
