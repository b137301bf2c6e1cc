#pragma once

#include "ENGINE/SERVER/LOCAL/CLocalPart.h"
#include "ENGINE/SERVER/RULES/CServerGameModel.h"

namespace vesk {

/// A row of `games`.
struct CGameRow {
    int id = 0;
    int ownerID = 0;
    int type = 0;
    CGameModel::Status status = CGameModel::STATUS_NONE;
    int collectorID = 0;
    bool locked = false;    ///< nothing may change it
    bool triggered = false; ///< it has taken a move, and takes no other until it is reset
    bool idle = false;      ///< its last change has been on show long enough for a deal or an NPC's move to follow
    QString snapshot;

    /// Throws CUnreadableGame.
    CServerGameModel game() const;

    /// The snapshot of `game` that a client gets.
    QString view(const CServerGameModel& game, int userID) const;
};

/// The rows of the games and of their players, for the parts that change them. Only dbVacuum() opens a transaction.
class CLocalGames : public CLocalPart {
public:
    using CLocalPart::CLocalPart;

    std::optional<CGameRow> find(int gameID) const;
    /// Nothing unless the game is this owner's, has this status and may be changed.
    std::optional<CGameRow> findOwned(int gameID, int ownerID, CGameModel::Status status) const;

    /// The id of the new game.
    int add(int ownerID, const CServerGameModel& game) const;
    /// Stores `game` in its row, with the row's trigger.
    void save(const CGameRow& row, const CServerGameModel& game) const;
    void remove(int gameID) const;

    /// Everybody who has a row in the game, in seat order and without cards.
    std::vector<CGamePlayer> players(int gameID) const;
    /// STATUS_NONE for a user who has no row in the game.
    CGamePlayer::Status playerStatus(int gameID, int userID) const;
    void addPlayer(int gameID, int userID, CGamePlayer::Status status) const;
    void setPlayerStatus(int gameID, int userID, CGamePlayer::Status status) const;
    void removePlayer(int gameID, int userID) const;
    void removePlayersWithoutGame() const;

    // Housekeeping, whose failure is only logged.

    void updatePlayer(int userID) const;
    /// Deletes the games that were abandoned and, if there were any, the old chat lines.
    void dbVacuum() const;
};

} // namespace vesk
