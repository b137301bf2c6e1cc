#include "LIB/WIDGETS/CFlashLight.h"

#include "PLATFORM/CRandom.h"
#include "PLATFORM/SCENE/CStage.h"

#include <algorithm>
#include <cmath>

namespace vesk {

namespace {

constexpr int FRAMES_BETWEEN_STEPS = std::max(120 / CClock::FRAME_RATE, 1);
constexpr qreal LEAST_FADE = 0.1;
constexpr qreal FADE_SPREAD = 0.2;

} // namespace

CFlashLight::CFlashLight(const CPicture& picture)
    : _flash(add<CPictureNode>(picture, CPictureNode::CENTRE))
{
    _flash->setOpacity(CRandom::instance().fraction());
}

void CFlashLight::attached(CStage& stage)
{
    _speed = FRAMES_BETWEEN_STEPS;
    connect(&stage, &CStage::frame, this, &CFlashLight::onFrame);
}

void CFlashLight::onFrame()
{
    if (_count++ < _speed)
        return;
    _count = 0;
    fade();
    _flash->setRotation(std::fmod(_flash->rotation() + 1, 360));
}

void CFlashLight::fade()
{
    const qreal opacity = _flash->opacity();
    if (_fadingIn ? opacity >= 1 : opacity <= 0) {
        _fadingIn = !_fadingIn;
        return;
    }
    const qreal step = LEAST_FADE + CRandom::instance().fraction() * FADE_SPREAD;
    if (_fadingIn)
        _flash->setOpacity(std::min(opacity + step, 1.0));
    else
        _flash->setOpacity(opacity - step < LEAST_FADE ? 0 : opacity - step);
}

} // namespace vesk
