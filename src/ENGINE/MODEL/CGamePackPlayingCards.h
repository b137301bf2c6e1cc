#pragma once

#include "ENGINE/MODEL/CPackPlayingCards.h"

namespace vesk {

/// What a player may know of the pack: how many cards are left and, once it is turned up, the trump.
class CGamePackPlayingCards {
public:
    int size() const { return _size; }
    void setSize(int size) { _size = size; }

    const CPlayingCard& trumpCard() const { return _trumpCard; }
    void setTrumpCard(const CPlayingCard& card) { _trumpCard = card; }
    void setTrumpCard(int rank, int suit) { _trumpCard.setCard(rank, suit); }

    QString serializeToJSON() const;
    void restoreFromJSON(const QString& text);

private:
    int _size = CPackPlayingCards::SIZE;
    CPlayingCard _trumpCard;
};

} // namespace vesk
