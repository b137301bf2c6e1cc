/*
 * Compares the shown game with the next one to tell whether a seat has drawn a card, and if so
 * sends an unnamed card along a path from the stock to that seat.
 */
#include "ENGINE/VIEW/TABLE/CDealingCardModel.h"

#include "PLATFORM/CClock.h"

namespace vesk {

namespace {

struct CDealingPosition {
    CCardPlace end;
    /// In units a second.
    double speed;
};

/// Where the top card of the stock lies.
constexpr CCardPlace STOCK{CSnapshotView::STOCK_PLACE.x(), CSnapshotView::STOCK_PLACE.y() + CARD_SIZE.width(), -90};

constexpr std::array<CDealingPosition, CGameModel::MAX_PLAYERS> DEALING_POSITIONS{{
    {{220, 310, 0}, 1200},
    {{135, 140, 90}, 1200},
    {{330, 135, 180}, 600},
    {{465, 200, 270}, 600},
}};

constexpr CDealingPosition ONLY_OPPONENT{{280, 135, 180}, 600};

} // namespace

bool CDealingCardModel::start(int seat, const CGameModel& shown, const CGameModel& next)
{
    // With an empty stock a hand can only have grown from elsewhere, so nothing takes off from
    // here.
    if (shown.packCards().size() <= 0 || next.players()[seat].countCards() <= shown.players()[seat].countCards())
        return false;
    // With two players, seat 1 has a place of its own; otherwise the seat indexes the table.
    const CDealingPosition& to = shown.countPlayers() == 2 && seat == 1 ? ONLY_OPPONENT : DEALING_POSITIONS[seat];
    init({}, STOCK, CFlightPath(STOCK, to.end, to.speed / CClock::FRAME_RATE));
    return true;
}

} // namespace vesk
