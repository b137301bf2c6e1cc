/*
 * Lays a player's hand out as a fan and lets the user drag a card from it. A press selects the
 * card in the player, hides its view and shows _cardSelected in its stead; the stage's pointer
 * signals then move that copy and end the drag, with a report over the table or a return to the
 * fan elsewhere. _mouseCaption has a value just while a drag lasts. update() may run at any time
 * between, and rebuilds the fan around the drag.
 */
#include "ENGINE/VIEW/TABLE/CGamePlayerView.h"

#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "PLATFORM/SCENE/CStage.h"

#include <QtMath>

#include <algorithm>

namespace vesk {

namespace {

/// A card that is released here is played.
constexpr QRect DESKTOP_AREA(140, 140, 320, 175);

/// How far an opponent's selected card stands out of the fan.
constexpr double LIFT = 10;

// Moves the card along its own upward direction: unturned it rises by 10, turned by 90 degrees it
// shifts 10 to the right.
CCardPlace lifted(const CCardPlace& place)
{
    const double angle = qDegreesToRadians(place.rotation);
    return {place.x + LIFT * std::sin(angle), place.y - LIFT * std::cos(angle), place.rotation};
}

} // namespace

CGamePlayerView::CGamePlayerView()
{
    _cardSelected->setHighlighted(true);
    _cardSelected->setHandCursor(true);
}

void CGamePlayerView::setEnabled(bool enabled)
{
    // A repeated call with the same value must not disturb a drag, which putBack() would.
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    for (CGamePlayingCardView* view : _cards)
        showInput(*view);
    if (!enabled)
        putBack();
}

void CGamePlayerView::update()
{
    const std::vector<CCardPlace> places = fanPlaces(_fan, _player.countCards());
    setCardCount(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const CGamePlayingCard& card = *_player.cards()[i];
        CGamePlayingCardView& view = *_cards[i];
        // A card that no pack has must not show as the one that lay here before.
        view.card() = {};
        view.setCard(card);
        // The user's own selected card is the one being dragged, so it is not lifted as well.
        view.setPlace(card.selected() && playerType() != CGamePlayer::PLAYER_REAL ? lifted(places[i]) : places[i]);
        showInput(view);
    }

    // If the dragged card has left the hand, nothing is found, and the copy disappears with it.
    // After a drop there is no drag, so this also clears away a played card's copy.
    const CGamePlayingCardView* dragged = _mouseCaption ? findCard(cardSelected()) : nullptr;
    for (CGamePlayingCardView* view : _cards)
        view->setVisible(view != dragged);
    _cardSelected->setVisible(dragged != nullptr);
}

CGamePlayingCardView* CGamePlayerView::findCard(const CPlayingCard& card) const
{
    const auto found = std::ranges::find_if(_cards, [&](const auto* view) { return view->card().isEqual(card); });
    return found != _cards.end() ? *found : nullptr;
}

void CGamePlayerView::attached(CStage& stage)
{
    // Listens to the stage and not to the card, since the pointer leaves the card's view during a
    // drag.
    connect(&stage, &CStage::pointerMoved, this, &CGamePlayerView::drag);
    connect(&stage, &CStage::pointerReleased, this, &CGamePlayerView::drop);
    update();
}

/// The views are used again, so that a poll which changes nothing neither repaints the hand nor loses the highlight.
void CGamePlayerView::setCardCount(std::size_t count)
{
    for (; _cards.size() > count; _cards.pop_back()) {
        // Cleared before the view is deleted, or showInput() would compare with a dangling
        // pointer.
        if (_hovered == _cards.back())
            _hovered = nullptr;
        delete _cards.back();
    }
    while (_cards.size() < count) {
        _cards.push_back(addCard());
        // A new view is added on top, so the dragged copy is brought above it again.
        _cardSelected->raise();
    }
}

CGamePlayingCardView* CGamePlayerView::addCard()
{
    auto* view = add<CGamePlayingCardView>();
    const auto hover = [this, view](bool over) {
        // The next card may be entered before this one is left; a late leave must then not wipe
        // out the newer hover.
        if (over || _hovered == view)
            _hovered = over ? view : nullptr;
        showInput(*view);
    };
    connect(view, &CNode::pointerEntered, this, [hover] { hover(true); });
    connect(view, &CNode::pointerLeft, this, [hover] { hover(false); });
    connect(view, &CNode::pointerPressed, this, [this, view](CPointerEvent& event) { pickUp(*view, event.position); });
    return view;
}

bool CGamePlayerView::takesInput(const CGamePlayingCardView& view) const
{
    // Each condition matters alone: the hand is enabled, it is the user's, this card may be
    // played, and its face is known.
    return _enabled && playerType() == CGamePlayer::PLAYER_REAL && view.card().enabled() && !view.isEmpty();
}

void CGamePlayerView::showInput(CGamePlayingCardView& view) const
{
    view.setHandCursor(takesInput(view));
    view.setHighlighted(takesInput(view) && _hovered == &view);
}

void CGamePlayerView::pickUp(CGamePlayingCardView& view, QPointF pointer)
{
    // A second press during a drag must not swap the card in hand.
    if (_mouseCaption || !takesInput(view))
        return;
    // update() looks the dragged card up by this selection, so it is made before anyone is told of
    // the drag.
    _player.selectCard(_player.indexCardOf(view.card()), true);
    const QPointF grip = view.mapFromScene(pointer);
    _mouseCaption = QPoint(static_cast<int>(grip.x()), static_cast<int>(grip.y()));
    _cardSelected->setCard(view.card().rank(), view.card().suit());
    // Starts exactly over the view that is hidden next, so the card does not jump.
    _cardSelected->setPlace(view.place());
    _cardSelected->show();
    view.hide();
    report(CGameEngineEvent::EVENT_PLAYER_CARD_SELECT);
}

void CGamePlayerView::drag(QPointF pointer)
{
    // The pointer is in scene coordinates and the copy in those of this node: with the hand at
    // (100, 300), a pointer at (250, 380) and a grip of (20, 30), the copy goes to (130, 50).
    if (_mouseCaption)
        _cardSelected->setPos(pointer - pos() - *_mouseCaption);
}

void CGamePlayerView::drop(QPointF pointer)
{
    // The stage signals every release, so those without a drag end here. The drag is over before
    // the report goes out, so an update() made in answer to it draws the whole fan.
    if (!std::exchange(_mouseCaption, std::nullopt))
        return;
    // The area covers whole units, x from 140 to 459 and y from 140 to 314; rounding down keeps
    // 459.9 inside. A played card's copy stays where it was released until update() or putBack()
    // hides it.
    if (DESKTOP_AREA.contains(qFloor(pointer.x()), qFloor(pointer.y())))
        report(CGameEngineEvent::EVENT_PLAYER_CARD_GO);
    else
        putBack();
}

void CGamePlayerView::putBack()
{
    // Only one view can be hidden by a drag, but showing them all saves finding it.
    for (CGamePlayingCardView* view : _cards)
        view->show();
    _cardSelected->hide();
}

} // namespace vesk
