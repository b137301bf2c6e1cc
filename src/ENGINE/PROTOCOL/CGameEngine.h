#pragma once

#include "ENGINE/PROTOCOL/CMessage.h"

#include <QObject>

namespace vesk {

/// Whatever takes messages: the client's controller, and the server's router, dispatcher and transports.
class CGameEngine : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The other half has answered its first ping.
    virtual void setReady(bool /*ready*/) {}

    /// Takes a message that is addressed to this engine.
    virtual void parseMessage(const CMessage& /*message*/) {}

    /// Sends a message on towards the other side.
    virtual void postMessage(const CMessage& /*message*/) {}
};

} // namespace vesk
