#pragma once

#include "PLATFORM/CClock.h"

#include <map>

namespace vesk {

/// A clock that stands still until the test steps it. For tests on one thread.
class CManualClock : public CStandIn<CClock> {
public:
    QDateTime now() const override;
    Duration elapsed() const override { return _elapsed; }

    /// Moves on, expiring each timer at its own moment; after each, the events that it posted are delivered.
    void advance(Duration time);
    void advanceFrames(int frames) { advance(frames * FRAME); }

    /// How many timers are waiting to tick.
    std::size_t armedTimers() const { return _armed.size(); }

protected:
    void arm(CTimer& timer, Duration due) override;
    void disarm(CTimer& timer) override;

private:
    QDateTime _start{QDate(2026, 3, 7), QTime(12, 0), Qt::UTC};
    Duration _elapsed{};
    std::multimap<Duration, CTimer*> _armed;
};

} // namespace vesk
