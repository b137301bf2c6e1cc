#pragma once

#include "ENGINE/MODEL/CCardRecords.h"
#include "ENGINE/MODEL/CGamePlayingCard.h"

namespace vesk {

/// A seat of a game: who sits there, their part in the game and in the round, and their hand.
class CGamePlayer {
public:
    using Record = std::shared_ptr<CGamePlayingCard>;

    enum Type : int {
        PLAYER_REAL = 0,
        PLAYER_NPC = 1,
        PLAYER_REMOTE = 2,
    };

    enum Status : int {
        STATUS_NONE = 0,
        STATUS_OWNER = 1,   ///< of a game that is still inviting
        STATUS_JOINING = 2, ///< has asked to join
        STATUS_INVITED = 3, ///< accepted by the owner
        STATUS_GAMING = 4,
        STATUS_LOSE = 5,
        STATUS_WIN = 6,
        STATUS_LEAVED = 7,
    };

    enum Action : int {
        ACTION_NONE = 0,
        ACTION_ATTACK = 1, ///< leads or throws in
        ACTION_DEFEND = 2,
        ACTION_COLLECT = 3, ///< is to take the next card from the pack
        ACTION_SHIFTUP = 4, ///< has just transferred the attack
    };

    int id() const { return _id; }
    void setID(int id) { _id = id; }

    Type type() const { return _type; }
    /// Ignores a value that is no type.
    void setType(int type);

    Status status() const { return _status; }
    void setStatus(Status status) { _status = status; }

    Action action() const { return _action; }
    /// Ignores a value outside 0 to 5.
    void setAction(int action);

    /// Plain, or in several languages for toLocalText().
    const QString& name() const { return _name; }
    void setName(const QString& name) { _name = name; }

    const QString& imageSrc() const { return _imageSrc; }
    void setImageSrc(const QString& imageSrc) { _imageSrc = imageSrc; }

    const QString& description() const { return _description; }
    void setDescription(const QString& description) { _description = description; }

    int balance() const { return _balance; }
    void setBalance(int balance) { _balance = balance; }

    /// The hand's own records, in hand order.
    const std::vector<Record>& cards() const { return _hand.list; }
    int countCards() const { return _hand.size(); }
    int countEnabledCards() const;

    // Null when there is no such card.
    Record peekCard(int index) const { return _hand.peek(index); }
    Record selectedCard() const;

    /// -1 when the hand does not hold the card.
    int indexCardOf(const CPlayingCard& card) const;
    bool isCardPresent(const CPlayingCard& card) const { return indexCardOf(card) >= 0; }

    /// Keeps the record itself, marks and all, and so shares it with whoever gave it. Null is ignored.
    void putCard(Record card);
    /// Makes a new record without marks.
    void putCard(const CPlayingCard& card);
    void removeCard(const CPlayingCard& card);
    void cleanupCards() { _hand.list.clear(); }

    void sortCardsByRank();
    void sortCardsBySuit();

    // An index outside the hand is ignored. Selecting a card unselects the others.
    void selectCard(int index, bool selected);
    void setCardEnabled(int index, bool enabled);
    void hideCard(int index, bool hide);

    QString serializeToJSON() const;
    void restoreFromJSON(const QString& text);

private:
    int _id = 0;
    Type _type = PLAYER_REAL;
    Status _status = STATUS_NONE;
    Action _action = ACTION_NONE;
    QString _name;
    QString _imageSrc;
    QString _description;
    int _balance = 0;
    CCardRecords<CGamePlayingCard> _hand;
};

} // namespace vesk
