/*
 * Runs the timer on a manual clock: nothing at 999 ms, then 3600 ticks by 3600.999 s, with busy
 * and count left as they were.
 */
#include "ENGINE/MODEL/CGameTimer.h"
#include "support/CManualClock.h"
#include "support/Testing.h"

namespace vesk {

TEST(PollTimer, TicksEverySecondUntilStoppedAndLeavesItsFieldsToItsOwner)
{
    CManualClock clock;
    CGameTimer poll;
    int ticks = 0;
    QObject::connect(&poll, &CTimer::tick, [&] { ++ticks; });

    poll.start();
    clock.advance(999ms);
    EXPECT_EQ(ticks, 0);
    clock.advance(1h);

    EXPECT_EQ(ticks, 3600);
    EXPECT_TRUE(poll.running());
    EXPECT_EQ(std::pair(poll.busy, poll.count), std::pair(false, 0));
}

} // namespace vesk
