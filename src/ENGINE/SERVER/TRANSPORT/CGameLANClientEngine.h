#pragma once

#include "ENGINE/PROTOCOL/CGameEngine.h"
#include "ENGINE/SERVER/TRANSPORT/CAmf3Reader.h"
#include "ENGINE/SERVER/TRANSPORT/CLanAddress.h"
#include "ENGINE/SERVER/TRANSPORT/CRelayQueue.h"
#include "ENGINE/SERVER/TRANSPORT/Limits.h"

#include <QTcpSocket>

namespace vesk {

/// The LAN client: it relays every request to another instance's LAN host, and connects whenever it has to.
class CGameLANClientEngine : public CGameEngine {
    Q_OBJECT

public:
    /// A host that is switched off refuses nothing. The attempt is given up in time for the watchdog's next one.
    static constexpr auto CONNECT_TIMEOUT = CRelayQueue::WATCHDOG_PERIOD - std::chrono::seconds(1);
    /// How long a connected host may leave the frame in flight unanswered before it counts as lost. Bytes that never
    /// make a whole answer do not count, so a host that trickles one for ever is given up as well.
    static constexpr auto SILENCE_LIMIT = 3 * CRelayQueue::WATCHDOG_PERIOD;

    explicit CGameLANClientEngine(CPost postClientMessage);

    void parseMessage(const CMessage& message) override;
    void postMessage(const CMessage& message) override;

private:
    void connectToHost();
    void dropConnection();
    void send(const CMessage& frame);
    void fail(const QString& error);
    void loseHost(const QString& reason);
    void awaitAnswer(const CMessage& frame);

    void onSocketConnectEvent();
    void onSocketDataEvent();
    void onSocketErrorEvent(QAbstractSocket::SocketError error);

    CPost _postClientMessage;
    CRelayQueue _frames;
    CLanAddress _address;
    QTcpSocket* _socket = nullptr; ///< a child; there is a new one for each attempt to connect
    CAmf3Reader _data{MAX_REPLY_SIZE};
    CTimer _connectTimeout{CONNECT_TIMEOUT};
    CTimer _silence{SILENCE_LIMIT, 1};
    int _awaitedFrameID = 0; ///< the frame whose answer the silence is counted for
};

} // namespace vesk
