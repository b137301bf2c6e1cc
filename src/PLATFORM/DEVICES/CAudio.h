#pragma once

#include "PLATFORM/CService.h"
#include "PLATFORM/DEVICES/CSoundChannel.h"

#include <memory>

namespace vesk {

/// Plays the embedded sounds and music by resource name. Without a sound device it stays silent.
class CAudio : public CService<CAudio> {
public:
    enum class Repeat { ONCE, LOOP };

    /// Starts a sound, which plays for as long as the channel is kept. The channel is never null.
    [[nodiscard]] virtual std::unique_ptr<CSoundChannel> play(const QString& name, double volume, Repeat repeat);

    /// Plays a short sound once at full volume, with nothing to keep.
    virtual void playEffect(const QString& name);

    /// Stops the short sounds of playEffect and lets go of what is kept of them, which would otherwise last as long
    /// as the application object. Sounds played through a channel end with their channels.
    virtual void stopEffects();
};

} // namespace vesk
