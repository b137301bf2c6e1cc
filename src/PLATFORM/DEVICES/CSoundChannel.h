#pragma once

#include <QObject>

namespace vesk {

/// One play of a sound. Destroying it stops the sound, which a listener to its end may also do.
class CSoundChannel : public QObject {
    Q_OBJECT

public:
    /// From 0 to 1. At 0 the sound plays on, silently.
    virtual void setVolume(double volume) = 0;

Q_SIGNALS:
    /// Played to its end. Never sent by a loop, nor by a sound that could not be started.
    void completed();
};

} // namespace vesk
