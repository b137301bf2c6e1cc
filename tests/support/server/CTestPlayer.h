#pragma once

#include "support/server/CServerLine.h"

namespace vesk {

class CManualClock;

/// A user who speaks the request protocol. Any number of them can share a line.
class CTestPlayer {
public:
    static constexpr const char* PASSWORD = "open sesame";

    /// Registers, with `login` as the name too.
    CTestPlayer(CServerLine& line, const QString& login);

    int id() const { return _id; }
    const QString& hid() const { return _hid; }

    /// Adds the player's key, and the player's id as `ownerID` and `userID`, wherever `payload` has none.
    CReply ask(int msgID, CJsonObject payload = {}) const;

    /// The new game, whose players after the first are the NPCs.
    CGameModel create(int gameType = CGameModel::GAME_THROWUP) const;
    CReply join(int gameID) const;
    CReply accept(int gameID, int userID) const;
    CReply start(int gameID) const;
    CReply leave(int gameID) const;

    /// Creates a game, seats `guests` and the first `npcs` NPCs, starts it and gives its id.
    int startGame(int gameType, int npcs, const std::vector<const CTestPlayer*>& guests = {}) const;

    /// A game whose id is 0 if the poll is refused.
    CGameModel snapshot(int gameID) const;

    /// Resets the trigger and then sends an attack, a beat or a transfer; the empty card passes or takes.
    CReply move(int msgID, int gameID, const CPlayingCard& card = {}) const;
    /// Resets the trigger and then asks for a card or an NPC's move for `userID`.
    CReply moveFor(int msgID, int gameID, int userID) const;

    /// Polls, and asks for whatever is this player's to ask for: the deal, a card, a legal move or an NPC's move. False
    /// if there is nothing, or if the server wants the game to rest for two seconds first.
    bool step(int gameID) const;
    /// The same from a snapshot that this player has just polled.
    bool step(const CGameModel& game) const;

private:
    CServerLine& _line;
    int _id = 0;
    QString _hid;
};

/// Lets the players take steps, and two seconds pass whenever none of them can, until the game is over. False if it is
/// not over after `turns` turns.
bool playGame(int gameID, const std::vector<const CTestPlayer*>& players, CManualClock& clock, int turns = 2000);

} // namespace vesk
