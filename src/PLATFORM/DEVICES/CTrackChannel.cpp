/*
 * Plays a track with two threads: one decodes into the stream, the other runs play(), which moves
 * the decoded bytes to the sound device. The owner's thread only sets the volume or the stop flag
 * under the lock, and wakes the player through the condition.
 */
#include "PLATFORM/DEVICES/CTrackChannel.h"

#include "PLATFORM/CWorker.h"
#include "PLATFORM/DEVICES/CTrackStream.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace vesk {

CTrackChannel::CTrackChannel(const QString& path, bool loop, double volume)
    : _volume(volume)
    , _stream(std::make_unique<CTrackStream>(path, loop))
    , _decoding(std::make_unique<CWorker>([this] { _stream->start(); }, [this] { _stream.reset(); }))
    , _playing(QThread::create([this] { play(); }))
{
    // Moved before the thread starts, because start() and the stream's destruction both run on the
    // decoder's thread.
    _stream->moveToThread(_decoding.get());
    _decoding->setObjectName("track decoder");
    _decoding->start();
    _playing->setObjectName("track player");
    _playing->start();
}

CTrackChannel::~CTrackChannel()
{
    {
        const std::scoped_lock locker(_lock);
        _stopping = true;
    }
    _wake.notify_one();
    // The player must have ended before the members are destroyed, since ending the decoder resets
    // the stream that play() reads.
    _playing->wait();
}

void CTrackChannel::setVolume(double volume)
{
    {
        const std::scoped_lock locker(_lock);
        _volume = volume;
    }
    _wake.notify_one();
}

void CTrackChannel::play()
{
    const QAudioFormat format = CTrackStream::format();
    const qint64 bufferBytes = format.bytesForDuration(BUFFER_US);
    // The device starts with a full buffer, so that the track begins without a stutter.
    while (_stream->bytesReady() < bufferBytes && !_stream->decoded()) {
        if (sleep(START_WAIT))
            return;
    }
    // A track that failed ends without completed(), here as in the loop below.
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
        // Asks for no more than the device has free, so the write below should take it whole; a
        // shorter write ends the play.
        const qint64 count = _stream->read(chunk.data(), std::min(sink.bytesFree(), chunk.size()));
        if (count > 0 && device->write(chunk.constData(), count) != count)
            break;
        // The device has played everything once nothing waits in its buffer.
        if (_stream->atEnd() && sink.bytesFree() >= sink.bufferSize()) {
            // Queued, so that the signal is sent from the channel's thread. A listener may then
            // destroy the channel, whose destructor waits for this thread.
            QMetaObject::invokeMethod(this, &CTrackChannel::completed, Qt::QueuedConnection);
            break;
        }
        if (sleep(refill))
            break;
    }
    sink.stop();
}

// True only when the channel is stopping. A new volume also cuts the wait short but gives false,
// so the loop in play() goes round and applies it at once.
bool CTrackChannel::sleep(std::chrono::microseconds time)
{
    std::unique_lock locker(_lock);
    const double volume = _volume;
    return _wake.wait_for(locker, time, [&] { return _stopping || _volume != volume; }) && _stopping;
}

double CTrackChannel::currentVolume()
{
    const std::scoped_lock locker(_lock);
    return _volume;
}

} // namespace vesk
