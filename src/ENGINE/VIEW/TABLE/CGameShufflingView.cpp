#include "ENGINE/VIEW/TABLE/CGameShufflingView.h"

#include "PLATFORM/DEVICES/CAudio.h"
#include "PLATFORM/SCENE/CShapeNode.h"
#include "PLATFORM/SCENE/CStage.h"

namespace vesk {

namespace {

/// It covers the drawing area wherever the view lies in it.
constexpr QRectF BACKDROP(-WIDTH, -HEIGHT, 2 * WIDTH, 2 * HEIGHT);
constexpr qreal BACKDROP_OPACITY = 0.5;

constexpr int PICTURES_PER_SECOND = 60;
constexpr int SPEED = std::max(PICTURES_PER_SECOND / CClock::FRAME_RATE, 1);

} // namespace

CGameShufflingView::CGameShufflingView()
{
    add<CShapeNode>(BACKDROP, rgb(0x000000, BACKDROP_OPACITY));
    _scene = add<CPictureNode>(CPicture(), CPictureNode::CENTRE);
    CNode::setVisible(false);
}

QList<CPicture>& CGameShufflingView::frames()
{
    static QList<CPicture> frames;
    return frames;
}

void CGameShufflingView::setVisible(bool visible)
{
    CNode::setVisible(visible);
    _sound.reset();
    updateSound();
}

void CGameShufflingView::setMute(bool mute)
{
    _mute = mute;
    updateSound();
}

void CGameShufflingView::attached(CStage& stage)
{
    connect(&stage, &CStage::frame, this, &CGameShufflingView::advance);
    if (isVisible())
        stage.requestFrame();
}

/// It moves from the moment that it can be seen, whether it or a container of it was the last to be shown.
QVariant CGameShufflingView::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemVisibleHasChanged && isVisible() && stage())
        stage()->requestFrame();
    return CNode::itemChange(change, value);
}

void CGameShufflingView::advance()
{
    // Out of sight it moves on only with the frames that others ask for.
    if (isVisible()) {
        _scene->setPicture(frames().value(_index));
        stage()->requestFrame();
    }
    _index += SPEED;
    if (_index >= frames().size())
        _index = 0;
}

/// The sound waits until it can first be heard. The view is shown, muted, from the moment the game screen is built,
/// and would otherwise open the sound device during start-up and keep it busy in the menus.
void CGameShufflingView::updateSound()
{
    if (_sound)
        _sound->setVolume(_mute ? 0 : 1);
    else if (visible() && !_mute)
        _sound = CAudio::instance().play("RSoundShuffling", 1, CAudio::Repeat::LOOP);
}

} // namespace vesk
