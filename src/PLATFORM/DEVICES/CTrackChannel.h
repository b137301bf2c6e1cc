#pragma once

#include "PLATFORM/DEVICES/CSoundChannel.h"

#include <QThread>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace vesk {

class CTrackStream;
class CWorker;

/// A compressed track, decoded a few seconds ahead on a thread of its own and played from memory on another. The
/// player's thread runs no event loop, so that the sound device's own timer never wakes it: it wakes only to refill
/// the device's buffer, three times a second, and for a change of volume. The device scales what it is given as it
/// takes it, so a new volume is heard once the buffer has played, about a second later.
class CTrackChannel : public CSoundChannel {
public:
    CTrackChannel(const QString& path, bool loop, double volume);
    /// Ends the player before the decoder, and the decoder before its stream, so that nothing is left to call into
    /// what has gone.
    ~CTrackChannel() override;

    CTrackChannel(const CTrackChannel&) = delete;
    CTrackChannel& operator=(const CTrackChannel&) = delete;

    void setVolume(double volume) override;

private:
    /// On the player's thread, until the track ends or the channel goes.
    void play();
    /// Whether the channel is going.
    bool sleep(std::chrono::microseconds time);
    double currentVolume();

    /// Asked for; the device grants about half of it.
    static constexpr qint64 BUFFER_US = 2'000'000;
    static constexpr std::chrono::milliseconds START_WAIT{5};

    std::mutex _lock; ///< guards the two that follow
    bool _stopping = false;
    double _volume;
    std::condition_variable _wake;

    std::unique_ptr<CTrackStream> _stream;
    std::unique_ptr<CWorker> _decoding; ///< deletes the stream on its own thread when it ends
    std::unique_ptr<QThread> _playing;
};

} // namespace vesk
