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
    using Receiver = std::function<void(const Message&)>;

    CChannel(const QString& name, Receiver receiver)
        : _receiver(std::move(receiver))
    {
        setObjectName(name);
    }

    void send(Message message)
    {
        QMetaObject::invokeMethod(
            this, [this, message = std::move(message)] { deliver(message); }, Qt::QueuedConnection);
    }

    /// Hands a message over at once, for a sender on the channel's own thread. If the receiver fails, that is logged
    /// and goes no further.
    void deliver(const Message& message)
    {
        try {
            _receiver(message);
        } catch (const std::exception& error) {
            debugLog(QString("CHANNEL ERROR: %1: %2").arg(objectName(), error.what()));
        }
    }

private:
    Receiver _receiver;
};

} // namespace vesk
