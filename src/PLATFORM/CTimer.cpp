/*
 * Builds a repeating tick from single expiries. start() sets the due time and arms the clock; each
 * expiry stops the timer at its last tick or arms it again, and then emits tick().
 */
#include "PLATFORM/CTimer.h"

namespace vesk {

CTimer::CTimer(CClock::Duration delay, int repeatCount, QObject* parent)
    : QObject(parent)
    , _delay(delay)
    , _repeatCount(repeatCount)
{}

CTimer::~CTimer()
{
    stop();
}

void CTimer::singleShot(CClock::Duration delay, QObject* context, std::function<void()> action)
{
    auto* timer = new CTimer(delay, 1, context);
    // deleteLater() waits for the event loop, so the action connected after it still runs.
    connect(timer, &CTimer::tick, timer, &QObject::deleteLater);
    connect(timer, &CTimer::tick, context, std::move(action));
    timer->start();
}

void CTimer::start()
{
    if (std::exchange(_running, true))
        return;
    _ticks = 0;
    _due = _clock.elapsed() + _delay;
    _clock.arm(*this, _due);
}

void CTimer::startOver()
{
    stop();
    start();
}

void CTimer::stop()
{
    if (std::exchange(_running, false))
        _clock.disarm(*this);
}

void CTimer::timerEvent(QTimerEvent* /*event*/)
{
    expire();
}

void CTimer::expire()
{
    // A repeat count of 0 never ends.
    if (_repeatCount > 0 && ++_ticks == _repeatCount) {
        stop();
    } else {
        // Counting from the due time keeps the pace exact; ticks missed during a stall are not made up for.
        const auto now = _clock.elapsed();
        // With a delay of 200 ms and 400 due, an expiry at 410 sets 600; one at 650 sets 850.
        _due = (_due + _delay > now ? _due : now) + _delay;
        _clock.arm(*this, _due);
    }
    // Comes last, so that a handler may stop or restart the timer.
    Q_EMIT tick();
}

} // namespace vesk
