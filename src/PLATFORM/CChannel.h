#pragma once

#include "PLATFORM/Log.h"

#include <QObject>

#include <exception>
#include <functional>

namespace vesk {

/// Carries messages one way, in order, from any thread to the thread in which the channel lives. They wait in it
/// until that thread runs its event loop.
template <typename Message>
class CChannel : public QObject {
public:
    /// Owns what it is given, so that it can free a large message as soon as it has read it.
    using Receiver = std::function<void(Message)>;

    CChannel(const QString& name, Receiver receiver)
        : _receiver(std::move(receiver))
    {
        setObjectName(name);
    }

    void send(Message message)
    {
        QMetaObject::invokeMethod(
            this, [this, message = std::move(message)]() mutable { deliver(std::move(message)); },
            Qt::QueuedConnection);
    }

    /// Hands a message over at once, for a sender on the channel's own thread. If the receiver fails, that is logged
    /// and goes no further.
    void deliver(Message message)
    {
        try {
            _receiver(std::move(message));
        } catch (const std::exception& error) {
            debugLog(QString("CHANNEL ERROR: %1: %2").arg(objectName(), error.what()));
        }
    }

private:
    Receiver _receiver;
};

} // namespace vesk
