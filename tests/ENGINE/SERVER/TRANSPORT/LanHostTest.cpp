/*
 * Runs the host's side of a LAN game against guests that connect over real sockets, from
 * well-behaved ones to crowds that hold on, flood or break the protocol. CServerHalf is the host
 * together with its own local client, and CWirePeer is a guest whose requests and replies the test
 * handles itself. isServed() and admits() probe from outside whether an old or a new guest still
 * gets answers. Many tests do their harm with one set of peers and then probe with another, as the
 * host must go on serving those that do nothing wrong.
 */
#include "ENGINE/SERVER/TRANSPORT/Peers.h"
#include "PLATFORM/CRepeatLog.h"
#include "support/CLogCapture.h"
#include "support/CManualClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <deque>

namespace vesk {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

CMessage registration(const QString& name)
{
    return jsonRequest(Ask::MSG_REGISTRATION, {{"login", "ann"}, {"password", "secret"}, {"fullName", name}});
}

CMessage signIn()
{
    return jsonRequest(Ask::MSG_SIGNUP, {{"login", "ann"}, {"password", "secret"}});
}

bool isServed(CWirePeer& guest)
{
    // Expects nothing left in `received`, as an older message would end the wait at once and fail
    // the match.
    guest.write(toAmf3Request(costsRequest(99)));
    return waitUntil([&] { return !guest.received.empty() || !guest.isConnected(); }) &&
           testing::Value(std::exchange(guest.received, {}),
                          ElementsAre(AllOf(hasID(Reply::MSG_COST_GAMES), hasFrame(99))));
}

/// Whether a newcomer who sends `request` is answered, rather than turned away.
bool admits(quint16 port, const QByteArray& request)
{
    // Being connected proves little, since the system completes connections before the host has
    // decided on them. So an answer is what counts.
    CWirePeer newcomer(port);
    newcomer.write(request);
    return waitUntil([&] { return !newcomer.received.empty() || !newcomer.isConnected(); }) &&
           !newcomer.received.empty();
}

/// Peers from one address that connect again whenever the host lets them go, and send nothing but what they send on
/// connecting.
class CCrowd {
public:
    CCrowd(quint16 port, int count, const QByteArray& sent, const QString& from = LOOPBACK)
    {
        for (int peer = 0; peer < count; ++peer) {
            // Held by pointer, as the handlers below keep references to the sockets while the
            // vector grows.
            QTcpSocket& socket = *_sockets.emplace_back(std::make_unique<QTcpSocket>());
            const auto connectToHost = [&socket, port, from] {
                socket.bind(QHostAddress(from));
                socket.connectToHost(LOOPBACK, port);
            };
            QObject::connect(&socket, &QTcpSocket::connected, [&socket, sent] { socket.write(sent); });
            QObject::connect(&socket, &QTcpSocket::stateChanged, [this, &socket, connectToHost](auto state) {
                if (state != QAbstractSocket::UnconnectedState)
                    return;
                ++comebacks;
                // Connecting waits for the event loop, as the socket is still busy closing when it
                // reports the state. The timer lapses if the socket is destroyed first.
                QTimer::singleShot(0, &socket, connectToHost);
            });
            connectToHost();
            // Beyond the backlog of connections that the host has not taken yet, the system makes them wait.
            socket.waitForConnected();
            // The host shares this thread and needs a turn to take the connection.
            QCoreApplication::processEvents();
        }
    }

    ~CCrowd()
    {
        // Removes the handlers, not the connections. A socket that closes on destruction changes
        // its state, which would otherwise count as a comeback and ask for a new connection.
        for (const auto& socket : _sockets)
            socket->disconnect();
    }

    Q_DISABLE_COPY_MOVE(CCrowd)

    int comebacks = 0;

private:
    std::vector<std::unique_ptr<QTcpSocket>> _sockets;
};

struct LanHost : testing::Test {
    CLogCapture log;
    CServerHalf host;
    // The order of the members matters: the host has to listen before the guest connects to its
    // port.
    quint16 port = host.host();
    CWirePeer guest{port};
};

TEST_F(LanHost, AnswersEveryRequestInOrderOnItsOwnConnection)
{
    CWirePeer other(port);
    // After each byte of the guest's request another guest is served in full, so an unfinished
    // request holds up nobody else and its bytes do not mix with theirs.
    for (const char byte : toAmf3Request(costsRequest(17))) {
        EXPECT_THAT(guest.received, IsEmpty());
        guest.write({1, byte});
        ASSERT_TRUE(isServed(other));
    }
    EXPECT_THAT(guest.take(), ElementsAre(hasFrame(17)));

    QByteArray burst;
    for (int frame = 0; frame < 100; ++frame)
        burst += toAmf3Request(costsRequest(frame));
    guest.write(burst);
    for (int frame = 0; const CMessage& reply : guest.take(100))
        EXPECT_EQ(reply.frameID, frame++);
    // Answers to guests must not reach the host's own client.
    EXPECT_THAT(host.received, IsEmpty());
}

TEST_F(LanHost, CarriesOutWhatAGuestSentJustBeforeItClosed)
{
    // The registration stands behind a hundred requests whose replies have nowhere to go, and must
    // be carried out all the same.
    guest.write(toAmf3Request(costsRequest()).repeated(100) + toAmf3Request(registration("Ann")));
    guest.socket->abort();

    EXPECT_TRUE(waitUntil([&] {
        // Signing in fails until the registration has taken effect, so it is tried again.
        host.post(signIn());
        return CJsonObject::parse(host.take().at(0).text())->integer("errorID") == 0;
    }));
}

TEST_F(LanHost, AGuestCannotSteerTheHost)
{
    for (const int msgID : {Ask::MSG_DISCONNECT, Ask::MSG_CONNECT, Ask::MSG_SET_SERVER, Ask::MSG_CLEANUP}) {
        guest.write(toAmf3Request(jsonRequest(msgID, {{"type", 2}, {"host", LOOPBACK}}, 5)));
        // The guest gets an empty reply with its frame id, so that its queue can move on.
        EXPECT_THAT(guest.take(), ElementsAre(CMessage{Reply::MSG_NONE, MSG_TYPE_STRING, std::nullopt, 5}));
    }
    CWirePeer newcomer(port);
    EXPECT_TRUE(isServed(newcomer));
}

TEST_F(LanHost, AGuestsPingNeverChoosesWhereTheDatabaseLies)
{
    CServerHalf unopened;
    const quint16 otherPort = freePort();
    unopened.setServer(NETWORK_SERVER, LOOPBACK, otherPort);
    CWirePeer intruder(otherPort);
    const QTemporaryDir folder;

    // The text names a folder. A host that opened its database there would leave something in it.
    intruder.write(toAmf3Request({Ask::MSG_PING, MSG_TYPE_STRING, folder.path()}));
    EXPECT_THAT(intruder.take(), ElementsAre(hasID(Reply::MSG_PONG)));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(LanHost, DisconnectsAGuestThatBreaksTheWireAndServesTheOthers)
{
    // The first 100 bytes already declare a text that is too long, so the host can refuse without
    // waiting for the rest.
    const QByteArray oversized = toAmf3Request({0, 0, QString(MAX_REQUEST_SIZE, 'x')}).first(100);
    for (const QByteArray& bytes : {QByteArray("GET / HTTP/1.1\r\n"), oversized}) {
        CWirePeer rogue(port);
        // The request before the bad bytes is still answered, and the one behind them is not.
        rogue.write(toAmf3Request(costsRequest(1)) + bytes + toAmf3Request(costsRequest(2)));
        EXPECT_TRUE(waitUntil([&] { return !rogue.isConnected(); }));
        EXPECT_THAT(rogue.received, ElementsAre(hasFrame(1)));
        EXPECT_TRUE(isServed(guest));
    }
    EXPECT_EQ(log.lines().filter("REMOTE CLIENT ERROR: ").size(), 2);
}

TEST_F(LanHost, StopsReadingFromAGuestThatDoesNotReadItsReplies)
{
    // Each sign-in is answered with the long name. Each request of an unknown kind is logged, which shows how far the
    // host has come.
    host.post(registration(QString(100'000, 'x')));
    constexpr int FLOOD = 150;
    QByteArray flood;
    for (int unknownID = -FLOOD; unknownID < 0; ++unknownID)
        flood += toAmf3Request(signIn()) + toAmf3Request({unknownID});
    guest.deaf = true;
    // With room for a single byte the socket leaves the replies in the system's buffers, which
    // fill up until the host can send no more.
    guest.socket->setReadBufferSize(1);
    guest.write(flood);

    CWirePeer other(port);
    qsizetype served = -1;
    // The host has come to a halt once the log has not grown for twenty rounds, and any growth
    // starts the count again. Serving the other guest in each round gives the host its turns and
    // shows that the halt is this guest's alone.
    for (int quietRounds = 0; quietRounds < 20; ++quietRounds) {
        ASSERT_TRUE(isServed(other));
        if (std::exchange(served, log.lines().size()) != log.lines().size())
            quietRounds = 0;
    }
    EXPECT_LT(served, FLOOD);

    guest.deaf = false;
    guest.socket->setReadBufferSize(0);
    // What arrived in the meantime is not announced again, so reading has to be started by hand.
    // Every request of the flood still gets its reply.
    guest.read();
    EXPECT_THAT(guest.take(std::size_t{2} * FLOOD), testing::SizeIs(2 * FLOOD));
}

TEST_F(LanHost, DropsTheGuestsThatWouldHoldTooMuchTogetherAndServesTheOthers)
{
    const QByteArray largest = toAmf3Request({0, MSG_TYPE_STRING, QString(MAX_REQUEST_SIZE - 100, 'x')});
    std::deque<CWirePeer> crowd;
    // One guest more than the bound has room for. The missing 1000 bytes keep each request
    // unfinished, so the host has to hold what it was sent.
    for (qsizetype held = 0; held <= MAX_UNREAD_SIZE; held += largest.size())
        crowd.emplace_back(port).write(largest.chopped(1000));
    EXPECT_TRUE(waitUntil([&] { return std::ranges::any_of(crowd, [](auto& peer) { return !peer.isConnected(); }); }));
    EXPECT_TRUE(log.contains("REMOTE CLIENT ERROR: "));
    EXPECT_TRUE(isServed(guest));

    // The host learns in its own time that they have gone.
    crowd.clear();
    EXPECT_TRUE(waitUntil([&] { return admits(port, largest); }));
}

TEST_F(LanHost, ServesAGuestThatPollsWhileACrowdHoldsOnAndComesBackWhenLetGo)
{
    // Twenty of these unfinished requests come to 20 * 3900 KiB, about 76 MiB.
    const QByteArray parked =
        toAmf3Request({0, MSG_TYPE_STRING, QString(MAX_REQUEST_SIZE - 100, 'x')}).first(3900 << 10);
    const struct {
        const char* crowd;
        int count;
        QByteArray sent; ///< by each as soon as it connects, and nothing after
    } cases[] = {
        {"silent sockets", 300, {}},
        {"peers that park large requests", 20, parked},
    };
    for (const auto& [crowdName, count, sent] : cases) {
        SCOPED_TRACE(crowdName);
        CCrowd crowd(port, count, sent);
        // Comebacks prove that the host has begun to turn peers away, so the poller meets it under
        // pressure.
        ASSERT_TRUE(waitUntil([&] { return crowd.comebacks >= 20; }));

        // As a profile with a picture would.
        CWirePeer poller(port);
        for (int frame = 0; frame < 5; ++frame) {
            QElapsedTimer wait;
            wait.start();
            poller.write(toAmf3Request({Ask::MSG_COST_GAMES, MSG_TYPE_STRING, QString(200'000, 'p'), frame}));
            EXPECT_THAT(poller.take(), ElementsAre(hasFrame(frame)));
            EXPECT_LT(wait.elapsed(), 5000);
        }
        EXPECT_TRUE(poller.isConnected());
    }
}

TEST_F(LanHost, MakesRoomForANewcomerWithTheGuestSilentLongestOfItsAddressUnlessAllHaveAskedLately)
{
    CManualClock clock;
    CServerHalf full;
    const quint16 fullPort = full.host();
    std::deque<CWirePeer> crowd;
    while (crowd.size() < MAX_GUESTS_PER_ADDRESS) {
        crowd.emplace_back(fullPort).write(toAmf3Request(costsRequest()));
        // Gives each guest its own moment of asking, which makes the first the one silent longest.
        clock.advance(1ms);
        ASSERT_THAT(crowd.back().take(), SizeIs(1));
    }
    EXPECT_FALSE(admits(fullPort, toAmf3Request(costsRequest())));
    EXPECT_TRUE(log.contains("REMOTE CLIENT ERROR: "));

    // The whole crowd is now past its protection, and the request of the last guest renews it for
    // that one. A newcomer costs the first guest its place and leaves the second alone.
    clock.advance(GUEST_KEPT_AFTER_REQUEST);
    ASSERT_TRUE(isServed(crowd.back()));
    EXPECT_TRUE(waitUntil([&] { return admits(fullPort, toAmf3Request(costsRequest())); }));
    EXPECT_TRUE(waitUntil([&] { return !crowd.front().isConnected(); }));
    EXPECT_TRUE(crowd.at(1).isConnected());

    // A guest that says nothing for long is let go even while there is room.
    clock.advance(GUEST_SILENCE - GUEST_KEPT_AFTER_REQUEST - 1s);
    ASSERT_TRUE(isServed(crowd.back()));
    clock.advance(6s);
    EXPECT_TRUE(
        waitUntil([&] { return !crowd.at(1).isConnected() && !crowd.at(MAX_GUESTS_PER_ADDRESS - 2).isConnected(); }));
    EXPECT_TRUE(isServed(crowd.back()));
}

TEST_F(LanHost, KeepsRoomForAnAddressOfItsOwnWhateverTheOthersHold)
{
    // The clock stands still, so every guest that has asked once has asked lately.
    const CManualClock clock;
    ASSERT_TRUE(isServed(guest));
    const QByteArray asking = toAmf3Request(costsRequest());
    // More than the host takes in total, so this one address would fill it if there were no bound
    // for each address.
    CCrowd talkers(port, MAX_GUESTS + 44, asking, "127.0.0.2");
    ASSERT_TRUE(waitUntil([&] { return talkers.comebacks >= 20; }));
    CWirePeer newcomer(port, LOOPBACK);
    EXPECT_TRUE(isServed(newcomer));

    // Crowds from more addresses fill the host, and more come from addresses of their own.
    std::deque<CCrowd> crowds;
    // Addresses of the loopback range, which let one machine pose as several. The deque builds
    // each crowd in place, as a CCrowd can neither be copied nor moved.
    for (const char* from : {"127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
        CCrowd& crowd = crowds.emplace_back(port, MAX_GUESTS_PER_ADDRESS + 8, asking, from);
        ASSERT_TRUE(waitUntil([&] { return crowd.comebacks >= 20; }));
    }
    CWirePeer another(port, "127.0.0.6");
    EXPECT_TRUE(isServed(another));
    // Nor can the crowds push out a guest that has not asked yet, as it holds less than they do. The host takes it in
    // its turn after those that came before, and many come after it.
    const CWirePeer quiet(port, "127.0.0.7");
    // Counting from here makes sure that a thousand more connections have ended since the quiet
    // guest arrived.
    const int comebacks = talkers.comebacks;
    ASSERT_TRUE(waitUntil([&] { return talkers.comebacks >= comebacks + 1000; }));
    EXPECT_TRUE(quiet.isConnected());
    EXPECT_TRUE(isServed(newcomer));
    EXPECT_TRUE(guest.isConnected());
}

TEST_F(LanHost, BoundsTheLinesThatAFuzzingCrowdHasTheLogWrite)
{
    CManualClock clock;
    std::deque<CWirePeer> crowd;
    for (int peer = 0; peer < 50; ++peer) {
        QByteArray flood;
        // The ids run from -1 to -5000 without a repeat, so lines have to be counted by their kind
        // and not by their full text.
        for (int request = 0; request < 100; ++request)
            flood += toAmf3Request({-1 - 100 * peer - request, MSG_TYPE_STRING, "", request});
        crowd.emplace_back(port).write(flood);
    }
    // The bound is on the log alone: every request still gets its reply.
    for (CWirePeer& peer : crowd)
        EXPECT_THAT(peer.take(100), SizeIs(100));

    clock.advance(CRepeatLog::PERIOD);
    guest.write(toAmf3Request({-1}));
    EXPECT_THAT(guest.take(), SizeIs(1));
    const QStringList lines = log.lines().filter("UNKNOWN SERVER MESSAGE");
    // The lines written in full, one that sums up the other 5000 - LINES_PER_KIND, and the one for
    // the last request, which falls into a new period and is written in full again.
    ASSERT_THAT(lines, SizeIs(CRepeatLog::LINES_PER_KIND + 2));
    EXPECT_EQ(
        lines.at(CRepeatLog::LINES_PER_KIND),
        QString("UNKNOWN SERVER MESSAGE … %1 more such lines within 10 s").arg(5000 - CRepeatLog::LINES_PER_KIND));
    EXPECT_EQ(lines.last(), "UNKNOWN SERVER MESSAGE: -1");
}

TEST_F(LanHost, KeepsItsGuestsWhenItMovesOrStopsListening)
{
    ASSERT_TRUE(isServed(guest));
    const quint16 newPort = freePort();
    host.setServer(NETWORK_SERVER, " " + LOOPBACK + " ", newPort);
    // The old port takes no new guests, while the guest that came through it keeps its connection,
    // even when the host turns to another kind of server.
    EXPECT_FALSE(CWirePeer(port).isConnected());
    CWirePeer second(newPort);
    EXPECT_TRUE(isServed(second));

    host.setServer(NETWORK_WEB, "http://127.0.0.1/");
    EXPECT_FALSE(CWirePeer(newPort).isConnected());
    EXPECT_TRUE(isServed(guest));
    EXPECT_TRUE(isServed(second));
    EXPECT_THAT(host.received, IsEmpty());
}

TEST_F(LanHost, ReportsAnAddressThatItCannotListenOnAndStillServesItsClient)
{
    CServerHalf second;
    const quint16 earlierPort = second.host();
    // In turn: a port that the first host occupies, an address that is not this machine's, two
    // texts that are no addresses, and values that are no ports.
    const std::pair<QString, CJsonValue> addresses[] = {
        {LOOPBACK, port},  {"192.0.2.1", 0}, {"nonsense", 0}, {"", 0},
        {LOOPBACK, 65536}, {LOOPBACK, -1},   {LOOPBACK, "x"},
    };
    for (const auto& [address, badPort] : addresses) {
        second.setServer(NETWORK_SERVER, address, badPort);
        const CMessage notice = second.take().at(0);
        // The wording is left open, but the notice must have this kind and type, and the log must
        // repeat its text.
        EXPECT_EQ(notice, (CMessage{Reply::MSG_SERVER_ERROR, MSG_TYPE_STRING, notice.text()}));
        EXPECT_EQ(log.lines().last(), "LAN SERVER ERROR: " + notice.text());
    }
    // A choice that fails still ends the listening on the earlier port.
    EXPECT_FALSE(CWirePeer(earlierPort).isConnected());
    second.post(costsRequest());
    EXPECT_THAT(second.received, ElementsAre(hasID(Reply::MSG_COST_GAMES)));
}

TEST_F(LanHost, StaysTheServerWhenTheChoiceOfAnotherIsUnreadable)
{
    // Two unknown kinds, a choice without a kind, and one whose text would do but which is marked
    // as a plain string. None of them may change the server or even cause a notice, so the reply
    // to the last request is all that its client receives.
    host.setServer(7, LOOPBACK);
    host.setServer(-1, LOOPBACK);
    host.post(jsonRequest(Ask::MSG_SET_SERVER, {}));
    host.post({Ask::MSG_SET_SERVER, MSG_TYPE_STRING, R"({"type":2})"});
    host.post(costsRequest());
    EXPECT_THAT(host.received, ElementsAre(hasID(Reply::MSG_COST_GAMES)));
    CWirePeer newcomer(port);
    EXPECT_TRUE(isServed(newcomer));
}

} // namespace
} // namespace vesk
