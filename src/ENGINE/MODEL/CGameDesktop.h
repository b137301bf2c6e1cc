#pragma once

#include "ENGINE/MODEL/CCardRecords.h"
#include "ENGINE/MODEL/CPlayingCard.h"

namespace vesk {

/// The table: six attack slots, each paired with the slot of the card that beats it. A free slot holds an empty card.
class CGameDesktop {
public:
    using Record = std::shared_ptr<CPlayingCard>;

    static constexpr int SLOT_COUNT = 6;

    int countAttackCards() const;
    int countDefendCards() const;

    // The card in a slot; empty outside the table.
    CPlayingCard attackCard(int index) const;
    CPlayingCard defendCard(int index) const;

    // The slot's own record, to be shared; null outside the table.
    Record peekAttackCard(int index) const { return _attack.peek(index); }
    Record peekDefendCard(int index) const { return _defend.peek(index); }

    // A slot keeps a record itself and makes a new one of a card. An index outside the table is ignored.
    void putAttackCard(int index, Record card);
    void putDefendCard(int index, Record card);
    void putAttackCard(int index, const CPlayingCard& card);
    void putDefendCard(int index, const CPlayingCard& card);

    /// Every slot gets a new, empty record.
    void cleanup() { *this = CGameDesktop(); }

    // Both forms are read into the records that the slots hold, so whoever shares them sees the new cards.
    QString serializeToJSON() const;
    void restoreFromJSON(const QString& text);
    QString serialize() const;
    void restore(QStringView text);

private:
    CCardRecords<CPlayingCard> _attack{SLOT_COUNT};
    CCardRecords<CPlayingCard> _defend{SLOT_COUNT};
};

} // namespace vesk
