#pragma once

// The two kinds of party in a network test: a real server half, and a bare socket that the test speaks through.

#include "ENGINE/SERVER/CGameServerEngine.h"
#include "ENGINE/SERVER/TRANSPORT/CAmf3Reader.h"
#include "ENGINE/SERVER/TRANSPORT/Limits.h"
#include "support/TestProcess.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace vesk {

using Ask = CServerMessage;
using Reply = CClientMessage;
using enum CTypeMessage::ID;
using enum CGameNetworkDef::Kind;

/// A loopback address that only this process listens on, so that no other test process can take a port that a host
/// here has left, nor one that freePort() names. The system routes all of 127/8 to the loopback.
inline const QString LOOPBACK = [] {
    const auto pid = static_cast<quint32>(QCoreApplication::applicationPid());
    return QHostAddress((127U << 24) | (1U << 23) | (pid & 0x3F'FFFFU)).toString();
}();

inline void PrintTo(const CMessage& message, std::ostream* out)
{
    *out << '{' << message.msgID << ", " << message.msgType << ", " << message.msg.value_or("null").left(200) << ", "
         << message.frameID << '}';
}

inline auto hasID(int msgID)
{
    return testing::Field("msgID", &CMessage::msgID, msgID);
}

inline auto hasFrame(int frameID)
{
    return testing::Field("frameID", &CMessage::frameID, frameID);
}

inline CMessage jsonRequest(int msgID, const CJsonObject& payload, int frameID = 0)
{
    return {msgID, MSG_TYPE_JSON, payload.toText(), frameID};
}

inline CMessage costsRequest(int frameID = 0)
{
    return {Ask::MSG_COST_GAMES, MSG_TYPE_STRING, "", frameID};
}

/// A snapshot poll; those of different games are different requests.
inline CMessage pollRequest(int gameID)
{
    return jsonRequest(Ask::MSG_GAME_SNAPSHOT, {{"gameID", gameID}});
}

/// A request, a reply of some kind to it, and whether a reply of that kind can answer that request.
struct CReplyKindCase {
    CMessage request;
    int replyID;
    bool answers;
};

/// The same for every transport that relays requests to another server.
inline std::vector<CReplyKindCase> replyKindCases()
{
    return {
        {jsonRequest(Ask::MSG_CHECK_AUTH, {{"auth", R"({"hid":"k"})"}}), Reply::MSG_GAME_SNAPSHOT, false},
        {costsRequest(), Reply::MSG_STARTED_GAME, false},
        {pollRequest(1), Reply::MSG_LIST_RATINGS, false},
        {pollRequest(2), Reply::MSG_PONG, false},
        {pollRequest(3), 0, false},
        {costsRequest(), Reply::MSG_COST_GAMES, true},
        {pollRequest(4), Reply::MSG_GAME_SNAPSHOT, true},
        {pollRequest(5), Reply::MSG_AUTH_RESPONSE, true},
        {pollRequest(6), Reply::MSG_NONE, true},
        {pollRequest(7), Reply::MSG_SERVER_ERROR, true},
        {pollRequest(8), Reply::MSG_SERVER_UNAVAILABLE, true},
    };
}

inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress(LOOPBACK));
    return probe.serverPort();
}

/// Lets the sockets' events be handled, for a test whose clock does not wait for them.
inline void settle()
{
    runEventsFor(std::chrono::milliseconds(20));
}

/// Collects the messages that reach someone.
struct CInbox {
    std::vector<CMessage> received;

    /// Waits for `count` messages and takes all that have come.
    std::vector<CMessage> take(std::size_t count = 1)
    {
        EXPECT_TRUE(waitUntil([&] { return received.size() >= count; }));
        return std::exchange(received, {});
    }
};

/// The server half of one application; its inbox is its client's.
struct CServerHalf : CInbox {
    QTemporaryDir folder;
    CGameServerEngine router{[this](int msgID, int msgType, const std::optional<QString>& msg) {
        received.push_back({msgID, msgType, msg});
    }};

    void post(const CMessage& request) { router.parseMessage(request); }

    void setServer(int kind, const QString& host, const CJsonValue& port = nullptr)
    {
        post(jsonRequest(Ask::MSG_SET_SERVER, {{"type", kind}, {"host", host}, {"port", port}}));
    }

    /// Opens the database and listens on a free port.
    quint16 host()
    {
        post({Ask::MSG_PING, MSG_TYPE_STRING, folder.path()});
        quint16 port = 0;
        do {
            received.clear();
            setServer(NETWORK_SERVER, LOOPBACK, port = freePort());
        } while (!received.empty()); // another test has taken it meanwhile
        return port;
    }
};

/// One end of a LAN connection.
struct CWirePeer : CInbox {
    /// Connects to a host, from another address of the loopback if need be.
    explicit CWirePeer(quint16 port, const QString& from = LOOPBACK)
        : CWirePeer(std::make_unique<QTcpSocket>())
    {
        socket->bind(QHostAddress(from));
        socket->connectToHost(LOOPBACK, port);
        socket->waitForConnected();
    }

    explicit CWirePeer(std::unique_ptr<QTcpSocket> connection)
        : socket(std::move(connection))
    {
        socket->setParent(nullptr);
        QObject::connect(socket.get(), &QTcpSocket::readyRead, [this] { read(); });
    }

    bool isConnected() const { return socket->state() == QAbstractSocket::ConnectedState; }

    void write(const QByteArray& bytes) const
    {
        socket->write(bytes);
        socket->flush();
    }

    void read()
    {
        if (deaf)
            return;
        reader.append(socket->readAll());
        while (const auto message = reader.next())
            received.push_back(*message);
    }

    CAmf3Reader reader{MAX_REPLY_SIZE};
    bool deaf = false;
    std::unique_ptr<QTcpSocket> socket;
};

} // namespace vesk
