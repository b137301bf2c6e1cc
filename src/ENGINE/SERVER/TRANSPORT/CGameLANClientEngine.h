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
    /// How long a connected host that has a frame to answer may send nothing before it counts as lost. A large answer
    /// over a slow line may take as long as it needs while it keeps coming.
    static constexpr auto SILENCE_LIMIT = 3 * CRelayQueue::WATCHDOG_PERIOD;
    /// A host that keeps sending, but too little to be answering, is lost as well: over each span of this length while
    /// a frame waits it must send at least MIN_RATE bytes a second, and an answer is bounded by MAX_REPLY_SIZE anyway.
    static constexpr auto RATE_SPAN = 2 * SILENCE_LIMIT;
    static constexpr qint64 MIN_RATE = 1024;
    /// A host answers each request that it is sent once at the most, whether it is sent again or was forgotten on the
    /// way. A host that sends more replies than this beyond those is sending replies to frames never sent.
    static constexpr qint64 MAX_STRAY_REPLIES = 16;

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
    void stopWaiting();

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
    CTimer _rateSpan{RATE_SPAN};
    int _awaitedFrameID = 0; ///< the frame whose answer the silence is counted for
    qint64 _heardInSpan = 0; ///< bytes
    qint64 _written = 0;     ///< requests, on this connection
};

} // namespace vesk
