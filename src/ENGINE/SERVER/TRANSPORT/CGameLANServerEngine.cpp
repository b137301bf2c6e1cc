#include "ENGINE/SERVER/TRANSPORT/CGameLANServerEngine.h"

#include "ENGINE/SERVER/LOCAL/CGameServerModelLocal.h"
#include "PLATFORM/Log.h"

#include <QNetworkProxy>

namespace vesk {

namespace {

void logError(const QString& error)
{
    debugLog("LAN SERVER ERROR: " + error);
}

} // namespace

CGameLANServerEngine::CGameLANServerEngine(CPost postClientMessage, CLocalStore& store)
    : _postClientMessage(std::move(postClientMessage))
    , _store(store)
{
    _server = std::make_unique<CGameServerModelLocal>(*this, store, CGameServerModelLocal::CLIENT_OWN);
    _socket.setProxy(QNetworkProxy::NoProxy);
    connect(&_socket, &QTcpServer::newConnection, this, &CGameLANServerEngine::onSocketConnectEvent);
    connect(&_socket, &QTcpServer::acceptError, this, [this] { logError(_socket.errorString()); });
}

void CGameLANServerEngine::parseMessage(const CMessage& message)
{
    if (message.msgID == CServerMessage::MSG_CONNECT)
        listen(CLanAddress::of(message));
    else if (message.msgID == CServerMessage::MSG_DISCONNECT)
        _socket.close();
    else
        CGameServerEngineCustom::parseMessage(message);
}

void CGameLANServerEngine::postMessage(const CMessage& message)
{
    _postClientMessage(message.msgID, message.msgType, message.msg);
}

void CGameLANServerEngine::listen(const CLanAddress& address)
{
    _socket.close();
    const QHostAddress host(address.host);
    if (host.isNull() || !address.port)
        reportError("The address or the port is not valid");
    else if (!_socket.listen(host, *address.port))
        reportError(_socket.errorString());
}

void CGameLANServerEngine::reportError(const QString& error)
{
    logError(error);
    postMessage({CClientMessage::MSG_SERVER_ERROR, CTypeMessage::MSG_TYPE_STRING, error});
}

void CGameLANServerEngine::onSocketConnectEvent()
{
    while (QTcpSocket* connection = _socket.nextPendingConnection()) {
        if (std::ssize(_clients) >= MAX_GUESTS) {
            _refusals.write("REMOTE CLIENT ERROR: the host serves no more than " + QString::number(MAX_GUESTS) +
                            " guests");
            connection->abort();
            connection->deleteLater();
            continue;
        }
        const auto item = _clients.emplace(_clients.end(), *connection, _store, _unread);
        connect(&*item, &CGameLANServerEngineConnectItem::closed, this, [this, item] {
            _clients.erase(item);
            // Qt stops accepting when the process runs out of descriptors, and one has just come free.
            if (_socket.isListening())
                _socket.resumeAccepting();
        });
    }
}

} // namespace vesk
