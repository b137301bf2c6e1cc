/*
 * Plays effects through the shared CAudio instance and asks the sound server itself, through
 * pactl, how many streams are open. An effect's stream should be reused while it plays, close
 * after a while of silence or at once on stopEffects(), and open again at the next play. As the
 * instance outlives a test, what one leaves playing can reach the next.
 */
#include "PLATFORM/DEVICES/CAudio.h"

#include "support/CSoundServer.h"
#include "support/TestProcess.h"
#include "support/Testing.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>

namespace vesk {
namespace {

using namespace std::chrono_literals;

/// The streams that the process keeps open to the sound server.
int openStreams()
{
    // pactl prints one line per stream, so the line breaks are the count; a pactl that does not
    // start gives 0.
    QProcess list;
    list.start("pactl", {"list", "short", "sink-inputs"});
    list.waitForFinished();
    return int(list.readAllStandardOutput().count('\n'));
}

TEST(Audio, AnEffectStartedAgainAndAgainWhilePlayingLetsItsStreamGo)
{
    ASSERT_TRUE(soundServer().running());
    // As cards land one after another in a deal.
    int mostOpen = 0;
    for (int landing = 0; landing < 5; ++landing) {
        CAudio::instance().playEffect("RSoundCallA");
        runEventsFor(150ms);
        mostOpen = std::max(mostOpen, openStreams());
    }
    EXPECT_EQ(mostOpen, 1);
    // Made without a time it has already expired, so the first look is at once; later ones are 200
    // ms apart, as each starts a process.
    QDeadlineTimer nextLook;
    EXPECT_TRUE(waitUntil([&] {
        if (!nextLook.hasExpired())
            return false;
        nextLook.setRemainingTime(200ms);
        return openStreams() == 0;
    }));

    // Kept, and heard again.
    CAudio::instance().playEffect("RSoundCallA");
    EXPECT_TRUE(waitUntil([] { return openStreams() == 1; }));
}

TEST(Audio, StoppedEffectsLetTheirStreamsGoAtOnceAndPlayAgainWhenAskedFor)
{
    ASSERT_TRUE(soundServer().running());
    // From silence, whatever was played before in the process.
    CAudio::instance().stopEffects();
    ASSERT_TRUE(waitUntil([] { return openStreams() == 0; }));
    CAudio::instance().playEffect("RSoundCallB");
    CAudio::instance().playEffect("RSoundCallC");
    ASSERT_TRUE(waitUntil([] { return openStreams() == 2; }));

    QElapsedTimer stopping;
    stopping.start();
    CAudio::instance().stopEffects();
    EXPECT_TRUE(waitUntil([] { return openStreams() == 0; }));
    EXPECT_LT(stopping.elapsed(), 1000) << "well before a kept effect would have stopped by itself";

    CAudio::instance().playEffect("RSoundCallB");
    EXPECT_TRUE(waitUntil([] { return openStreams() == 1; }));
    CAudio::instance().stopEffects();
}

} // namespace
} // namespace vesk
