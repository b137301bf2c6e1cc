#pragma once

#include "ENGINE/CLIENT/CMusicList.h"

#include <array>

namespace vesk {

/// Plays the game's tracks without end, in a new order on every pass.
class CBackgroundMusic {
public:
    CBackgroundMusic();

    void setMute(bool mute) { _music.setMute(mute); }

    /// Only the first call counts, and none after stop().
    void start();
    void stop();

private:
    void playFrom(std::size_t indexSong);

    CMusicList _music;
    std::array<const char*, 2> _musicList{"RMusicBg_0", "RMusicBg_1"};
    std::size_t _indexSong = 0;
    bool _mayStart = true;
};

} // namespace vesk
