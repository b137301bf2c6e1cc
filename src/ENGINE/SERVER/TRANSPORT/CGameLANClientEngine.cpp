#include "ENGINE/SERVER/TRANSPORT/CGameLANClientEngine.h"

#include "PLATFORM/Log.h"
#include "PLATFORM/Memory.h"

#include <QNetworkProxy>

namespace vesk {

namespace {

constexpr QLatin1String ERROR_PREFIX("LAN CLIENT ERROR: ");

void logError(const QString& error)
{
    debugLog(ERROR_PREFIX + error);
}

} // namespace

CGameLANClientEngine::CGameLANClientEngine(CPost postClientMessage)
    : _postClientMessage(std::move(postClientMessage))
    , _frames(ERROR_PREFIX)
{
    connect(&_frames, &CRelayQueue::frameDue, this, &CGameLANClientEngine::send);
    connect(&_frames, &CRelayQueue::answered, this, [this](const CMessage& reply) {
        stopWaiting();
        postMessage(reply);
    });
    connect(&_connectTimeout, &CTimer::tick, this, [this] { fail("Connection timed out"); });
    connect(&_silence, &CTimer::tick, this, [this] {
        if (!_frames.isEmpty())
            loseHost(QString("Nothing heard from the host for %1 s").arg(std::chrono::seconds(SILENCE_LIMIT).count()));
    });
    connect(&_rateSpan, &CTimer::tick, this, [this] {
        const qint64 heard = std::exchange(_heardInSpan, 0);
        const qint64 span = std::chrono::seconds(RATE_SPAN).count();
        if (_frames.isEmpty())
            stopWaiting();
        else if (heard < MIN_RATE * span)
            loseHost(
                QString("The host sent %1 bytes in %2 s, less than %3 a second").arg(heard).arg(span).arg(MIN_RATE));
    });
}

void CGameLANClientEngine::parseMessage(const CMessage& message)
{
    if (message.msgID == CServerMessage::MSG_CONNECT) {
        _address = CLanAddress::of(message);
        connectToHost();
    } else if (message.msgID == CServerMessage::MSG_DISCONNECT) {
        _address = {};
        dropConnection();
        _frames.clear();
    } else {
        _frames.takeRequest(message);
    }
}

void CGameLANClientEngine::postMessage(const CMessage& message)
{
    _postClientMessage(message.msgID, message.msgType, message.msg);
}

void CGameLANClientEngine::connectToHost()
{
    dropConnection();
    const quint16 port = _address.port.value_or(0);
    if (_address.host.isEmpty() || port == 0)
        return;

    _socket = new QTcpSocket(this);
    _socket->setProxy(QNetworkProxy::NoProxy);
    connect(_socket, &QTcpSocket::connected, this, &CGameLANClientEngine::onSocketConnectEvent);
    connect(_socket, &QTcpSocket::readyRead, this, &CGameLANClientEngine::onSocketDataEvent);
    connect(_socket, &QTcpSocket::errorOccurred, this, &CGameLANClientEngine::onSocketErrorEvent);
    _connectTimeout.start();
    _socket->connectToHost(_address.host, port);
}

void CGameLANClientEngine::dropConnection()
{
    _connectTimeout.stop();
    stopWaiting();
    _written = 0;
    const bool heldMuch = _data.bufferSize() >= WORTH_GIVING_BACK;
    _data.clear();
    // Such as the start of a reply beyond the bound, which the C library would keep for the rest of the run.
    if (heldMuch)
        giveBackFreeMemory();
    if (QTcpSocket* socket = std::exchange(_socket, nullptr)) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void CGameLANClientEngine::send(const CMessage& frame)
{
    if (!_socket) {
        connectToHost();
        return;
    }
    if (_socket->state() != QAbstractSocket::ConnectedState)
        return;
    awaitAnswer(frame);
    // A host that does not read would otherwise have the head pile up, once a watchdog period.
    if (_socket->bytesToWrite() <= MAX_REQUEST_SIZE) {
        _socket->write(toAmf3Request(frame));
        _socket->flush();
        ++_written;
    }
}

/// The silence is counted from the last byte heard, or from the first time that the frame reaches the host, not from
/// each time it is sent again.
void CGameLANClientEngine::awaitAnswer(const CMessage& frame)
{
    if (_silence.running() && _awaitedFrameID == frame.frameID)
        return;
    _awaitedFrameID = frame.frameID;
    _silence.startOver();
    _rateSpan.startOver();
    _heardInSpan = 0;
}

void CGameLANClientEngine::stopWaiting()
{
    _silence.stop();
    _rateSpan.stop();
}

/// Whatever the error, the host is out of reach: a signed-in client lets a poll wait for ever on anything else. The
/// waiting frames stay, for the watchdog to try again.
void CGameLANClientEngine::fail(const QString& error)
{
    logError(error);
    dropConnection();
    postMessage({CClientMessage::MSG_SERVER_UNAVAILABLE, CTypeMessage::MSG_TYPE_STRING, error});
}

/// The waiting frames are given up. The client has to hear of that, or its polls would wait for ever.
void CGameLANClientEngine::loseHost(const QString& reason)
{
    logError(reason);
    const bool framesWaited = !_frames.isEmpty();
    dropConnection();
    _frames.clear();
    if (framesWaited)
        postMessage({CClientMessage::MSG_SERVER_UNAVAILABLE, CTypeMessage::MSG_TYPE_STRING, reason});
}

void CGameLANClientEngine::onSocketConnectEvent()
{
    _connectTimeout.stop();
    _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    _frames.restart();
}

void CGameLANClientEngine::onSocketDataEvent()
{
    const QByteArray bytes = _socket->readAll();
    if (_silence.running()) {
        _silence.startOver();
        _heardInSpan += bytes.size();
        // Nor is the frame sent again while its answer comes.
        _frames.postpone();
    }
    _data.append(bytes);
    try {
        std::optional<CMessage> reply;
        do {
            reply = _data.next();
            if (_data.valuesRead() > _written + MAX_STRAY_REPLIES) {
                return loseHost(
                    QString("The host sent %1 replies to %2 requests").arg(_data.valuesRead()).arg(_written));
            }
            if (reply)
                _frames.takeReply(*reply);
        } while (reply);
    } catch (const CAmf3Error& error) {
        loseHost(error.what());
    }
}

void CGameLANClientEngine::onSocketErrorEvent(QAbstractSocket::SocketError error)
{
    if (error == QAbstractSocket::RemoteHostClosedError)
        loseHost(_socket->errorString());
    else
        fail(_socket->errorString());
}

} // namespace vesk
