#pragma once

#include "PLATFORM/DEVICES/CAudio.h"

#include <QPointer>
#include <QStringList>

#include <deque>
#include <optional>

namespace vesk {

/// Makes no sound and remembers what was played. A sound lasts until the test finishes it.
class CRecordedAudio : public CStandIn<CAudio> {
public:
    std::unique_ptr<CSoundChannel> play(const QString& name, double volume, Repeat /*repeat*/) override
    {
        _played.append(name);
        auto channel = std::make_unique<CChannel>();
        channel->setObjectName(name);
        channel->volume = volume;
        _channels.emplace_front(channel.get());
        return channel;
    }

    void playEffect(const QString& name) override { _played.append(name); }

    /// The name of every sound that was started, in order.
    const QStringList& played() const { return _played; }

    /// The names of those that still play, the newest first. Short effects are over at once.
    QStringList playing() const
    {
        QStringList names;
        for (const auto& channel : _channels) {
            if (channel)
                names.append(channel->objectName());
        }
        return names;
    }

    /// Nothing for a sound that is not playing.
    std::optional<double> volume(const QString& name) const
    {
        const auto found = std::ranges::find_if(_channels, named(name));
        return found == _channels.end() ? std::nullopt : std::optional((*found)->volume);
    }

    /// Lets a playing sound reach its end.
    void finish(const QString& name)
    {
        if (const auto found = std::ranges::find_if(_channels, named(name)); found != _channels.end())
            Q_EMIT std::exchange(*found, nullptr)->completed();
    }

private:
    struct CChannel : CSoundChannel {
        void setVolume(double value) override { volume = value; }

        double volume = 0;
    };

    static std::function<bool(const QPointer<CChannel>&)> named(const QString& name)
    {
        return [name](const QPointer<CChannel>& channel) { return channel && channel->objectName() == name; };
    }

    QStringList _played;
    std::deque<QPointer<CChannel>> _channels;
};

} // namespace vesk
