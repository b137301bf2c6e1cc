/*
 * Moves the shared clock on in steps of at most one frame and lets the network settle after each,
 * with the last step shortened to end exactly at the limit.
 */
#include "support/app/CTestWorld.h"

namespace vesk {

void CTestWorld::run(CClock::Duration time)
{
    std::ignore = runUntil([] { return false; }, time);
}

bool CTestWorld::runUntil(const std::function<bool()>& done, CClock::Duration limit)
{
    const CClock::Duration end = clock.elapsed() + limit;
    while (!done()) {
        if (clock.elapsed() >= end)
            return false;
        clock.advance(std::min(CClock::FRAME, end - clock.elapsed()));
        traffic.settle();
        if (afterFrame)
            afterFrame();
    }
    return true;
}

} // namespace vesk
