#pragma once

#include <QString>

namespace vesk {

struct CClientState;

/// Which server the client talks to: the network screen's choice, connecting, and the terms that the server names.
class CConnectionControl {
public:
    explicit CConnectionControl(CClientState& client);

    void connect();

    /// The network screen's OK.
    void applyChoice();

    /// Asks once more for costs that have not come. A failure is shown until forgetRetry().
    void retryCosts();
    void forgetRetry() { _costAfter = false; }

    void doSetCostGames(const QString& result);
    void doAvatarsNPC(const QString& result);

private:
    CClientState& _client;
    bool _costOk = false;
    bool _costAfter = false;
};

} // namespace vesk
