/*
 * Takes the date from the system's clock and durations from the steady one, and arms each CTimer
 * through that timer's own system timer.
 */
#include "PLATFORM/CClock.h"

#include "PLATFORM/CTimer.h"

#include <algorithm>

namespace vesk {

QDateTime CClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

CClock::Duration CClock::elapsed() const
{
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

void CClock::arm(CTimer& timer, Duration due)
{
    // Rounded up, for rounding down would wake the timer early: 16,666 µs waits 17 ms. A due time
    // already past waits 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(due - elapsed(), Duration::zero()));
    timer._systemTimer.start(static_cast<int>(wait.count()), Qt::PreciseTimer, &timer);
}

void CClock::disarm(CTimer& timer)
{
    timer._systemTimer.stop();
}

void CClock::expire(CTimer& timer)
{
    timer.expire();
}

} // namespace vesk
