#pragma once

#include "PLATFORM/CTimer.h"

namespace vesk {

/// The timer of a poll, with two fields that belong to its owner.
class CGameTimer : public CTimer {
public:
    explicit CGameTimer(CClock::Duration delay = std::chrono::seconds(1), int repeatCount = 0)
        : CTimer(delay, repeatCount)
    {}

    bool busy = false; ///< a request of this poll is under way
    int count = 0;
};

} // namespace vesk
