#pragma once

#include "ENGINE/MODEL/CGameDesktop.h"
#include "ENGINE/MODEL/CGamePackPlayingCards.h"
#include "ENGINE/MODEL/CGamePlayer.h"

#include <optional>

namespace vesk {

/// Where a hand or the table lies in the drawing area, and which of its view's arrangements it uses.
struct CViewPlace {
    int x = 0;
    int y = 0;
    int rotation = 0;
    int vid = 0;

    bool operator==(const CViewPlace&) const = default;
};

/// Where a seat's avatar stands in the drawing area.
struct CAvatarPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    bool visible = false;

    constexpr double height() const { return width * 310.0 / 260.0; }

    bool operator==(const CAvatarPlace&) const = default;
};

/// A snapshot: a game as one of its players sees it. Equal snapshots give equal texts.
class CGameModel {
public:
    // A game type is either of the first two, with GAME_COUPLE added for two against two.
    static constexpr int GAME_THROWUP = 0;
    static constexpr int GAME_SHIFTUP = 1;
    static constexpr int GAME_COUPLE = 2;
    static constexpr int GAME_TYPE_COUNT = 4;

    static constexpr int MAX_PLAYERS = 4;

    enum Status : int {
        STATUS_NONE = 0,
        STATUS_INVITING = 1,
        STATUS_SHUFFLING = 2,
        STATUS_DEALINGCARDS = 3,
        STATUS_PLAYING = 4,
        STATUS_TAKINGCARDS = 5,   ///< the defender takes; the others may still throw in
        STATUS_ROUNDCOMPLETE = 6, ///< the next deal is due
        STATUS_GAMEOVER = 7,
        STATUS_GAMEBREAK = 8, ///< a player has left
    };

    /// Which side is to move.
    enum Action : int {
        ACTION_ATTACK = 0,
        ACTION_DEFEND = 1,
    };

    static constexpr bool isGameType(int gameType) { return gameType >= 0 && gameType < GAME_TYPE_COUNT; }

    int gameID() const { return _gameID; }
    void setGameID(int gameID) { _gameID = gameID; }

    int gameOwnerID() const { return _gameOwnerID; }
    void setGameOwnerID(int userID) { _gameOwnerID = userID; }

    int gameAttackerID() const { return _gameAttackerID; }
    void setGameAttackerID(int userID) { _gameAttackerID = userID; }

    int gameDefenderID() const { return _gameDefenderID; }
    void setGameDefenderID(int userID) { _gameDefenderID = userID; }

    /// The setter ignores what is no game type, but a text is read as it is: check before indexing with it.
    int gameType() const { return _gameType; }
    void setGameType(int gameType);
    bool isShiftUpGame() const { return (_gameType & GAME_SHIFTUP) != 0; }
    bool isCoupleGame() const { return (_gameType & GAME_COUPLE) != 0; }

    Status gameStatus() const { return _gameStatus; }
    void setGameStatus(Status status) { _gameStatus = status; }

    Action actionID() const { return _actionID; }
    void setActionID(Action action) { _actionID = action; }

    const CGamePackPlayingCards& packCards() const { return _packCards; }
    CGamePackPlayingCards& packCards() { return _packCards; }

    const CGameDesktop& desktop() const { return _desktop; }
    CGameDesktop& desktop() { return _desktop; }

    /// In seat order, beginning with the player for whom the snapshot was made.
    const std::vector<CGamePlayer>& players() const { return _players; }
    std::vector<CGamePlayer>& players() { return _players; }
    int countPlayers() const { return static_cast<int>(_players.size()); }

    /// Null when there is no such seat.
    const CGamePlayer* getPlayer(int index) const;

    /// The first seat of a user.
    std::optional<int> seatOf(int userID) const;

    /// Whether `card` could pass the attack on, if the game has transfers.
    bool isCanShiftUp(const CPlayingCard& card) const;

    /// Whether `card` beats one of the open attack cards.
    bool isCanStrikeOff(const CPlayingCard& card) const;

    QString serializeToJSON() const;

    /// Reads pack and table in place and makes new seats, turned so that the seat of `userID` comes first.
    void restoreFromJSON(const QString& text, int userID = 0);

    // The layout of the game table; seat 0 is the user's. Nothing for seats that no game has.
    static std::optional<CViewPlace> getPosPlayer(int countPlayers, int seat);
    static std::optional<CAvatarPlace> getPosAvatar(int countPlayers, int seat);
    static std::optional<CViewPlace> getPosDesktop(int countPlayers, int attackerSeat, int defenderSeat);

private:
    int _gameID = 0;
    int _gameOwnerID = 0;
    int _gameAttackerID = 0;
    int _gameDefenderID = 0;
    int _gameType = GAME_THROWUP;
    Status _gameStatus = STATUS_NONE;
    Action _actionID = ACTION_ATTACK;
    CGamePackPlayingCards _packCards;
    CGameDesktop _desktop;
    std::vector<CGamePlayer> _players;
};

} // namespace vesk
