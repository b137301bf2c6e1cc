#include "PLATFORM/DEVICES/CTrackChannel.h"

#include "PLATFORM/CResources.h"
#include "support/CLogCapture.h"
#include "support/CSoundServer.h"
#include "support/TestProcess.h"
#include "support/Testing.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>

namespace vesk {
namespace {

TEST(TrackChannel, ComesAndGoesInQuickTurnsWithNoWordAndNoCrash)
{
    const CLogCapture log;
    if (soundServer().running()) {
        ASSERT_FALSE(QMediaDevices::defaultAudioOutput().isNull()) << "the test's own sound server is heard";
    }
    // Each is dropped at some other moment of its start: before its decoder runs, while the first seconds are being
    // decoded, as the device opens and while it plays. Some loop and some are missing.
    for (int round = 0; round < 300; ++round) {
        const QString track = round % 5 == 4 ? ":/vesk/missing.ogg" : CResources::path("RMusicBg_0");
        CTrackChannel channel(track, round % 2 == 1, 0.3);
        runEventsFor(std::chrono::milliseconds(round % 10 * 15));
        channel.setVolume(round % 3 / 2.0);
    }
    QCoreApplication::processEvents();
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

} // namespace
} // namespace vesk
