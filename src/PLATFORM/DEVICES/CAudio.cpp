#include "PLATFORM/DEVICES/CAudio.h"

#include "PLATFORM/CResources.h"
#include "PLATFORM/DEVICES/CTrackChannel.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>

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
