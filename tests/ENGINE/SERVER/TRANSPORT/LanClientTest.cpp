/*
 * Runs the client's side of a LAN game against a host played by the test, over real sockets but on
 * a manual clock. `guest` posts requests and collects what the client is told, while `host` reads
 * frames from the wire and writes replies or breaks the connection. The tests cover which replies
 * count as answers, when a host is given up and what becomes of the waiting requests. Frame ids
 * run on across connections, so they show whether a request was kept, dropped or sent again.
 */
#include "ENGINE/SERVER/RequestTable.h"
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
using Relay = CRelayQueue;
using std::chrono::seconds;

/// An acknowledgement, which may answer any request.
QByteArray replyTo(int frameID)
{
    // The text repeats the number, so answers can be told apart once the frame id is gone.
    return toAmf3Reply({Reply::MSG_NONE, MSG_TYPE_JSON, QString::number(frameID), frameID});
}

/// As it reaches the client, without its frame id.
CMessage answerTo(int frameID)
{
    return {Reply::MSG_NONE, MSG_TYPE_JSON, QString::number(frameID)};
}

/// The test plays the host, and frame 1 has just reached it.
struct LanClient : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(listener.listen(QHostAddress(LOOPBACK)));
        port = listener.serverPort();
        // The blanks around the address have to be ignored for the connection to come about.
        guest.setServer(NETWORK_CLIENT, " " + LOOPBACK + " ", port);
        guest.post(costsRequest());
        // Frame 1 is left unanswered, so a test has to answer it, or lose it, before later
        // requests go out.
        ASSERT_THAT(accept(), ElementsAre(costsRequest(1)));
    }

    /// Waits for a new connection and the first request on it.
    std::vector<CMessage> accept()
    {
        // Without a connection the empty result fails the caller's matcher, and `host` stays as it
        // was.
        if (!waitUntil([&] { return listener.hasPendingConnections(); }))
            return {};
        // Assigning the new peer destroys the previous one, if there still is one.
        host = std::make_unique<CWirePeer>(std::unique_ptr<QTcpSocket>(listener.nextPendingConnection()));
        // Bytes may have arrived before the peer took over the socket, and no signal would
        // announce them again.
        host->read();
        return host->take();
    }

    CManualClock clock;
    CLogCapture log;
    CServerHalf guest;
    QTcpServer listener;
    quint16 port = 0;
    // Declared after the listener, and so destroyed before it: the listener is the parent of the
    // sockets that it hands out and would otherwise delete this one first.
    std::unique_ptr<CWirePeer> host;
};

TEST_F(LanClient, PassesOnEachAnswerOnceWhetherItIsLateDoubledOrInOnePieceWithOthers)
{
    guest.post(pollRequest(2));
    guest.post(pollRequest(3));
    clock.advance(10s);
    EXPECT_THAT(host->take(), ElementsAre(costsRequest(1)));

    // The first reply makes the client send frame 2, the second is a stray by then, and the third
    // answers frame 2 although the host has not read it yet. That in turn sends frame 3.
    host->write(replyTo(1) + replyTo(1) + replyTo(2));
    EXPECT_THAT(guest.take(2), ElementsAre(answerTo(1), answerTo(2)));
    EXPECT_THAT(host->take(2), ElementsAre(hasFrame(2), hasFrame(3)));
}

TEST_F(LanClient, HearsAHostWhileItKeepsSendingAndGivesUpOneThatFallsSilentOrTrickles)
{
    const auto costs = [](qsizetype size, int frameID) {
        return toAmf3Reply({Reply::MSG_COST_GAMES, MSG_TYPE_JSON, QString(size, 'a'), frameID});
    };
    // Silence for 30 s ends the wait, and bytes that arrive put the end off: the slow answer takes
    // 40 pieces for its text and one more for what surrounds it, hence 41 s. That does not go on
    // without end, as the trickling host is given up at 60 s although its second byte came at 58
    // s.
    const struct {
        const char* host;
        qsizetype size;  ///< of the answer's text, which it sends a piece at a time
        qsizetype piece; ///< bytes
        seconds pace;    ///< from one piece to the next, the first piece included
        seconds outcome; ///< when the last piece comes or the host is given up
        bool heard;
    } cases[] = {
        {"silent", 0, 0, 1s, 30s, false},
        {"late", 100, 200, 29s, 29s, true},
        {"slow", 4'000'000, 100'000, 1s, 41s, true},
        {"trickling", 100, 1, 29s, 60s, false},
    };
    int frame = 1;
    for (const auto& row : cases) {
        if (frame > 1) {
            // A host that was given up took its request with it. Were that still waiting, the new
            // connection would begin with the old frame.
            guest.setServer(NETWORK_CLIENT, LOOPBACK, port);
            guest.post(costsRequest());
            ASSERT_THAT(accept(), ElementsAre(hasFrame(frame))) << row.host;
        }
        const CClock::Duration asked = clock.elapsed();
        // Moments count from the request, whatever the clock has already been stepped in this row.
        const auto until = [&](CClock::Duration moment) { clock.advance(asked + moment - clock.elapsed()); };
        const QByteArray answer = row.size > 0 ? costs(row.size, frame) : QByteArray();
        for (qsizetype sent = 0, pieces = 1; sent < answer.size() && pieces * row.pace <= row.outcome; ++pieces) {
            until(pieces * row.pace);
            host->write(answer.sliced(sent, std::min(row.piece, answer.size() - sent)));
            sent += row.piece;
            settle();
        }
        if (row.heard) {
            ASSERT_THAT(guest.take(), ElementsAre(hasID(Reply::MSG_COST_GAMES))) << row.host;
            EXPECT_EQ(clock.elapsed() - asked, row.outcome) << row.host;
            // The late host is left out, as it rightly gets the frame again while it is silent.
            if (row.pace < Relay::WATCHDOG_PERIOD) {
                EXPECT_THAT(host->received, IsEmpty()) << row.host << ": sent again while it was being answered";
            }
            // Long past both limits, to show that the answer ended the wait and no notice follows.
            clock.advance(2min);
            settle();
            EXPECT_THAT(guest.received, IsEmpty()) << row.host;
        } else {
            until(row.outcome - 1ms);
            settle();
            EXPECT_THAT(guest.received, IsEmpty()) << row.host;
            until(row.outcome);
            EXPECT_THAT(std::exchange(guest.received, {}), ElementsAre(hasID(Reply::MSG_SERVER_UNAVAILABLE)))
                << row.host;
            EXPECT_TRUE(waitUntil([&] { return !host->isConnected(); })) << row.host;
        }
        ++frame;
    }
}

TEST_F(LanClient, TakesAReplyThatCannotAnswerItsRequestForItsFailure)
{
    // An escape sequence, a long run of hexadecimal digits and more text than a log line takes.
    const QString hostile = "\x1b[2J" + QString(64, 'f') + QString(1000, 'z');
    host->write(replyTo(1));
    ASSERT_THAT(guest.take(), ElementsAre(answerTo(1)));
    int frame = 2;
    for (const CReplyKindCase& row : replyKindCases()) {
        const qsizetype logged = log.lines().size();
        guest.post(row.request);
        ASSERT_THAT(host->take(), ElementsAre(hasFrame(frame))) << row.replyID;
        host->write(toAmf3Reply({row.replyID, MSG_TYPE_JSON, hostile, frame}));
        EXPECT_THAT(guest.take(),
                    ElementsAre(row.answers ? CMessage{row.replyID, MSG_TYPE_JSON, hostile} : failedExchange(0)))
            << row.replyID;
        // Just the lines that this row has added.
        const QStringList lines = log.lines().mid(logged);
        if (row.answers) {
            EXPECT_THAT(lines, IsEmpty()) << row.replyID;
        } else {
            ASSERT_EQ(lines.size(), 1) << row.replyID;
            const QString reason =
                QString("Request %1 was answered with reply %2").arg(row.request.msgID).arg(row.replyID);
            // The escape character is spelled out, the run of digits shrinks to three dots and the
            // rest is cut. That leaves 4 + 3 + 249 = 256 characters, with the escape character
            // counted as one.
            EXPECT_EQ(lines.front(), "LAN CLIENT ERROR: " + reason + ": \\x1b[2J..." + QString(249, 'z') + "... (cut)")
                << row.replyID;
        }
        ++frame;
    }
    // A reply of the wrong kind costs the client that exchange but not the connection.
    EXPECT_TRUE(host->isConnected());
}

TEST_F(LanClient, GivesUpAHostWhoseStrayRepliesOutnumberWhatItWasSent)
{
    // A slow host answers a frame once for each time that it was sent, and frames forgotten on the way as well.
    host->write(replyTo(1));
    ASSERT_THAT(guest.take(), ElementsAre(answerTo(1)));
    int frame = 2;
    // Each round sends three frames, one of them twice because of the 10 s step, and gets three
    // replies. Two of those are strays, on either side of the true answer, since the clean-up made
    // the client forget the first frame.
    for (int game = 1; game <= 10; ++game, frame += 2) {
        guest.post(pollRequest(game));
        clock.advance(10s);
        ASSERT_THAT(host->take(2), ElementsAre(hasFrame(frame), hasFrame(frame)));
        guest.post({Ask::MSG_CLEANUP, MSG_TYPE_STRING, ""});
        guest.post(pollRequest(game));
        ASSERT_THAT(host->take(), ElementsAre(hasFrame(frame + 1)));
        host->write(replyTo(frame) + replyTo(frame + 1) + replyTo(frame));
        ASSERT_THAT(guest.take(), ElementsAre(answerTo(frame + 1)));
    }
    settle();
    EXPECT_THAT(host->received, IsEmpty()) << "a stray reply sends nothing";

    // Twenty stray replies so far, one for each time that a frame was sent without being answered.
    guest.post(pollRequest(0));
    ASSERT_THAT(host->take(), ElementsAre(hasFrame(frame)));
    // Frame 1 and ten rounds make 31 replies, and these bring them to 47, which is still
    // tolerated. The 32 requests are 1 + 10 * 3 + 1, repeats included, and the 49th reply is one
    // too many.
    host->write(replyTo(frame - 1).repeated(16));
    settle();
    EXPECT_THAT(guest.received, IsEmpty());
    host->write(replyTo(frame - 1).repeated(100'000));
    EXPECT_THAT(guest.take(), ElementsAre(hasID(Reply::MSG_SERVER_UNAVAILABLE)));
    EXPECT_TRUE(waitUntil([&] { return !host->isConnected(); }));
    EXPECT_TRUE(log.contains("LAN CLIENT ERROR: The host sent 49 replies to 32 requests"));
}

TEST_F(LanClient, LogsAClosedOrResetConnectionAsARefusedOne)
{
    for (const bool reset : {false, true}) {
        if (reset) {
            guest.post(costsRequest());
            ASSERT_THAT(accept(), ElementsAre(hasFrame(2)));
            // Lingering for zero seconds makes the close send a reset instead of an orderly end.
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
        // With a frame id of 0 the reply ends in 04 00 01: integer marker, value and end of
        // object. Those three bytes make way for a double. 1.5 must not be rounded to the waiting
        // frame 1, whereas 1.0 is that frame.
        qToBigEndian(frameID, number.data());
        // The frame id is the last member, and the object's end follows it.
        return toAmf3Reply({Reply::MSG_NONE, MSG_TYPE_JSON, msg}).chopped(3) + char(Amf3Marker::DOUBLE) + number +
               char(1);
    };
    host->write(replyWithFrameID(1.5, "1.5") + replyWithFrameID(1, "1.0"));
    EXPECT_THAT(guest.take(), ElementsAre(CMessage{Reply::MSG_NONE, MSG_TYPE_JSON, "1.0"}));
}

TEST_F(LanClient, HalfAnAnswerDoesNotSpoilTheNextConnection)
{
    guest.post(pollRequest(2));
    // The client is left with 20 bytes of an unfinished message. If they outlived the connection,
    // the next reply would be read as their continuation.
    host->write(replyTo(1) + replyTo(2).first(20));
    EXPECT_THAT(guest.take(), ElementsAre(answerTo(1)));

    guest.setServer(NETWORK_CLIENT, LOOPBACK, port);
    // Choosing the same kind of server again keeps the waiting request, which goes out anew under
    // its old number.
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
    // The reply is on its way before the connection ends, so no request is waiting when the client
    // learns of the loss.
    host.reset();
    EXPECT_TRUE(waitUntil([&] { return !guest.received.empty(); }));
    // Gives the client a turn to handle the close, which might otherwise add a notice after the
    // check.
    QCoreApplication::processEvents();
    EXPECT_THAT(guest.take(), ElementsAre(answerTo(2)));

    guest.post(costsRequest());
    EXPECT_THAT(accept(), ElementsAre(hasFrame(3)));
}

TEST_F(LanClient, LeavesAHostThatBreaksTheWire)
{
    // The length bytes give 0x20 << 22 | 1, and without the low bit and halved that is 1 << 26.
    // The client has to leave on the announcement alone, as none of the text follows.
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
    // The waiting request makes the client try again after this period, and it survives the
    // refusals: frame 1 is what arrives once the listener is back.
    clock.advance(10s);
    EXPECT_THAT(guest.take(), ElementsAre(notice));
    EXPECT_EQ(log.lines().last(), "LAN CLIENT ERROR: Connection refused");

    ASSERT_TRUE(listener.listen(QHostAddress(LOOPBACK), port));
    clock.advance(10s);
    EXPECT_THAT(accept(), ElementsAre(hasFrame(1)));
}

TEST(LanClientSocket, TellsOfAnyErrorAsAHostOutOfReach)
{
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress(LOOPBACK)));
    CInbox client;
    CGameLANClientEngine transport([&](int msgID, int msgType, const std::optional<QString>& msg) {
        client.received.push_back({msgID, msgType, msg});
    });
    // A firewall of this machine, for one, makes the socket fail with an access error.
    for (const auto error : {QAbstractSocket::SocketAccessError, QAbstractSocket::UnsupportedSocketOperationError,
                             QAbstractSocket::UnknownSocketError, QAbstractSocket::ConnectionRefusedError}) {
        transport.parseMessage(jsonRequest(Ask::MSG_CONNECT, {{"host", LOOPBACK}, {"port", listener.serverPort()}}));
        // Sockets of earlier rounds that wait for deletion go now, so that findChild() finds the
        // one of this round.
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
    // Below the 10 s after which a waiting request is sent again, so the notice comes from the
    // attempt's own limit.
    clock.advance(9s);
    EXPECT_THAT(guest.received, ElementsAre(hasID(Reply::MSG_SERVER_UNAVAILABLE)));
}

TEST_F(LanClient, WaitsInSilenceWithoutAUsableAddress)
{
    // Cut down to 16 bits, the second port would be the listener's own, and the client would
    // connect after all.
    for (const auto& [address, badPort] : {std::pair{QString(), int{port}}, {LOOPBACK, port + 65536}}) {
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
    // Were the first request still waiting, frame 1 would arrive here, and so it would if the
    // count had started again.
    EXPECT_THAT(accept(), ElementsAre(hasFrame(2)));
    EXPECT_THAT(guest.received, IsEmpty());
}

} // namespace
} // namespace vesk
