/*
 * Checks when the handlers of timers and single shots run, on a manual clock that the tests move
 * on by hand and, in the last test, on the real one.
 */
#include "PLATFORM/CTimer.h"

#include "support/CManualClock.h"
#include "support/TestProcess.h"
#include "support/Testing.h"

namespace vesk {

TEST(Timer, KeepsItsPaceWhenStartedAgainAndStopsAfterItsRepeats)
{
    CManualClock clock;
    CTimer timer(1s, 3);
    std::vector<CClock::Duration> ticks;
    QObject::connect(&timer, &CTimer::tick, [&] { ticks.push_back(clock.elapsed()); });

    timer.start();
    clock.advance(1500ms);
    // The second start at 1.5 s moves neither beat nor count: a fresh start would tick at 2.5 s,
    // 3.5 s and 4.5 s.
    timer.start();
    clock.advance(10s);

    EXPECT_THAT(ticks, testing::ElementsAre(1s, 2s, 3s));
    EXPECT_FALSE(timer.running());
}

TEST(Timer, DelayDiesWithItsContext)
{
    CManualClock clock;
    QObject kept;
    auto dropped = std::make_unique<QObject>();
    QStringList fired;
    CTimer::singleShot(1s, &kept, [&] { fired << "kept"; });
    CTimer::singleShot(1s, dropped.get(), [&] { fired << "dropped"; });

    dropped.reset();
    clock.advance(5s);

    EXPECT_THAT(fired, testing::ElementsAre("kept"));
}

TEST(Timer, TicksOnTheSystemClockAndMayBeDestroyedByItsHandler)
{
    const auto start = CClock::instance().elapsed();
    auto timer = std::make_unique<CTimer>(2ms);
    int ticks = 0;
    QObject::connect(timer.get(), &CTimer::tick, [&] {
        // The reset comes last, as it destroys the timer that is emitting.
        if (++ticks == 3)
            timer.reset();
    });
    timer->start();

    ASSERT_TRUE(waitUntil([&] { return !timer; }));
    EXPECT_GE(CClock::instance().elapsed() - start, 6ms);
}

} // namespace vesk
