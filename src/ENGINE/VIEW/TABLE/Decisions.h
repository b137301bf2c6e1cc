#pragma once

#include "ENGINE/MODEL/CGameModel.h"
#include "ENGINE/PROTOCOL/CGameEngineEvent.h"

// What the game screen makes of a snapshot and of a dropped card. Nothing here shows or sends anything.
namespace vesk {

/// What one user's client shows and asks for while a snapshot stands.
struct CStatusStep {
    /// The text of the status line, as HTML.
    QString status;
    /// EVENT_BEATOFF or EVENT_TAKE_CARDS while that button is on offer.
    CGameEngineEvent::ID button = CGameEngineEvent::EVENT_NONE;
    bool shuffling = false;

    // The players whose next card is to be seen flying, from the stock and to the table.
    std::optional<int> collecterID;
    std::optional<int> callingID;

    bool usersTurn = false;
    /// The deal is to be asked for once the shuffle has been watched for a while.
    bool delayedDeal = false;
    /// What the client asks for by itself. EVENT_ATTACK is a pass.
    CGameEngineEvent::ID request = CGameEngineEvent::EVENT_NONE;
    /// The player whom the next request concerns.
    std::optional<int> calledID;
};

CStatusStep decideStep(const CGameModel& game, int uid);

enum class Move { NONE, ATTACK, BEAT, TRANSFER, BEAT_OR_TRANSFER };

/// What a player in the role `action` means by dropping `card` on the table. Whether it is legal, the server says.
Move decideMove(const CGameModel& game, CGamePlayer::Action action, const CPlayingCard& card);

} // namespace vesk
