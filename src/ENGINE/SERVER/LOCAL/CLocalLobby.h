#pragma once

#include "ENGINE/SERVER/LOCAL/CLocalGames.h"

namespace vesk {

class CSqlRow;

/// Where games gather their players, up to their start.
class CLocalLobby : public CLocalPart {
public:
    using CLocalPart::CLocalPart;

    /// The new game's snapshot. It takes the place of the owner's other inviting games. Throws CRefusal.
    std::optional<QString> create(int ownerID, int gameType) const;
    /// Whatever its status.
    bool remove(int gameID, int ownerID) const;
    /// The started game's snapshot.
    std::optional<QString> start(int gameID, int ownerID) const;

    /// A `gameID` of 0 asks for all of the owner's inviting games.
    QString listInviting(int ownerID, int gameID = 0) const;
    /// The game that the user is playing, or else the other owners' inviting games.
    QString listAvailable(int userID) const;

    // These tell nobody of a refusal: the lists show what came of them.
    void join(int gameID, int userID) const;
    void invite(int gameID, int ownerID, int userID) const;
    void uninvite(int gameID, int ownerID, int userID) const;

private:
    std::optional<int> balanceOf(int userID) const;
    /// The snapshot of an inviting game for its owner. Players who cannot afford it lose their rows.
    QString fillLobbyGame(int gameID, int ownerID, CServerGameModel game) const;
    QString listLobbyGames(const std::vector<CSqlRow>& rows) const;
    /// Of the user's running games it keeps one, and breaks off those of other owners.
    std::optional<CGameRow> chooseRunningGame(int userID) const;
    void takeSeat(int gameID, CServerGameModel& game, CGamePlayer player) const;

    CLocalGames _games{store()};
};

} // namespace vesk
