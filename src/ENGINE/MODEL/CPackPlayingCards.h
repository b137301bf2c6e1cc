#pragma once

#include "ENGINE/MODEL/CPlayingCard.h"

#include <optional>
#include <vector>

namespace vesk {

/// The server's pack: every card in its shuffled place, dealt from the front, so that the trump is the last to go.
class CPackPlayingCards {
public:
    static constexpr int SIZE = 36;

    /// Deals nothing until it is shuffled. Throws std::invalid_argument for any size but SIZE.
    explicit CPackPlayingCards(int size = SIZE);

    /// The cards still to be dealt.
    int count() const;

    /// Empty until the trump is turned up; from then on it stays known, even after it was dealt.
    CPlayingCard trumpCard() const { return _trumpCardEnabled ? _entries.back().card : CPlayingCard(); }

    bool trumpCardEnabled() const { return _trumpCardEnabled; }
    void setTrumpCardEnabled(bool enabled) { _trumpCardEnabled = enabled; }

    /// Gathers all the cards again, in a new order and with the trump face down.
    void shuffle();

    std::optional<CPlayingCard> popCard();

    /// Three characters for each card, then one for the trump.
    QString serialize() const;

    /// A text that does not hold 36, 52 or 54 cards changes nothing.
    void restore(QStringView text);

private:
    struct CPackPlayingCard {
        CPlayingCard card;
        bool visible = true;  ///< not dealt yet
        bool enabled = false; ///< may be dealt

        bool isInPack() const { return visible && enabled; }
    };

    std::vector<CPackPlayingCard> _entries;
    bool _trumpCardEnabled = false;
};

} // namespace vesk
