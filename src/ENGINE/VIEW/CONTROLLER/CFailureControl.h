#pragma once

#include "ENGINE/VIEW/CONTROLLER/CClientView.h"
#include "PLATFORM/CTimer.h"

namespace vesk {

class CAuth;
class CClientRequests;
class CLobbyControl;
class CPoll;
struct CClientPolls;

/// What the user is told when a transport reports a failure, and what follows their OK.
class CFailureControl : public QObject {
public:
    /// `lobby` has the screen that waits for the reply to its request.
    CFailureControl(const CClientView& view, const CAuth& auth, CClientPolls& polls, const CClientRequests& requests,
                    CLobbyControl& lobby);

    void onServerError();
    void onServerUnavailable();

private:
    bool signingIn() const;
    void abandon(int eventID);
    void onPollFailed(CPoll& poll, bool worthTelling);
    void onMessageErrorBoxChangeEvent();

    const CClientView _view;
    const CAuth& _auth;
    CClientPolls& _polls;
    const CClientRequests& _requests;
    CLobbyControl& _lobby;
    /// While it runs, a failing poll is not reported again, so that the user can reach the top menu.
    CTimer _quiet{std::chrono::seconds(5), 1};
};

} // namespace vesk
