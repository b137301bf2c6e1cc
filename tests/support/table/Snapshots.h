#pragma once

// Writes snapshots and reads the table with the card names of CPosition: "6S 10H QD+" is the six of spades, the ten of
// hearts and the queen of diamonds, which may be played.

#include "ENGINE/MODEL/CGameModel.h"
#include "ENGINE/VIEW/TABLE/CGamePlayerView.h"
#include "support/server/CPosition.h"

namespace vesk {

// NOLINTBEGIN(readability-redundant-member-init): GCC warns of initializer lists that leave out a member without one
struct CSeatSketch {
    QString hand = {};
    CGamePlayer::Action action = CGamePlayer::ACTION_NONE;
    CGamePlayer::Type type = CGamePlayer::PLAYER_NPC;
};

/// A game as its owner, the person in the first seat, sees it; unlike a CPosition it need not obey the rules. The
/// seats have the ids 1, 2, ... and the names "P1", "P2", ...
struct CGameSketch {
    CGameModel::Status status = CGameModel::STATUS_PLAYING;
    CGameModel::Action action = CGameModel::ACTION_ATTACK;
    std::vector<CSeatSketch> seats = {};
    /// Slot by slot; a beaten card is followed by "/" and the card on it.
    QString table = {};
    int stock = 12;
    QString trump = "9H";
    int type = CGameModel::GAME_THROWUP;

    CGameModel model() const;
};
// NOLINTEND(readability-redundant-member-init)

/// The cards on show inside `root`, in drawing order, with "#" for a back.
QString shownCards(const CNode& root);

/// A point of a card in a hand that the cards after it leave free. Throws when the hand does not hold the card.
QPointF gripOf(const CGamePlayerView& hand, const QString& card);

} // namespace vesk
