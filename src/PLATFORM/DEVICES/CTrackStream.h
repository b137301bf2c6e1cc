#pragma once

#include <QAudioDecoder>
#include <QAudioFormat>
#include <QByteArray>
#include <QFile>
#include <QMutex>

#include <memory>
#include <vector>

namespace vesk {

/// Decodes a compressed track into 16-bit PCM a few seconds ahead of what has been read from it. Decoding in bursts
/// lets the decoder's threads sleep between them, and keeping only that window in memory spares the megabytes that a
/// whole piece would hold.
class CTrackStream : public QObject {
public:
    /// A loop starts again from its beginning, without a gap, whenever it has been decoded to its end.
    CTrackStream(QString path, bool loop);
    ~CTrackStream() override;

    CTrackStream(const CTrackStream&) = delete;
    CTrackStream& operator=(const CTrackStream&) = delete;

    /// What `read` gives: 16-bit stereo at 44.1 kHz, whatever the track's own format.
    static QAudioFormat format();

    /// On the stream's own thread, which has to run an event loop for the decoder.
    void start();

    /// Moves up to so many decoded bytes into `into`, and returns how many. This and what follows may be called from
    /// any thread.
    qint64 read(char* into, qint64 size);

    qint64 bytesReady() const;

    /// Decoding has ended, at the end of the track or on a failure. Never true of a loop that decodes.
    bool decoded() const;

    /// Decoding has ended and all of it has been read.
    bool atEnd() const;

    /// Whether the track could not be decoded, which ends it.
    bool failed() const;

    /// How far ahead of what has been read the decoder goes.
    static constexpr qint64 AHEAD_BYTES = qint64{8} * 44100 * 4;

private:
    /// Room for the buffer that takes the window past its size.
    static constexpr qint64 MARGIN_BYTES = qint64{64} * 1024;

    void onBufferReady();
    void onFinished();
    void onError();
    void readAhead();
    void append(const QByteArray& pcm); ///< with the lock held
    /// Copies the first `count` bytes that wait, from wherever they lie in the ring, with the lock held.
    void copyOut(char* into, qsizetype count) const;

    const QString _path;
    const bool _loop;

    // Used on the stream's thread alone.
    std::unique_ptr<QFile> _file;
    std::unique_ptr<QAudioDecoder> _decoder;
    int _waiting = 0; ///< buffers that the decoder holds for us, each announced once
    bool _reading = true;

    mutable QMutex _lock;    ///< guards what follows
    std::vector<char> _ring; ///< allocated once, so that the window never leaves freed blocks behind
    qsizetype _front = 0;
    qsizetype _ready = 0;
    bool _asked = false; ///< for more, by a reader
    bool _finished = false;
    bool _failed = false;
};

} // namespace vesk
