#pragma once

#include "ENGINE/MODEL/CGameModel.h"
#include "ENGINE/VIEW/CONTROLLER/CClientView.h"

#include <array>
#include <optional>

namespace vesk {

class CAuth;
class CClientRequests;
class CClientSettings;
class CGameAvatarImageFactory;
class CGameCosts;

/// What the costs reply names. It is read apart from what is done with it, which a large reply is worth.
struct CCostTerms {
    std::array<int, CGameModel::GAME_TYPE_COUNT> costs{};
    QString balanceURL;
    QString timestamp;

    /// From the reply's result in UTF-8; nothing for a text that is no JSON object. Only the costs of the game types
    /// are read of its list, however long it is.
    static std::optional<CCostTerms> read(QByteArrayView result);
};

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

    void doSetCostGames(const std::optional<CCostTerms>& terms);

    /// The entries of a list of NPC pictures that name a source; the others do nothing. Touches nothing of the client.
    static QString usableAvatars(const QString& result);
    /// Takes the list as usableAvatars() leaves it.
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
