/*
 * Builds a ring of dots once and afterwards changes only their opacity. The stage's frame signal
 * drives it: while visible, onFrame asks for the next frame, and after FRAMES_PER_STEP of them it
 * moves the brightest place on by one dot and calls shade.
 */
#include "LIB/WIDGETS/CPreloader.h"

#include "PLATFORM/SCENE/CStage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vesk {

namespace {

// Whole division: a frame rate of 50 gives 2, and one above 120 would give 0 without the max.
constexpr int FRAMES_PER_STEP = std::max(120 / CClock::FRAME_RATE, 1);

/// Clockwise from the brightest dot.
constexpr std::array<qreal, CPreloader::FRAMES> ALPHAS{1, 0, 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};

} // namespace

CPreloader::CPreloader()
{
    setPos(AREA.center());
    for (int i = 0; i < FRAMES; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / FRAMES;
        _frames[i] = add<CPictureNode>(CPicture("RImagePreloaderItemA"), CPictureNode::CENTRE);
        _frames[i]->setPos(RADIUS * std::cos(angle), RADIUS * std::sin(angle));
        _frames[i]->setPointerEnabled(false);
    }
    shade();
    setPreloader(false);
}

void CPreloader::setPreloader(bool visible, bool transparent, qreal alpha)
{
    if (!transparent) {
        _backdrop->clear();
        // The node stands at the centre of AREA, so the rectangle is shifted back by that much to
        // cover AREA itself.
        _backdrop->drawRect(AREA.translated(-AREA.center()), rgb(0x000000, alpha));
    }
    _backdrop->setVisible(!transparent);
    CNode::setVisible(visible);
}

void CPreloader::attached(CStage& stage)
{
    connect(&stage, &CStage::frame, this, &CPreloader::onFrame);
    if (visible())
        stage.requestFrame();
}

void CPreloader::onFrame()
{
    if (!visible())
        return;
    stage()->requestFrame();
    if (++_count < FRAMES_PER_STEP)
        return;
    _count = 0;
    _frameIndex = (_frameIndex + 1) % FRAMES;
    shade();
}

void CPreloader::shade()
{
    // With _frameIndex 10, dot 10 gets 1, dots 11 and 0 get 0, and dot 9, just behind the
    // brightest, gets 0.9.
    for (int i = 0; i < FRAMES; ++i)
        _frames[(_frameIndex + i) % FRAMES]->setOpacity(ALPHAS[i]);
}

} // namespace vesk
