/*
 * Keeps the cards in a CGameDesktop and copies them into twelve fixed views on update(), which
 * also gives each its place in the chosen scatter. Changing a card or the scatter shows nothing
 * until then; cleanup() calls update() itself.
 */
#include "ENGINE/VIEW/TABLE/CGameDesktopView.h"

namespace vesk {

namespace {

// Places are relative to the view's origin, one for each slot.
struct CScatter {
    CCardPlace attack[CGameDesktop::SLOT_COUNT];
    CCardPlace defence[CGameDesktop::SLOT_COUNT];
};

// In the first scatter, slot 0 attacks at (-110, -25) and is beaten at (-105, -55): the beating
// card lies 30 units higher and leaves the lower edge of the other in view. The third and the
// sixth scatter run from right to left, the others from left to right.
constexpr CScatter SCATTERS[] = {
    {{{-110, -25, -3}, {-90, -20, 3}, {-70, -22, -8}, {-30, -20, -2}, {10, -25, 7}, {35, -25, 2}},
     {{-105, -55, -5}, {-80, -58, -1}, {-40, -56, 6}, {-10, -57, 2}, {20, -50, -3}, {50, -45, 5}}},
    {{{-110, -25, -3}, {-90, -25, 2}, {-75, -30, -12}, {-50, -40, -8}, {-20, -35, -18}, {10, -55, -5}},
     {{-105, -55, -5}, {-83, -62, -2}, {-60, -68, -4}, {-30, -67, 2}, {-10, -80, -8}, {30, -75, 5}}},
    {{{55, -25, 2}, {40, -35, 7}, {15, -40, 3}, {-10, -52, 0}, {-20, -50, 9}, {-60, -45, 5}},
     {{50, -45, 5}, {35, -55, 8}, {15, -77, 9}, {-10, -80, 6}, {-30, -78, 13}, {-70, -75, 15}}},
    {{{-88, -25, -3}, {-70, -20, 3}, {-55, -22, -8}, {-30, -20, -2}, {0, -25, 7}, {23, -25, 2}},
     {{-82, -55, -5}, {-60, -58, -1}, {-35, -56, 6}, {-15, -57, 2}, {10, -50, -3}, {35, -45, 5}}},
    {{{-110, -25, -3}, {-90, -20, 3}, {-70, -12, 0}, {-40, -10, 4}, {0, -15, 7}, {35, -5, 2}},
     {{-105, -55, -5}, {-80, -58, -1}, {-50, -46, 6}, {-20, -57, 8}, {25, -40, 13}, {60, -35, 8}}},
    {{{55, -25, 2}, {40, -25, 7}, {10, -30, -2}, {-30, -22, -8}, {-50, -20, 3}, {-90, -25, -3}},
     {{50, -45, 5}, {20, -50, -3}, {0, -57, 2}, {-30, -56, 6}, {-70, -58, -1}, {-110, -45, -5}}},
};

void lay(CGamePlayingCardView& view, const CPlayingCard& card, const CCardPlace& place)
{
    view.setCard({card.rank(), card.suit()});
    // Asks about the card that has just been set, so it must come after setCard(); this is how an
    // empty slot disappears.
    view.setVisible(!view.isEmpty());
    view.setPlace(place);
}

} // namespace

CGameDesktopView::CGameDesktopView()
{
    // The order of adding is the order of stacking: each defence covers its own attack, and later
    // pairs cover earlier ones.
    for (int i = 0; i < CGameDesktop::SLOT_COUNT; ++i) {
        _attacker[i] = add<CGamePlayingCardView>(false);
        _defender[i] = add<CGamePlayingCardView>(false);
        // A card thrown in can hide almost all of those under it, whose edges then tell how many lie there.
        _attacker[i]->setShadow(CCardNode::Shadow::LAYERED);
        _defender[i]->setShadow(CCardNode::Shadow::LAYERED);
    }
}

void CGameDesktopView::setVid(int vid)
{
    // An index outside the table would read past it in update(), hence the fall back to 0.
    _vid = vid >= 0 && vid < std::ssize(SCATTERS) ? vid : 0;
}

void CGameDesktopView::cleanup()
{
    _desktop.cleanup();
    update();
}

void CGameDesktopView::update()
{
    for (int i = 0; i < CGameDesktop::SLOT_COUNT; ++i) {
        lay(*_attacker[i], _desktop.attackCard(i), SCATTERS[_vid].attack[i]);
        lay(*_defender[i], _desktop.defendCard(i), SCATTERS[_vid].defence[i]);
    }
}

void CGameDesktopView::updateCards()
{
    // Works on the views alone, so cards put since the last update() stay unseen.
    for (int i = 0; i < CGameDesktop::SLOT_COUNT; ++i) {
        _attacker[i]->update();
        _defender[i]->update();
    }
}

} // namespace vesk
