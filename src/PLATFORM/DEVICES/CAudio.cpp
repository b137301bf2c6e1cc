#include "PLATFORM/DEVICES/CAudio.h"

#include "PLATFORM/CResources.h"
#include "PLATFORM/CWorker.h"
#include "PLATFORM/DEVICES/CTrackStream.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>

#include <condition_variable>
#include <mutex>

namespace vesk {

namespace {

class CSilentChannel : public CSoundChannel {
public:
    void setVolume(double /*volume*/) override {}
};

/// An uncompressed sound, which starts without delay.
class CEffectChannel : public CSoundChannel {
public:
    CEffectChannel(const QUrl& source, CAudio::Repeat repeat)
    {
        _effect.setSource(source);
        _effect.setLoopCount(repeat == CAudio::Repeat::LOOP ? QSoundEffect::Infinite : 1);
        _effect.play();
        // Queued, because the listener may destroy the effect that is reporting.
        connect(&_effect, &QSoundEffect::playingChanged, this, &CEffectChannel::onPlayingChanged, Qt::QueuedConnection);
    }

    void setVolume(double volume) override { _effect.setVolume(static_cast<float>(volume)); }

private:
    void onPlayingChanged()
    {
        if (!_effect.isPlaying() && _effect.status() == QSoundEffect::Ready)
            Q_EMIT completed();
    }

    QSoundEffect _effect;
};

/// A compressed track, decoded a few seconds ahead on a thread of its own and played from memory on another. The
/// player's thread runs no event loop, so that the sound device's own timer never wakes it: it wakes only to refill
/// the device's buffer, three times a second, and for a change of volume. The device scales what it is given as it
/// takes it, so a new volume is heard once the buffer has played, about a second later.
class CTrackChannel : public CSoundChannel {
public:
    CTrackChannel(const QString& path, CAudio::Repeat repeat, double volume)
        : _volume(volume)
        , _stream(std::make_unique<CTrackStream>(path, repeat == CAudio::Repeat::LOOP))
        , _decoding(std::make_unique<CWorker>([this] { _stream->start(); }, [this] { _stream.reset(); }))
        , _playing(QThread::create([this] { play(); }))
    {
        _stream->moveToThread(_decoding.get());
        _decoding->setObjectName("track decoder");
        _decoding->start();
        _playing->setObjectName("track player");
        _playing->start();
    }

    ~CTrackChannel() override
    {
        {
            const std::scoped_lock locker(_lock);
            _stopping = true;
        }
        _wake.notify_one();
        _playing->wait();
    }

    CTrackChannel(const CTrackChannel&) = delete;
    CTrackChannel& operator=(const CTrackChannel&) = delete;

    void setVolume(double volume) override
    {
        {
            const std::scoped_lock locker(_lock);
            _volume = volume;
        }
        _wake.notify_one();
    }

private:
    /// On the player's thread, until the track ends or the channel goes.
    void play()
    {
        const QAudioFormat format = CTrackStream::format();
        const qint64 bufferBytes = format.bytesForDuration(BUFFER_US);
        // The device starts with a full buffer, so that the track begins without a stutter.
        while (_stream->bytesReady() < bufferBytes && !_stream->decoded()) {
            if (sleep(START_WAIT))
                return;
        }
        if (_stream->failed())
            return;
        QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
        sink.setBufferSize(bufferBytes);
        double volume = currentVolume();
        sink.setVolume(volume);
        QIODevice* device = sink.start();
        if (!device)
            return;
        // A third of what the device holds, which may be less than was asked for.
        const auto refill = std::chrono::microseconds(format.durationForBytes(sink.bufferSize()) / 3);
        QByteArray chunk(sink.bufferSize(), Qt::Uninitialized);
        while (!_stream->failed()) {
            if (const double wanted = currentVolume(); wanted != volume)
                sink.setVolume(volume = wanted);
            const qint64 count = _stream->read(chunk.data(), std::min(sink.bytesFree(), chunk.size()));
            if (count > 0 && device->write(chunk.constData(), count) != count)
                break;
            // The device has played everything once nothing waits in its buffer.
            if (_stream->atEnd() && sink.bytesFree() >= sink.bufferSize()) {
                QMetaObject::invokeMethod(this, &CTrackChannel::completed, Qt::QueuedConnection);
                break;
            }
            if (sleep(refill))
                break;
        }
        sink.stop();
    }

    /// Whether the channel is going.
    bool sleep(std::chrono::microseconds time)
    {
        std::unique_lock locker(_lock);
        const double volume = _volume;
        return _wake.wait_for(locker, time, [&] { return _stopping || _volume != volume; }) && _stopping;
    }

    double currentVolume()
    {
        const std::scoped_lock locker(_lock);
        return _volume;
    }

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

bool hasOutput()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

QUrl resourceUrl(const QString& name)
{
    return {"qrc" + CResources::path(name)};
}

} // namespace

std::unique_ptr<CSoundChannel> CAudio::play(const QString& name, double volume, Repeat repeat)
{
    if (!hasOutput())
        return std::make_unique<CSilentChannel>();
    const QString path = CResources::path(name);
    if (!path.endsWith(".wav"))
        return std::make_unique<CTrackChannel>(path, repeat, volume);
    auto channel = std::make_unique<CEffectChannel>(resourceUrl(name), repeat);
    channel->setVolume(volume);
    return channel;
}

void CAudio::playEffect(const QString& name)
{
    // An effect is kept for its next use, because loading it takes longer than it plays.
    auto* effect = qApp->findChild<QSoundEffect*>(name, Qt::FindDirectChildrenOnly);
    if (!effect) {
        if (!hasOutput())
            return;
        effect = new QSoundEffect(qApp);
        effect->setObjectName(name);
        effect->setSource(resourceUrl(name));
    }
    effect->play();
}

} // namespace vesk
