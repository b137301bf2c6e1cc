#include "PLATFORM/DEVICES/CTrackStream.h"

#include <QAudioBuffer>

#include <algorithm>
#include <cstring>

namespace vesk {

CTrackStream::CTrackStream(QString path, bool loop)
    : _path(std::move(path))
    , _loop(loop)
    , _ring(AHEAD_BYTES + MARGIN_BYTES)
{}

CTrackStream::~CTrackStream()
{
    // The decoder's own threads report each buffer to it by name; stopping it ends them, where merely deleting it
    // leaves them to report to what is left of it.
    if (_decoder) {
        _decoder->disconnect(this);
        _decoder->stop();
    }
}

QAudioFormat CTrackStream::format()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

void CTrackStream::start()
{
    _file = std::make_unique<QFile>(_path);
    _decoder = std::make_unique<QAudioDecoder>();
    // Float is what the decoder makes: asking for it spares a conversion with dithering on every buffer.
    QAudioFormat decoded = format();
    decoded.setSampleFormat(QAudioFormat::Float);
    _decoder->setAudioFormat(decoded);
    connect(_decoder.get(), &QAudioDecoder::bufferReady, this, &CTrackStream::onBufferReady);
    connect(_decoder.get(), &QAudioDecoder::finished, this, &CTrackStream::onFinished);
    connect(_decoder.get(), qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, &CTrackStream::onError);
    if (!_file->open(QIODevice::ReadOnly)) {
        onError();
        return;
    }
    _decoder->setSourceDevice(_file.get());
    _decoder->start();
}

qint64 CTrackStream::read(char* into, qint64 size)
{
    const QMutexLocker locker(&_lock);
    const qsizetype count = std::clamp(size, qint64(0), qint64(_ready));
    copyOut(into, count);
    _front = (_front + count) % qsizetype(_ring.size());
    _ready -= count;
    if (!_asked && _ready < AHEAD_BYTES / 2) {
        _asked = true;
        QMetaObject::invokeMethod(this, &CTrackStream::readAhead, Qt::QueuedConnection);
    }
    return count;
}

qint64 CTrackStream::bytesReady() const
{
    const QMutexLocker locker(&_lock);
    return _ready;
}

bool CTrackStream::decoded() const
{
    const QMutexLocker locker(&_lock);
    return _finished;
}

bool CTrackStream::atEnd() const
{
    const QMutexLocker locker(&_lock);
    return _finished && _ready == 0;
}

bool CTrackStream::failed() const
{
    const QMutexLocker locker(&_lock);
    return _failed;
}

void CTrackStream::onBufferReady()
{
    // Reading only what has been announced: asking the decoder for more gives invalid buffers.
    ++_waiting;
    readAhead();
}

void CTrackStream::readAhead()
{
    {
        const QMutexLocker locker(&_lock);
        _asked = false;
        // Decoding resumes only once half the window has been read, so that it comes in bursts.
        if (_ready < AHEAD_BYTES / 2)
            _reading = true;
    }
    QByteArray converted;
    while (_reading && _waiting > 0) {
        --_waiting;
        const QAudioBuffer buffer = _decoder->read();
        if (!buffer.isValid() || buffer.format().sampleFormat() != QAudioFormat::Float)
            continue;
        const auto* samples = buffer.constData<float>();
        // Counted once: QAudioBuffer works the count out from its format at every call.
        const qsizetype count = buffer.sampleCount();
        converted.resize(count * qsizetype(sizeof(qint16)));
        auto* out = reinterpret_cast<qint16*>(converted.data());
        for (qsizetype i = 0; i < count; ++i)
            out[i] = static_cast<qint16>(qRound(std::clamp(samples[i], -1.0F, 1.0F) * 32767.0F));
        const QMutexLocker locker(&_lock);
        append(converted);
        _reading = _ready < AHEAD_BYTES;
    }
}

void CTrackStream::append(const QByteArray& pcm)
{
    if (_ready + pcm.size() > qsizetype(_ring.size())) {
        // Longer buffers than the margin allows for, which the decoder has never been seen to give.
        std::vector<char> larger(_ready + pcm.size() + MARGIN_BYTES);
        copyOut(larger.data(), _ready);
        _ring = std::move(larger);
        _front = 0;
    }
    const auto size = qsizetype(_ring.size());
    const qsizetype back = (_front + _ready) % size;
    const qsizetype first = std::min(pcm.size(), size - back);
    std::memcpy(_ring.data() + back, pcm.constData(), first);
    std::memcpy(_ring.data(), pcm.constData() + first, pcm.size() - first);
    _ready += pcm.size();
}

void CTrackStream::copyOut(char* into, qsizetype count) const
{
    const qsizetype first = std::min(count, qsizetype(_ring.size()) - _front);
    std::memcpy(into, _ring.data() + _front, first);
    std::memcpy(into + first, _ring.data(), count - first);
}

void CTrackStream::onFinished()
{
    if (_loop) {
        _decoder->stop();
        _file->seek(0);
        _decoder->start();
        return;
    }
    const QMutexLocker locker(&_lock);
    _finished = true;
}

void CTrackStream::onError()
{
    if (_decoder)
        _decoder->stop();
    const QMutexLocker locker(&_lock);
    _failed = true;
    _finished = true;
}

} // namespace vesk
