#pragma once

#include "ENGINE/MODEL/CGameDesktop.h"
#include "ENGINE/VIEW/TABLE/CGamePlayingCardView.h"

#include <array>

namespace vesk {

/// The cards on the table: six pairs of an attack card and the card that beat it, loosely scattered.
class CGameDesktopView : public CNode {
    Q_OBJECT

public:
    CGameDesktopView();

    /// Chooses one of the six scatters for the next update(); any other number is the first.
    void setVid(int vid);

    int countAttackCards() const { return _desktop.countAttackCards(); }

    // A slot shares the record with whoever gave it, and shows it from the next update().
    void putAttackCard(int index, CGameDesktop::Record card) { _desktop.putAttackCard(index, std::move(card)); }
    void putDefendCard(int index, CGameDesktop::Record card) { _desktop.putDefendCard(index, std::move(card)); }

    /// Clears the table at once.
    void cleanup();

    void update();

    /// Redraws the cards where they lie.
    void updateCards();

private:
    using Row = std::array<CGamePlayingCardView*, CGameDesktop::SLOT_COUNT>;

    CGameDesktop _desktop;
    Row _attacker{};
    Row _defender{};
    int _vid = 0;
};

} // namespace vesk
