#pragma once

#include "PLATFORM/CTimer.h"

namespace vesk {

class CLobbyControl;
class CPoll;
struct CClientState;

/// What the user is told when a transport reports a failure, and what follows their OK.
class CFailureControl : public QObject {
public:
    CFailureControl(CClientState& client, CLobbyControl& lobby);

    void onServerError();
    void onServerUnavailable();

private:
    bool signingIn() const;
    void abandon(int eventID);
    void onPollFailed(CPoll& poll, bool worthTelling);
    void onMessageErrorBoxChangeEvent();

    CClientState& _client;
    CLobbyControl& _lobby;
    /// While it runs, a failing poll is not reported again, so that the user can reach the top menu.
    CTimer _quiet{std::chrono::seconds(5), 1};
};

} // namespace vesk
