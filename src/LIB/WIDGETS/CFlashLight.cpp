#include "LIB/WIDGETS/CFlashLight.h"

#include "PLATFORM/CRandom.h"
#include "PLATFORM/CTimer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace vesk {

namespace {

constexpr int FRAMES_BETWEEN_STEPS = std::max(120 / CClock::FRAME_RATE, 1);
constexpr qreal LEAST_FADE = 0.1;
constexpr qreal FADE_SPREAD = 0.2;

} // namespace

/// The sparkles of a thread step on the ticks of one timer, which comes every so many frames as their periods have in
/// common. Those that step together so change in one moment and are drawn in one repaint, where timers of their own
/// would drift apart by the millisecond to which each rounds its wait. The stage need not wake for the frames between,
/// and while no sparkle can be seen the timer stops.
class CFlashLight::CBeat {
public:
    static std::shared_ptr<CBeat> join(CFlashLight& sparkle)
    {
        static thread_local std::weak_ptr<CBeat> shared;
        std::shared_ptr<CBeat> beat = shared.lock();
        if (!beat) {
            beat = std::make_shared<CBeat>();
            shared = beat;
        }
        beat->_sparkles.push_back(&sparkle);
        beat->restart();
        return beat;
    }

    CBeat()
    {
        QObject::connect(&_timer, &CTimer::tick, [this] { tick(); });
    }

    void leave(CFlashLight& sparkle)
    {
        std::erase(_sparkles, &sparkle);
        restart();
    }

    /// After a change of the sparkles or their periods: all count their frames again from now, so that those of one
    /// period keep in step.
    void restart()
    {
        _timer.stop();
        _frames = 0;
        for (CFlashLight* sparkle : _sparkles) {
            sparkle->_waited = 0;
            sparkle->_seen = sparkle->seen();
            if (sparkle->_seen)
                _frames = std::gcd(_frames, sparkle->period());
        }
        if (_frames > 0) {
            _timer.setDelay(_frames * CClock::FRAME);
            _timer.start();
        }
    }

private:
    void tick()
    {
        for (CFlashLight* sparkle : _sparkles) {
            if (!sparkle->_seen)
                continue;
            sparkle->_waited += _frames;
            if (sparkle->_waited >= sparkle->period()) {
                sparkle->_waited = 0;
                sparkle->step();
            }
        }
    }

    CTimer _timer{CClock::FRAME};
    std::vector<CFlashLight*> _sparkles;
    int _frames = 0; ///< between ticks
};

CFlashLight::CFlashLight(const CPicture& picture)
    : _flash(add<CPictureNode>(picture, CPictureNode::CENTRE))
    , _twinkle(CRandom::instance()())
    , _beat(CBeat::join(*this))
{
    _flash->setOpacity(CRandom::instance().fraction());
}

CFlashLight::~CFlashLight()
{
    _beat->leave(*this);
}

void CFlashLight::setSpeedAnimation(int frames)
{
    _speed = frames;
    _beat->restart();
}

int CFlashLight::period() const
{
    return std::max(_speed, 0) + 1;
}

bool CFlashLight::seen() const
{
    return stage() && isVisible();
}

void CFlashLight::attached(CStage& /*stage*/)
{
    setSpeedAnimation(FRAMES_BETWEEN_STEPS);
}

/// Also when a container of it is shown or hidden; and the scene tells a node that is new to it that it is shown.
QVariant CFlashLight::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemVisibleHasChanged && _beat && seen() != _seen)
        _beat->restart();
    return CComponent::itemChange(change, value);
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
    const qreal step = LEAST_FADE + std::uniform_real_distribution<qreal>()(_twinkle) * FADE_SPREAD;
    if (_fadingIn)
        _flash->setOpacity(std::min(opacity + step, 1.0));
    else
        _flash->setOpacity(opacity - step < LEAST_FADE ? 0 : opacity - step);
}

} // namespace vesk
