/*
 * Plays ten muted passes by finishing the current track by hand, and checks that the other track
 * follows and that both get to open a pass.
 */
#include "ENGINE/CLIENT/CBackgroundMusic.h"
#include "support/CRecordedAudio.h"
#include "support/CSeededRandom.h"
#include "support/Testing.h"

#include <QSet>

namespace vesk {
namespace {

TEST(Music, EveryPassPlaysBothTracksInAnOrderOfItsOwnEvenWhileMuted)
{
    const CSeededRandom random;
    CRecordedAudio audio;
    CBackgroundMusic music;
    music.setMute(true);
    music.start();

    QSet<QString> openers;
    for (int pass = 0; pass < 10; ++pass) {
        const QString first = audio.playing().at(0);
        openers.insert(first);
        EXPECT_EQ(audio.volume(first), 0);
        audio.finish(first);
        ASSERT_THAT(audio.playing(), testing::ElementsAre(testing::Ne(first)));
        audio.finish(audio.playing().at(0));
    }
    EXPECT_THAT(openers, testing::UnorderedElementsAre("RMusicBg_0", "RMusicBg_1"));

    music.setMute(false);
    // Unmuting changes the volume of the track that is already playing.
    EXPECT_EQ(audio.volume(audio.playing().at(0)), 0.3);
    music.stop();
    music.start();
    // A start after a stop brings nothing back.
    EXPECT_THAT(audio.playing(), testing::IsEmpty());
}

} // namespace
} // namespace vesk
