#pragma once

#include "PLATFORM/DEVICES/CSoundChannel.h"

#include <memory>

namespace vesk {

/// The music player: one track at a time. A muted track plays on, silently.
class CMusicList : public QObject {
    Q_OBJECT

public:
    int eventID() const { return _eventID; }

    void setMute(bool mute);

    /// Clamped to 0 to 1.
    void setVolume(double volume);

    /// Plays a resource in the place of the track now playing. The empty name changes nothing.
    void playSound(const QString& name);
    void stop() { _song.reset(); }

Q_SIGNALS:
    /// With EVENT_MUSIC_COMPLETE, when a track has played to its end.
    void changed();

private:
    double audibleVolume() const { return _mute ? 0 : _volume; }
    void applyVolume();

    std::unique_ptr<CSoundChannel> _song;
    bool _mute = false;
    double _volume = 1;
    int _eventID = 0;
};

} // namespace vesk
