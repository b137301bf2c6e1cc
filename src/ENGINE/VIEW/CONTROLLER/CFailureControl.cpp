/*
 * Decides what a transport failure means from what the user is doing. Both entry points first free
 * the polls, whose answers are lost, and then take the first case that fits: signing in, a running
 * poll whose screen is shown, or the lobby waiting for a reply. A failure worth telling opens the
 * error box and may hold the poll; the box's OK comes back here, releases the game polls and
 * starts a quiet period.
 */
#include "ENGINE/VIEW/CONTROLLER/CFailureControl.h"

#include "ENGINE/CLIENT/CAuth.h"
#include "ENGINE/VIEW/CONTROLLER/CClientPolls.h"
#include "ENGINE/VIEW/CONTROLLER/CClientRequests.h"
#include "ENGINE/VIEW/CONTROLLER/CLobbyControl.h"

namespace vesk {

using enum CGameEngineEvent::ID;

CFailureControl::CFailureControl(const CClientView& view, const CAuth& auth, CClientPolls& polls,
                                 const CClientRequests& requests, CLobbyControl& lobby)
    : _view(view)
    , _auth(auth)
    , _polls(polls)
    , _requests(requests)
    , _lobby(lobby)
{
    connect(view.overlays.messageErrorBox, &CComponent::changed, this, &CFailureControl::onMessageErrorBoxChangeEvent);
}

void CFailureControl::onServerError()
{
    _polls.free();
    if (signingIn())
        abandon(EVENT_SERVER_ERROR);
    else if (_lobby.waiting())
        _lobby.fail();
}

void CFailureControl::onServerUnavailable()
{
    _polls.free();
    if (signingIn() || _view.shows(_view.screens.createGame))
        abandon(EVENT_SERVER_UNAVAILABLE);
    else if (_polls.games.snapshot.running() && _view.shows(_view.screens.game))
        onPollFailed(_polls.games.snapshot, true);
    else if (_polls.games.availableGames.running() && _view.shows(_view.screens.joinToGame))
        onPollFailed(_polls.games.availableGames, _view.screens.joinToGame->currentGameID() != 0);
    else if (_polls.games.newGame.running() && _view.shows(_view.screens.recruit))
        onPollFailed(_polls.games.newGame, true);
    else if (_lobby.waiting())
        _lobby.fail();
}

// On the network screen the user is already mending what has failed.
bool CFailureControl::signingIn() const
{
    return _auth.tag && !_auth.signUp() && !_view.shows(_view.screens.network);
}

void CFailureControl::abandon(int eventID)
{
    _lobby.stopWaiting();
    _view.showError(eventID);
    _requests.cleanup();
}

void CFailureControl::onPollFailed(CPoll& poll, bool worthTelling)
{
    if (worthTelling && !_quiet.running()) {
        // The cleanup below clears the busy marks, so only this keeps the poll from asking again
        // behind the box. During the quiet period the poll is not held and goes on asking.
        poll.held = true;
        _view.showError(EVENT_SERVER_UNAVAILABLE);
    }
    _requests.cleanup();
}

void CFailureControl::onMessageErrorBoxChangeEvent()
{
    CMessageErrorBox& box = *_view.overlays.messageErrorBox;
    box.hide();
    // Whatever the box says by now: a later message may have taken the place of the one that held a poll.
    _polls.games.release();
    if (box.eventID() == EVENT_SERVER_UNAVAILABLE) {
        _view.enableCurrent();
        // The five seconds count from the user's OK, not from the failure, so time spent reading
        // the box does not use them up.
        _quiet.startOver();
    }
}

} // namespace vesk
