/*
 * Works out which card a seat has played by comparing its hands in two snapshots, and starts that
 * card's flight from where it is shown. CCardFlight::launch() calls start() and does the rest of
 * the flight.
 */
#include "ENGINE/VIEW/TABLE/CCallingCardModel.h"

#include "PLATFORM/CClock.h"

#include <algorithm>

namespace vesk {

namespace {

constexpr CCardPlace TABLE_MIDDLE{300, 230, 0};
// A sixth of a second: at 24 frames a second it would be 4 frames.
constexpr double FRAMES = CClock::FRAME_RATE / 6.0;

/// Null unless the hand has become smaller.
CGamePlayer::Record playedCard(const CGamePlayer& before, const CGamePlayer& after)
{
    if (after.countCards() >= before.countCards())
        return nullptr;
    // From a hand of A, B, C that becomes A, C this finds B.
    const auto found =
        std::ranges::find_if(before.cards(), [&](const auto& card) { return !after.isCardPresent(*card); });
    return found != before.cards().end() ? *found : nullptr;
}

} // namespace

bool CCallingCardModel::start(int seat, const CGameModel& shown, const CGameModel& next)
{
    const CGamePlayerView& hand = *_table.hands()[seat];
    const CGamePlayer::Record card = playedCard(shown.players()[seat], next.players()[seat]);
    CGamePlayingCardView* view = card ? hand.findCard(*card) : nullptr;
    if (!view)
        return false;
    const QPointF corner = hand.mapToParent(view->pos());
    // The card is turned within a hand that is itself turned, so the two rotations add up.
    const CCardPlace from{corner.x(), corner.y(), hand.rotation() + view->rotation()};
    init(view->card(), from, CFlightPath::lasting(from, TABLE_MIDDLE, FRAMES));
    // Otherwise the card would be seen in the hand and in flight at once.
    view->hide();
    return true;
}

} // namespace vesk
