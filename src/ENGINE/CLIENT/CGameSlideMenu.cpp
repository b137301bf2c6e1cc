/*
 * Moves a strip of buttons over an edge of the scene with a machine of four states. Pointer events
 * and doHide() only set the state and its counters; onFrame() does the moving and asks for another
 * frame in every state but HIDE, so a hidden menu keeps no frames running. slideTo() derives both
 * place and visibility from one offset.
 */
#include "ENGINE/CLIENT/CGameSlideMenu.h"

#include "PLATFORM/SCENE/CStage.h"

#include <algorithm>

namespace vesk {

namespace {

constexpr int STEP = 300 / CClock::FRAME_RATE;
constexpr int IDLE_FRAMES = 98;
constexpr int HIDDEN_GAP = 10;
constexpr int HOT_OVERHANG = 50;

} // namespace

CGameSlideMenu::CGameSlideMenu(Position position, int cellSize)
    : _position(position)
    , _width(cellSize)
{
    storeEventID(-1);
    slideTo(_width + HIDDEN_GAP);
}

CSimpleButton* CGameSlideMenu::addMenuItem(int itemID, const QString& name)
{
    auto* item = add<CSimpleButton>(name, itemID);
    // The centre of the next cell: with 60-pixel cells the third item finds two in the list and
    // goes to 60 * 2.5 = 150 along the strip and 30 across. The item is therefore appended only
    // after this.
    const QPointF centre(_width * (static_cast<qreal>(_items.size()) + 0.5), _width / 2.0);
    item->setPos(horizontal() ? centre : centre.transposed());
    connect(item, &CSimpleButton::pressed, this, [this, itemID] {
        if (_animationState == State::SHOW)
            report(itemID);
    });
    return _items.emplace_back(item);
}

CSimpleButton* CGameSlideMenu::getMenuItem(int itemID) const
{
    const auto found = std::ranges::find(_items, itemID, &CSimpleButton::id);
    return found == _items.end() ? nullptr : *found;
}

void CGameSlideMenu::doHide()
{
    _animationState = State::HIDING;
    _dismissed = true;
    if (stage())
        stage()->requestFrame();
}

void CGameSlideMenu::attached(CStage& stage)
{
    connect(&stage, &CStage::pointerMoved, this, &CGameSlideMenu::onPointer);
    connect(&stage, &CStage::pointerPressed, this, &CGameSlideMenu::onPointer);
    connect(&stage, &CStage::frame, this, &CGameSlideMenu::onFrame);
    stage.requestFrame();
}

QRectF CGameSlideMenu::hotRectangle() const
{
    const qreal length = _width * static_cast<qreal>(_items.size());
    const qreal depth = _width + HOT_OVERHANG;
    // At the top with three 60-pixel cells, x runs from 0 to 180 and y from -50 to 60, so the
    // overhang lies beyond the edge.
    if (horizontal())
        return {0, qreal(_position == POSITION_TOP ? -HOT_OVERHANG : HEIGHT - _width), length, depth};
    return {qreal(_position == POSITION_LEFT ? -HOT_OVERHANG : WIDTH - _width), 0, depth, length};
}

void CGameSlideMenu::onPointer(QPointF position)
{
    const QRectF hot = hotRectangle();
    // QRectF counts its right and bottom edges as inside, so they are excluded here.
    if (_dismissed || !hot.contains(position) || position.x() >= hot.right() || position.y() >= hot.bottom())
        return;
    _idleFrames = 0;
    if (_animationState != State::SHOW)
        _animationState = State::SHOWING;
    stage()->requestFrame();
}

void CGameSlideMenu::onFrame()
{
    const int hiddenOffset = _width + HIDDEN_GAP;
    switch (_animationState) {
    case State::SHOWING:
        slideTo(std::max(_offset - STEP, 0));
        if (_offset == 0)
            _animationState = State::SHOW;
        break;
    case State::SHOW:
        // onPointer() zeroes the count before every showing, so it meets IDLE_FRAMES exactly.
        if (++_idleFrames == IDLE_FRAMES)
            _animationState = State::HIDING;
        break;
    case State::HIDING:
        slideTo(std::min(_offset + STEP, hiddenOffset));
        if (_offset == hiddenOffset) {
            _animationState = State::HIDE;
            // Only now can the pointer call the menu back after doHide().
            _dismissed = false;
        }
        break;
    case State::HIDE:
        return;
    }
    // Shown, it counts the frames without activity.
    stage()->requestFrame();
}

void CGameSlideMenu::slideTo(int offset)
{
    _offset = offset;
    const bool nearOrigin = _position == POSITION_TOP || _position == POSITION_LEFT;
    // Fully out with 60-pixel cells the offset is 70: a top menu stands at -70, a bottom one at
    // HEIGHT + 10.
    const int place = nearOrigin ? -offset : (horizontal() ? HEIGHT : WIDTH) - _width + offset;
    setPos(horizontal() ? QPointF(0, place) : QPointF(place, 0));
    CNode::setVisible(offset < _width && !_items.empty());
}

} // namespace vesk
