#include "ENGINE/SERVER/TRANSPORT/CGameLANServerEngineConnectItem.h"

#include "ENGINE/SERVER/LOCAL/CGameServerModelLocal.h"
#include "PLATFORM/Log.h"

#include <QScopedValueRollback>

#include <sys/ioctl.h>

namespace vesk {

namespace {

using Item = CGameLANServerEngineConnectItem;

/// A guest is not served while more than this waits to be sent to it, and no more than this is read ahead. So one
/// that does not read its replies is held up by TCP itself.
constexpr qint64 MAX_BACKLOG = qint64{64} << 10;

/// A guest that floods the host must not keep the others waiting.
constexpr int REQUESTS_PER_TURN = 16;

void logError(const QString& error)
{
    debugLog("REMOTE CLIENT ERROR: " + error);
}

} // namespace

CGameLANServerEngineConnectItem::CGameLANServerEngineConnectItem(QTcpSocket& socket, CLocalStore& store,
                                                                 CUnreadPool& unread)
    : _socket(socket)
    , _address(addressOf(socket))
    , _unread(unread, [this] { letGo("it held the most of the requests that have not come whole"); })
{
    _server = std::make_unique<CGameServerModelLocal>(*this, store, CGameServerModelLocal::CLIENT_REMOTE);
    _socket.setParent(this);
    _socket.setReadBufferSize(MAX_BACKLOG);
    _socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    _nextTurn.setSingleShot(true);

    connect(&_nextTurn, &QTimer::timeout, this, &Item::takeTurn);
    connect(&_socket, &QTcpSocket::readyRead, this, &Item::takeTurn);
    connect(&_socket, &QTcpSocket::bytesWritten, &_nextTurn, qOverload<>(&QTimer::start));
    connect(&_socket, &QTcpSocket::errorOccurred, this, &Item::onSocketErrorEvent);
    // Queued, because a write in the middle of a request can find the connection closed.
    connect(&_socket, &QTcpSocket::disconnected, this, &Item::onSocketCloseEvent, Qt::QueuedConnection);
    // The host may take the connection a while after it came, when its first bytes, or its close, have been told.
    _nextTurn.start();
    if (_socket.state() != QAbstractSocket::ConnectedState)
        QMetaObject::invokeMethod(this, &Item::onSocketCloseEvent, Qt::QueuedConnection);
}

void CGameLANServerEngineConnectItem::postMessage(const CMessage& message)
{
    if (_socket.state() != QAbstractSocket::ConnectedState)
        return;
    const QScopedValueRollback writing(_writing, true);
    _socket.write(toAmf3Reply(message));
    _socket.flush();
}

QHostAddress CGameLANServerEngineConnectItem::addressOf(const QTcpSocket& socket)
{
    bool isIPv4 = false;
    const quint32 ipv4 = socket.peerAddress().toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4) : socket.peerAddress();
}

bool CGameLANServerEngineConnectItem::isOpen() const
{
    return _socket.state() == QAbstractSocket::ConnectedState;
}

bool CGameLANServerEngineConnectItem::isSending() const
{
    int waiting = 0;
    ::ioctl(static_cast<int>(_socket.socketDescriptor()), FIONREAD, &waiting);
    return waiting > 0 || _socket.bytesAvailable() > 0 || _data.bufferSize() > 0;
}

void CGameLANServerEngineConnectItem::letGo(const QString& reason)
{
    debugLog("REMOTE CLIENT LET GO: " + reason);
    drop();
}

void CGameLANServerEngineConnectItem::takeTurn()
{
    for (int served = 0; served < REQUESTS_PER_TURN; ++served) {
        if (_socket.bytesToWrite() > MAX_BACKLOG || !serveRequest())
            return;
    }
    _nextTurn.start();
}

bool CGameLANServerEngineConnectItem::serveRequest()
{
    const auto request = readRequest();
    if (!request)
        return false;
    _lastRequest = CClock::instance().elapsed();
    _hasRequested = true;
    try {
        parseMessage(*request);
    } catch (const std::exception& error) {
        logError(error.what());
    }
    return true;
}

std::optional<CMessage> CGameLANServerEngineConnectItem::readRequest()
{
    try {
        auto request = _data.next();
        if (!request && _socket.bytesAvailable() > 0 && takeBytes())
            request = _data.next();
        _unread.hold(_data.bufferSize());
        return request;
    } catch (const CAmf3Error& error) {
        logError(error.what());
        drop();
        return std::nullopt;
    }
}

/// False when the guest has been dropped, as the guests together would hold too much.
bool CGameLANServerEngineConnectItem::takeBytes()
{
    _data.append(_socket.readAll());
    if (_unread.hold(_data.bufferSize()))
        return true;
    drop();
    return false;
}

void CGameLANServerEngineConnectItem::drop()
{
    _data.clear();
    _unread.hold(0);
    _socket.abort();
}

void CGameLANServerEngineConnectItem::onSocketErrorEvent(QAbstractSocket::SocketError error)
{
    if (_writing)
        debugLog("SERVER POST TO CLIENT ERROR: " + _socket.errorString());
    else if (error != QAbstractSocket::RemoteHostClosedError)
        logError(_socket.errorString());
    // A failed write discards what the socket has read.
    if (_socket.bytesAvailable() > 0)
        takeBytes();
}

void CGameLANServerEngineConnectItem::onSocketCloseEvent()
{
    // The last thing that a guest sends is its leave, which must not be lost.
    while (serveRequest()) {
    }
    Q_EMIT closed();
}

} // namespace vesk
