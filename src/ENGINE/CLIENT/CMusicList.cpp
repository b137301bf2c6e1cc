/*
 * Plays one named sound at a time, once, and reports its end as EVENT_MUSIC_COMPLETE through
 * changed(). Volume and mute act at once on the current sound and are used again for the next.
 */
#include "ENGINE/CLIENT/CMusicList.h"

#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "PLATFORM/DEVICES/CAudio.h"

#include <algorithm>

namespace vesk {

void CMusicList::setMute(bool mute)
{
    _mute = mute;
    applyVolume();
}

void CMusicList::setVolume(double volume)
{
    _volume = std::clamp(volume, 0.0, 1.0);
    applyVolume();
}

void CMusicList::playSound(const QString& name)
{
    // An empty name leaves the present sound playing.
    if (name.isEmpty())
        return;
    stop();
    _song = CAudio::instance().play(name, audibleVolume(), CAudio::Repeat::ONCE);
    connect(_song.get(), &CSoundChannel::completed, this, [this] {
        _eventID = CGameEngineEvent::EVENT_MUSIC_COMPLETE;
        Q_EMIT changed();
    });
}

void CMusicList::applyVolume()
{
    if (_song)
        _song->setVolume(audibleVolume());
}

} // namespace vesk
