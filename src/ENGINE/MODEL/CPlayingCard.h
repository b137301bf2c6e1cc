#pragma once

#include <QString>

namespace vesk {

/// A rank and a suit. A card without a rank is empty and stands for no card.
class CPlayingCard {
public:
    static constexpr int SUIT_SPADE = 0;
    static constexpr int SUIT_CLUB = 1;
    static constexpr int SUIT_DIAMOND = 2;
    static constexpr int SUIT_HEART = 3;

    static constexpr int RANK_NONE = 0;
    static constexpr int RANK_JOKER = 1;
    static constexpr int RANK_2 = 2;
    static constexpr int RANK_3 = 3;
    static constexpr int RANK_4 = 4;
    static constexpr int RANK_5 = 5;
    static constexpr int RANK_6 = 6;
    static constexpr int RANK_7 = 7;
    static constexpr int RANK_8 = 8;
    static constexpr int RANK_9 = 9;
    static constexpr int RANK_10 = 10;
    static constexpr int RANK_J = 11;
    static constexpr int RANK_Q = 12;
    static constexpr int RANK_K = 13;
    static constexpr int RANK_A = 14;

    static constexpr int RANK_COUNT = RANK_A + 1;
    static constexpr int HASH_COUNT = (SUIT_HEART + 1) * RANK_COUNT;

    constexpr CPlayingCard() = default;

    /// A rank or suit out of range gives the empty card.
    constexpr CPlayingCard(int rank, int suit) { setCard(rank, suit); }

    static constexpr CPlayingCard makeInstanceFromHash(int hash)
    {
        CPlayingCard card;
        card.setHash(hash);
        return card;
    }

    static constexpr bool isInRange(int rank, int suit)
    {
        return rank >= RANK_NONE && rank <= RANK_A && suit >= SUIT_SPADE && suit <= SUIT_HEART;
    }

    constexpr int rank() const { return _rank; }
    constexpr void setRank(int rank) { _rank = rank; }
    constexpr int suit() const { return _suit; }
    constexpr void setSuit(int suit) { _suit = suit; }

    /// Changes nothing when either is out of range.
    constexpr void setCard(int rank, int suit)
    {
        if (isInRange(rank, suit)) {
            _rank = rank;
            _suit = suit;
        }
    }

    /// The number by which a request names the card; 0 is no card.
    constexpr int hash() const { return _suit * RANK_COUNT + _rank; }
    constexpr void setHash(int value)
    {
        if (value == hash())
            return;
        const int known = value >= 0 && value < HASH_COUNT ? value : 0;
        setCard(known % RANK_COUNT, known / RANK_COUNT);
    }

    constexpr bool isEmpty() const { return _rank == RANK_NONE; }

    /// Only rank and suit count, also between the cards of a hand.
    constexpr bool isEqual(const CPlayingCard& card) const { return *this == card; }
    constexpr bool operator==(const CPlayingCard&) const = default;

    /// Takes the rank and suit of `card`, and nothing else.
    constexpr void cloneCard(const CPlayingCard& card) { *this = card; }

    constexpr bool beats(const CPlayingCard& attack, int trumpSuit) const
    {
        return _suit == attack._suit ? _rank > attack._rank : _suit == trumpSuit;
    }

    /// Suit and rank as a hexadecimal digit each: "1A" is the ten of clubs.
    QString serialize() const;

    /// Checks no range: a faulty peer's "F1" has the suit 15.
    void restore(QStringView text);

private:
    int _rank = RANK_NONE;
    int _suit = SUIT_SPADE;
};

} // namespace vesk
