#include "PLATFORM/DEVICES/CAudio.h"

#include "PLATFORM/CResources.h"
#include "PLATFORM/DEVICES/CTrackChannel.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>

#include <chrono>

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

/// A short sound that is kept for its next use, because loading it takes longer than it plays. Qt may go on holding
/// an effect that was started again while it played as playing for good, its stream to the sound server open and fed
/// with silence from the window's thread; once the sound has surely ended, it is stopped.
class CKeptEffect : public QSoundEffect {
    Q_OBJECT

public:
    /// Far longer than any sound played this way, and than what the device holds of it.
    static constexpr std::chrono::seconds ENDED{2};

    CKeptEffect(const QString& name, const QUrl& source)
        : QSoundEffect(qApp)
    {
        setObjectName(name);
        setSource(source);
        _end.setSingleShot(true);
        _end.setInterval(ENDED);
        connect(&_end, &QTimer::timeout, this, &QSoundEffect::stop);
    }

    /// From its beginning, and stopped once it has surely ended.
    void playFromStart()
    {
        play();
        _end.start();
    }

private:
    QTimer _end;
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
        return std::make_unique<CTrackChannel>(path, repeat == Repeat::LOOP, volume);
    auto channel = std::make_unique<CEffectChannel>(resourceUrl(name), repeat);
    channel->setVolume(volume);
    return channel;
}

void CAudio::playEffect(const QString& name)
{
    auto* effect = qApp->findChild<CKeptEffect*>(name, Qt::FindDirectChildrenOnly);
    if (!effect) {
        if (!hasOutput())
            return;
        effect = new CKeptEffect(name, resourceUrl(name));
    }
    effect->playFromStart();
}

void CAudio::stopEffects()
{
    qDeleteAll(qApp->findChildren<CKeptEffect*>(Qt::FindDirectChildrenOnly));
}

} // namespace vesk

#include "CAudio.moc"
