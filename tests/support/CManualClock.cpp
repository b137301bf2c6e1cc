/*
 * Keeps time for tests: it moves only in advance(), which expires the armed timers in order of
 * their due times.
 */
#include "support/CManualClock.h"

#include <QCoreApplication>

namespace vesk {

QDateTime CManualClock::now() const
{
    return _start.addMSecs(std::chrono::floor<std::chrono::milliseconds>(_elapsed).count());
}

void CManualClock::advance(Duration time)
{
    const Duration end = _elapsed + time;
    while (!_armed.empty() && _armed.begin()->first <= end) {
        // Taken out before it expires, so that its handler can arm it again. A timer armed
        // meanwhile and due by the end still expires in this call.
        const auto next = _armed.extract(_armed.begin());
        _elapsed = next.key();
        expire(*next.mapped());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    _elapsed = end;
}

void CManualClock::arm(CTimer& timer, Duration due)
{
    _armed.emplace(due, &timer);
}

void CManualClock::disarm(CTimer& timer)
{
    std::erase_if(_armed, [&](const auto& entry) { return entry.second == &timer; });
}

} // namespace vesk
