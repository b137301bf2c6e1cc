#pragma once

#include "ENGINE/VIEW/CONTROLLER/CClientView.h"

namespace vesk {

class CAuth;
class CClientRequests;
class CClientSettings;
class CGameAvatarImageFactory;
class CGameCosts;

/// Which server the client talks to: the network screen's choice, connecting, and the terms that the server names.
class CConnectionControl {
public:
    /// `costs` and `avatars` take what the server names; `dataFolder` is where the local server keeps its database.
    CConnectionControl(const CClientView& view, CClientSettings& settings, CAuth& auth, const CClientRequests& requests,
                       CGameCosts& costs, CGameAvatarImageFactory& avatars, const QString& dataFolder);

    void connect();

    /// The network screen's OK.
    void applyChoice();

    /// Asks once more for costs that have not come. A failure is shown until forgetRetry().
    void retryCosts();
    void forgetRetry() { _costAfter = false; }

    /// `result` in UTF-8, as the reply keeps it. Only the costs of the game types are read of its list, however long.
    void doSetCostGames(QByteArrayView result);
    void doAvatarsNPC(const QString& result);

private:
    const CClientView _view;
    CClientSettings& _settings;
    CAuth& _auth;
    const CClientRequests& _requests;
    CGameCosts& _costs;
    CGameAvatarImageFactory& _avatars;
    const QString _dataFolder;
    bool _costOk = false;
    bool _costAfter = false;
};

} // namespace vesk
