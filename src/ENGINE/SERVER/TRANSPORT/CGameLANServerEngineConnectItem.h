#pragma once

#include "ENGINE/SERVER/CGameServerEngineCustom.h"
#include "ENGINE/SERVER/TRANSPORT/CAmf3Reader.h"
#include "ENGINE/SERVER/TRANSPORT/CUnreadPool.h"
#include "ENGINE/SERVER/TRANSPORT/Limits.h"
#include "PLATFORM/CClock.h"

#include <QTcpSocket>
#include <QTimer>

namespace vesk {

class CLocalStore;

/// One guest of the LAN host: it serves the requests of a connection from a local model of its own.
class CGameLANServerEngineConnectItem : public CGameServerEngineCustom {
    Q_OBJECT

public:
    /// Becomes the parent of the connected `socket`.
    CGameLANServerEngineConnectItem(QTcpSocket& socket, CLocalStore& store, CUnreadPool& unread);

    void postMessage(const CMessage& message) override;

    /// Whether the connection is still up; one that has been let go waits for its close.
    bool isOpen() const;
    /// Where a connection comes from, an IPv4 address mapped into IPv6 as itself.
    static QHostAddress addressOf(const QTcpSocket& socket);
    const QHostAddress& address() const { return _address; }
    /// Since its last whole request, or since it came if it has sent none.
    CClock::Duration silentSince() const { return _lastRequest; }
    bool hasRequested() const { return _hasRequested; }
    /// Whether some of a request has come that the host has not read whole yet, the system's buffer included.
    bool isSending() const;
    /// Ends the connection, as the host needs its place.
    void letGo(const QString& reason);

Q_SIGNALS:
    /// The connection is over, and the handler may destroy the item.
    void closed();

private:
    void takeTurn();
    bool serveRequest();
    std::optional<CMessage> readRequest();
    bool takeBytes();
    void drop();
    void onSocketErrorEvent(QAbstractSocket::SocketError error);
    void onSocketCloseEvent();

    QTcpSocket& _socket;
    QHostAddress _address;
    CAmf3Reader _data{MAX_REQUEST_SIZE};
    CUnreadPool::CShare _unread; ///< of what _data holds
    QTimer _nextTurn;            ///< without a delay: it only lets the other events go first
    CClock::Duration _lastRequest = CClock::instance().elapsed();
    bool _hasRequested = false;
    bool _writing = false;
};

} // namespace vesk
