/*
 * Chains single plays into an endless one: whenever the player reports a change the next track
 * starts, and a return to index 0 shuffles the list first.
 */
#include "ENGINE/CLIENT/CBackgroundMusic.h"

#include "PLATFORM/CRandom.h"

#include <algorithm>

namespace vesk {

namespace {

constexpr double VOLUME = 0.3;

} // namespace

CBackgroundMusic::CBackgroundMusic()
{
    _music.setVolume(VOLUME);
    // With two tracks the index goes 0, 1, then (1 + 1) % 2 = 0.
    QObject::connect(&_music, &CMusicList::changed, [this] { playFrom((_indexSong + 1) % _musicList.size()); });
}

void CBackgroundMusic::start()
{
    if (std::exchange(_mayStart, false))
        playFrom(0);
}

void CBackgroundMusic::stop()
{
    _mayStart = false;
    _music.stop();
}

void CBackgroundMusic::playFrom(std::size_t indexSong)
{
    if (indexSong == 0)
        std::ranges::shuffle(_musicList, CRandom::instance());
    _indexSong = indexSong;
    _music.playSound(_musicList.at(indexSong));
}

} // namespace vesk
