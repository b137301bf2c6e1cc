#include "ENGINE/SERVER/TRANSPORT/CGameLANClientEngine.h"
#include "ENGINE/SERVER/TRANSPORT/Peers.h"
#include "support/CLogCapture.h"
#include "support/CManualClock.h"

#include <QCoreApplication>

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QByteArray replyTo(int frameID)
{
    return toAmf3Reply({Reply::MSG_GAME_SNAPSHOT, MSG_TYPE_JSON, QString::number(frameID), frameID});
}

/// As it reaches the client, without its frame id.
CMessage answerTo(int frameID)
{
    return {Reply::MSG_GAME_SNAPSHOT, MSG_TYPE_JSON, QString::number(frameID)};
}

/// The test plays the host, and frame 1 has just reached it.
struct LanClient : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
        port = listener.serverPort();
        guest.setServer(NETWORK_CLIENT, " 127.0.0.1 ", port);
        guest.post(costsRequest());
        ASSERT_THAT(accept(), ElementsAre(costsRequest(1)));
    }

    /// Waits for a new connection and the first request on it.
    std::vector<CMessage> accept()
    {
        if (!waitUntil([&] { return listener.hasPendingConnections(); }))
            return {};
        host = std::make_unique<CWirePeer>(std::unique_ptr<QTcpSocket>(listener.nextPendingConnection()));
        host->read();
        return host->take();
    }

    CManualClock clock;
    CLogCapture log;
    CServerHalf guest;
    QTcpServer listener;
    quint16 port = 0;
    std::unique_ptr<CWirePeer> host;
};

TEST_F(LanClient, PassesOnEachAnswerOnceWhetherItIsLateDoubledOrInOnePieceWithOthers)
{
    guest.post(pollRequest(2));
    guest.post(pollRequest(3));
    clock.advance(10s);
    EXPECT_THAT(host->take(), ElementsAre(costsRequest(1)));

    host->write(replyTo(1) + replyTo(1) + replyTo(2));
    EXPECT_THAT(guest.take(2), ElementsAre(answerTo(1), answerTo(2)));
    EXPECT_THAT(host->take(3), ElementsAre(hasFrame(2), hasFrame(2), hasFrame(3)));
}

TEST_F(LanClient, KeepsAskingWhileAnAnswerTricklesIn)
{
    for (const char byte : replyTo(1).chopped(1)) {
        host->write({1, byte});
        clock.advance(10s);
        EXPECT_THAT(host->take(), ElementsAre(hasFrame(1)));
    }
    EXPECT_THAT(guest.received, IsEmpty());
    host->write(replyTo(1).last(1));
    EXPECT_THAT(guest.take(), ElementsAre(answerTo(1)));
}

TEST_F(LanClient, HalfAnAnswerDoesNotSpoilTheNextConnection)
{
    guest.post(pollRequest(2));
    host->write(replyTo(1) + replyTo(2).first(20));
    EXPECT_THAT(guest.take(), ElementsAre(answerTo(1)));

    guest.setServer(NETWORK_CLIENT, LOOPBACK, port);
    EXPECT_THAT(accept(), ElementsAre(hasFrame(2)));
    host->write(replyTo(2));
    EXPECT_THAT(guest.take(), ElementsAre(answerTo(2)));
}

TEST_F(LanClient, ReportsALostHostOnlyIfARequestWasWaiting)
{
    host.reset();
    EXPECT_THAT(guest.take(), ElementsAre(hasID(Reply::MSG_SERVER_UNAVAILABLE)));

    guest.post(costsRequest());
    EXPECT_THAT(accept(), ElementsAre(hasFrame(2)));
    host->write(replyTo(2));
    host.reset();
    EXPECT_TRUE(waitUntil([&] { return !guest.received.empty(); }));
    QCoreApplication::processEvents();
    EXPECT_THAT(guest.take(), ElementsAre(answerTo(2)));

    guest.post(costsRequest());
    EXPECT_THAT(accept(), ElementsAre(hasFrame(3)));
}

TEST_F(LanClient, LeavesAHostThatBreaksTheWire)
{
    host->write(QByteArray::fromHex("06 a0 80 80 01")); // a string of 64 MiB
    EXPECT_THAT(guest.take(), ElementsAre(hasID(Reply::MSG_SERVER_UNAVAILABLE)));
    EXPECT_TRUE(waitUntil([&] { return !host->isConnected(); }));
    EXPECT_TRUE(log.contains("LAN CLIENT ERROR: "));
}

TEST_F(LanClient, ReportsAnAbsentHostAtEveryAttemptUntilItComesBack)
{
    listener.close();
    guest.setServer(NETWORK_CLIENT, LOOPBACK, port);
    const CMessage notice{Reply::MSG_SERVER_UNAVAILABLE, MSG_TYPE_STRING, "Connection refused"};
    EXPECT_THAT(guest.take(), ElementsAre(notice));
    clock.advance(10s);
    EXPECT_THAT(guest.take(), ElementsAre(notice));
    EXPECT_EQ(log.lines().last(), "LAN CLIENT ERROR: Connection refused");

    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, port));
    clock.advance(10s);
    EXPECT_THAT(accept(), ElementsAre(hasFrame(1)));
}

TEST(LanClientSocket, TellsOfAnyErrorAsAHostOutOfReach)
{
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    CInbox client;
    CGameLANClientEngine transport([&](int msgID, int msgType, const std::optional<QString>& msg) {
        client.received.push_back({msgID, msgType, msg});
    });
    // A firewall of this machine, for one, makes the socket fail with an access error.
    for (const auto error : {QAbstractSocket::SocketAccessError, QAbstractSocket::UnsupportedSocketOperationError,
                             QAbstractSocket::UnknownSocketError, QAbstractSocket::ConnectionRefusedError}) {
        transport.parseMessage(jsonRequest(Ask::MSG_CONNECT, {{"host", LOOPBACK}, {"port", listener.serverPort()}}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Q_EMIT transport.findChild<QTcpSocket*>()->errorOccurred(error);
        EXPECT_THAT(client.received, ElementsAre(hasID(Reply::MSG_SERVER_UNAVAILABLE))) << error;
        client.received.clear();
    }
}

TEST_F(LanClient, GivesUpAnAttemptThatHearsNothing)
{
    // No socket event is handled while the clock is stepped, so the attempt stays open.
    guest.setServer(NETWORK_CLIENT, LOOPBACK, port);
    clock.advance(9s);
    EXPECT_THAT(guest.received, ElementsAre(hasID(Reply::MSG_SERVER_UNAVAILABLE)));
}

TEST_F(LanClient, WaitsInSilenceWithoutAUsableAddress)
{
    for (const auto& [address, badPort] : {std::pair{"", int{port}}, {LOOPBACK, port + 65536}}) {
        guest.setServer(NETWORK_CLIENT, address, badPort);
        clock.advance(1min);
        EXPECT_TRUE(waitUntil([&] { return !host->isConnected(); }));
    }
    EXPECT_THAT(guest.received, IsEmpty());
    EXPECT_THAT(log.lines(), testing::Each("LAN CLIENT WATCHDOG"));
}

TEST_F(LanClient, ForgetsItsRequestsButNotItsCountWhenAnotherKindIsChosen)
{
    guest.setServer(NETWORK_WEB, "http://127.0.0.1/");
    EXPECT_TRUE(waitUntil([&] { return !host->isConnected(); }));

    guest.setServer(NETWORK_CLIENT, LOOPBACK, port);
    guest.post(costsRequest());
    EXPECT_THAT(accept(), ElementsAre(hasFrame(2)));
    EXPECT_THAT(guest.received, IsEmpty());
}

} // namespace
} // namespace vesk
