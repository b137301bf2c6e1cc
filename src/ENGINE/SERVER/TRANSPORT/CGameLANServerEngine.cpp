#include "ENGINE/SERVER/TRANSPORT/CGameLANServerEngine.h"

#include "ENGINE/SERVER/LOCAL/CGameServerModelLocal.h"
#include "PLATFORM/Log.h"

#include <QNetworkProxy>

namespace vesk {

namespace {

using Item = CGameLANServerEngineConnectItem;

/// How late after GUEST_SILENCE a silent guest may be let go.
constexpr CClock::Duration SILENCE_CHECK_PERIOD = std::chrono::seconds(5);

/// Newcomers that the host takes at a time before it turns to its guests again. Qt takes them from the system for as
/// long as it has any, so a crowd that comes back as fast as it is let go would otherwise keep the host from reading.
constexpr int NEWCOMERS_AT_A_TIME = 8;
/// Connections that the system holds for the host meanwhile. Beyond them it drops what a newcomer sends, which then
/// comes seconds late.
constexpr int LISTEN_BACKLOG = 2 * MAX_GUESTS;

void logError(const QString& error)
{
    debugLog("LAN SERVER ERROR: " + error);
}

/// A guest that has sent nothing at all may go at once, since one that plays sends its first request as soon as it
/// connects; but one whose first request is on its way keeps its place as long as one that has asked, for a crowd that
/// comes back as fast as it goes can push out a newcomer before the host has read a byte of it.
bool isKept(const Item& guest)
{
    return CClock::instance().elapsed() - guest.silentSince() < GUEST_KEPT_AFTER_REQUEST &&
           (guest.hasRequested() || guest.isSending());
}

} // namespace

CGameLANServerEngine::CGameLANServerEngine(CPost postClientMessage, CLocalStore& store)
    : _postClientMessage(std::move(postClientMessage))
    , _store(store)
    , _silenceCheck(SILENCE_CHECK_PERIOD)
{
    _server = std::make_unique<CGameServerModelLocal>(*this, store, CGameServerModelLocal::CLIENT_OWN);
    _socket.setProxy(QNetworkProxy::NoProxy);
    _socket.setMaxPendingConnections(NEWCOMERS_AT_A_TIME);
    _socket.setListenBacklogSize(LISTEN_BACKLOG);
    _takeNewcomers.setSingleShot(true);
    connect(&_takeNewcomers, &QTimer::timeout, this, &CGameLANServerEngine::onSocketConnectEvent);
    connect(&_socket, &QTcpServer::newConnection, &_takeNewcomers, qOverload<>(&QTimer::start));
    connect(&_socket, &QTcpServer::acceptError, this, [this] { logError(_socket.errorString()); });
    connect(&_silenceCheck, &CTimer::tick, this, &CGameLANServerEngine::letSilentGuestsGo);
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
    for (int taken = 0; taken < NEWCOMERS_AT_A_TIME; ++taken) {
        QTcpSocket* connection = _socket.nextPendingConnection();
        if (!connection)
            return;
        if (!makeRoomFor(*connection)) {
            connection->abort();
            connection->deleteLater();
            continue;
        }
        const auto item = _clients.emplace(_clients.end(), *connection, _store, _unread);
        connect(&*item, &Item::closed, this, [this, item] {
            _clients.erase(item);
            if (_clients.empty())
                _silenceCheck.stop();
            // Qt stops accepting when the process runs out of descriptors, and one has just come free.
            if (_socket.isListening())
                _socket.resumeAccepting();
        });
        _silenceCheck.start();
    }
    _takeNewcomers.start();
}

/// A newcomer from an address that holds its share may take only the place of a guest from that address. When the host
/// is full, one from another address takes the place of a guest from the address that holds the most, whatever its
/// guests do, so that a crowd from one address never shuts out a guest from an address of its own; but when its own
/// address holds nearly as many, that of a guest from an address that holds no fewer. Except from an address that
/// holds more, a guest that has asked lately keeps its place, and when all of them have, the newcomer is turned away.
bool CGameLANServerEngine::makeRoomFor(const QTcpSocket& newcomer)
{
    const QHostAddress address = Item::addressOf(newcomer);
    QHash<QHostAddress, int> held;
    int guests = 0;
    for (const Item& guest : _clients) {
        if (guest.isOpen()) {
            ++held[guest.address()];
            ++guests;
        }
    }
    const int own = held.value(address);
    if (own >= MAX_GUESTS_PER_ADDRESS) {
        return makeRoom([&](const Item& guest) { return guest.address() == address && !isKept(guest); },
                        QString("%1 guests from one address").arg(MAX_GUESTS_PER_ADDRESS));
    }
    if (guests < MAX_GUESTS)
        return true;
    if (const int most = *std::ranges::max_element(held); most > own + 1)
        return makeRoom([&](const Item& guest) { return held.value(guest.address()) == most; }, {});
    return makeRoom([&](const Item& guest) { return held.value(guest.address()) >= own && !isKept(guest); },
                    QString("%1 guests").arg(MAX_GUESTS));
}

/// The guest silent longest of those that `mayGo` goes; `bound` says what keeps out the newcomer when none may.
bool CGameLANServerEngine::makeRoom(const std::function<bool(const Item&)>& mayGo, const QString& bound)
{
    Item* silentLongest = nullptr;
    for (Item& guest : _clients) {
        if (guest.isOpen() && mayGo(guest) && (!silentLongest || guest.silentSince() < silentLongest->silentSince()))
            silentLongest = &guest;
    }
    if (silentLongest)
        silentLongest->letGo("it made room for a newcomer, being the guest silent longest");
    else
        debugLog("REMOTE CLIENT ERROR: the host serves no more than " + bound +
                 ", and each of them has asked for something lately");
    return silentLongest;
}

void CGameLANServerEngine::letSilentGuestsGo()
{
    const CClock::Duration now = CClock::instance().elapsed();
    for (Item& guest : _clients) {
        if (guest.isOpen() && now - guest.silentSince() >= GUEST_SILENCE)
            guest.letGo(QString("it sent no whole request for %1 s").arg(GUEST_SILENCE.count()));
    }
}

} // namespace vesk
