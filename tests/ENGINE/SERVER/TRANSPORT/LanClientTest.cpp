#include "ENGINE/SERVER/TRANSPORT/CGameLANClientEngine.h"
#include "ENGINE/SERVER/TRANSPORT/Peers.h"
#include "support/CLogCapture.h"
#include "support/CManualClock.h"

#include <QCoreApplication>
#include <QtEndian>

#include <sys/socket.h>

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
    EXPECT_THAT(host->take(2), ElementsAre(hasFrame(2), hasFrame(3)));
}

TEST_F(LanClient, SendsTheHeadAgainOnlyOnceAPeriodWhateverStraysCome)
{
    host->write(replyTo(7).repeated(10'000) + replyTo(1));
    EXPECT_THAT(guest.take(), ElementsAre(answerTo(1)));
    guest.post(pollRequest(2));
    EXPECT_THAT(host->take(), ElementsAre(hasFrame(2)));

    host->write(replyTo(7).repeated(10'000));
    settle();
    clock.advance(10s);
    EXPECT_THAT(host->take(), ElementsAre(hasFrame(2)));
}

TEST_F(LanClient, GivesUpAHostThatLeavesTheRequestUnansweredButHearsOneThatIsLate)
{
    const QByteArray endless = toAmf3Reply({Reply::MSG_GAME_SNAPSHOT, MSG_TYPE_JSON, QString(1000, 'a'), 1}).first(100);
    const CMessage notice{Reply::MSG_SERVER_UNAVAILABLE, MSG_TYPE_STRING, "No answer from the host for 30 s"};
    const struct {
        const char* host;
        QByteArray trickle; ///< a byte of it each second
        bool answersLate;
    } cases[] = {{"silent", {}, false}, {"trickling", endless, false}, {"late", {}, true}};
    int frame = 1;
    for (const auto& row : cases) {
        if (frame > 1) {
            guest.setServer(NETWORK_CLIENT, LOOPBACK, port);
            guest.post(costsRequest());
            ASSERT_THAT(accept(), ElementsAre(hasFrame(frame))) << row.host;
        }
        for (int second = 0; second < 29; ++second) {
            if (second < row.trickle.size())
                host->write(row.trickle.sliced(second, 1));
            settle();
            clock.advance(1s);
        }
        if (row.answersLate) {
            host->write(replyTo(frame));
            EXPECT_THAT(guest.take(), ElementsAre(answerTo(frame))) << row.host;
        }
        clock.advance(1s - 1ms);
        settle();
        EXPECT_THAT(guest.received, IsEmpty()) << row.host;
        clock.advance(1ms);
        if (row.answersLate) {
            clock.advance(1min);
            settle();
            EXPECT_THAT(guest.received, IsEmpty()) << row.host;
        } else {
            EXPECT_THAT(std::exchange(guest.received, {}), ElementsAre(notice)) << row.host;
            EXPECT_TRUE(waitUntil([&] { return !host->isConnected(); })) << row.host;
        }
        ++frame;
    }
}

TEST_F(LanClient, LogsAClosedOrResetConnectionAsARefusedOne)
{
    for (const bool reset : {false, true}) {
        if (reset) {
            guest.post(costsRequest());
            ASSERT_THAT(accept(), ElementsAre(hasFrame(2)));
            const linger abrupt{1, 0};
            setsockopt(int(host->socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
            host->socket->abort();
        } else {
            host->socket->disconnectFromHost();
        }
        const std::vector<CMessage> notices = guest.take();
        ASSERT_THAT(notices, ElementsAre(hasID(Reply::MSG_SERVER_UNAVAILABLE))) << reset;
        EXPECT_EQ(log.lines().last(), "LAN CLIENT ERROR: " + notices.front().msg.value_or("")) << reset;
    }
}

TEST_F(LanClient, OnlyAWholeFrameIDAnswersAFrame)
{
    const auto replyWithFrameID = [](double frameID, const QString& msg) {
        QByteArray number(sizeof(double), 0);
        qToBigEndian(frameID, number.data());
        // The frame id is the last member, and the object's end follows it.
        return toAmf3Reply({Reply::MSG_GAME_SNAPSHOT, MSG_TYPE_JSON, msg}).chopped(3) + char(Amf3Marker::DOUBLE) +
               number + char(1);
    };
    host->write(replyWithFrameID(1.5, "1.5") + replyWithFrameID(1, "1.0"));
    EXPECT_THAT(guest.take(), ElementsAre(CMessage{Reply::MSG_GAME_SNAPSHOT, MSG_TYPE_JSON, "1.0"}));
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
