#pragma once

#include "PLATFORM/CService.h"

#include <QDateTime>

#include <chrono>

namespace vesk {

class CTimer;

/// The one source of time: frames, timers, delays and the database's "now" all come from it.
class CClock : public CService<CClock> {
public:
    using Duration = std::chrono::microseconds;

    static constexpr int FRAME_RATE = 60;
    static constexpr Duration FRAME = Duration(std::chrono::seconds(1)) / FRAME_RATE;

    /// The date and time, in UTC.
    virtual QDateTime now() const;

    /// Time since an arbitrary moment. Unlike now(), it never jumps.
    virtual Duration elapsed() const;

protected:
    /// Has `timer` expire once, on its own thread, when elapsed() reaches `due`.
    virtual void arm(CTimer& timer, Duration due);
    virtual void disarm(CTimer& timer);

    static void expire(CTimer& timer);

    friend class CTimer;
};

} // namespace vesk
