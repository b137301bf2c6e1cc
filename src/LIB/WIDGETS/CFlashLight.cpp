#include "LIB/WIDGETS/CFlashLight.h"

#include "PLATFORM/CRandom.h"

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
    connect(&_steps, &CTimer::tick, this, &CFlashLight::step);
    setSpeedAnimation(_speed);
}

void CFlashLight::setSpeedAnimation(int frames)
{
    // A step every so many frames, kept by a timer of its own: the stage need not wake for the frames between.
    _speed = frames;
    _steps.stop();
    _steps.setDelay((std::max(frames, 0) + 1) * CClock::FRAME);
    _steps.start();
}

void CFlashLight::attached(CStage& /*stage*/)
{
    setSpeedAnimation(FRAMES_BETWEEN_STEPS);
}

void CFlashLight::step()
{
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
