// How quickly a LAN host answers guests that each poll their game once a second, and what memory it needs for that;
// and how long a guest who polls waits while a crowd holds on to the host. The host is a second process of this
// program, so that its memory can be measured alone, and the crowd a third. The guests that poll together reach the
// host through a fourth, which gives each connection an address of its own, as players come from machines of their own.
//
//     lan_bench                 all of it, against a host of its own
//     lan_bench --against PORT  the crowds and the polling guest, against a host on this machine
//     lan_bench --flood PORT    a peer that has a host write its log as fast as it can, for a few seconds

#include "ENGINE/SERVER/CGameServerEngine.h"
#include "ENGINE/SERVER/TRANSPORT/Amf3.h"
#include "ENGINE/SERVER/TRANSPORT/Limits.h"
#include "PLATFORM/CTimer.h"
#include "Resident.h"
#include "support/server/CTestPlayer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace vesk {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int SEATS = 4;
constexpr auto POLL_PERIOD = CClock::Duration(1s);
constexpr auto WARM_UP = 2s;
constexpr auto RUN = 15s;
constexpr Milliseconds MAX_P99 = 50ms;
constexpr int MAX_GROWTH_KIB = 512;

constexpr int SILENT_CROWD = 300;
constexpr int PARKING_CROWD = 40;
constexpr qsizetype PARKED_SIZE = qsizetype{3900} << 10;
/// Sockets from one address other than the polling guest's that ask as a guest would, a little more often than the host
/// keeps the place of one that has asked lately.
constexpr int TALKING_CROWD = 300;
constexpr const char* TALKERS_ADDRESS = "127.0.0.2";
constexpr auto TALK_PERIOD = 9s;
constexpr int PICTURE_SIZE = 200'000;
constexpr auto CROWD_GATHERS = 3s;
constexpr Milliseconds MAX_WAIT_UNDER_ATTACK = 2s;

/// Where the relay gives the first connection an address; each next one takes the next address.
constexpr const char* FIRST_RELAYED_ADDRESS = "127.0.1.1";

void runFor(CClock::Duration time)
{
    QEventLoop loop;
    CTimer::singleShot(time, &loop, [&] { loop.quit(); });
    loop.exec();
}

void setServer(CGameEngine& router, int kind, int port)
{
    const CJsonObject settings{{"type", kind}, {"host", "127.0.0.1"}, {"port", port}};
    router.parseMessage({CServerMessage::MSG_SET_SERVER, CTypeMessage::MSG_TYPE_JSON, settings.toText()});
}

int runHost(const QString& folder, int port)
{
    CGameServerEngine router([](int, int, const auto&) {});
    router.parseMessage({CServerMessage::MSG_PING, CTypeMessage::MSG_TYPE_STRING, folder});
    setServer(router, CGameNetworkDef::NETWORK_SERVER, port);
    std::puts("listening");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

/// Passes each connection on to the host from an address of its own.
int runRelay(int hostPort, int port)
{
    QTcpServer relay;
    relay.listen(QHostAddress::LocalHost, port);
    quint32 next = QHostAddress(FIRST_RELAYED_ADDRESS).toIPv4Address();
    QObject::connect(&relay, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* guest = relay.nextPendingConnection()) {
            auto* host = new QTcpSocket(guest);
            host->bind(QHostAddress(next++));
            host->connectToHost("127.0.0.1", hostPort);
            for (const auto& [from, to] : {std::pair(guest, host), std::pair(host, guest)}) {
                QObject::connect(from, &QTcpSocket::readyRead, to, [from, to] { to->write(from->readAll()); });
                QObject::connect(from, &QTcpSocket::disconnected, to, [to] { to->disconnectFromHost(); });
            }
            QObject::connect(guest, &QTcpSocket::disconnected, guest, &QObject::deleteLater);
        }
    });
    std::puts("listening");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

/// Another process of this program, on a free port of the loopback.
class CProcess {
public:
    explicit CProcess(const QStringList& arguments)
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        _port = probe.serverPort();
        probe.close();
        _process.start(QCoreApplication::applicationFilePath(), arguments + QStringList{QString::number(_port)});
        _process.waitForReadyRead();
    }

    ~CProcess()
    {
        _process.terminate();
        _process.waitForFinished();
    }

    Q_DISABLE_COPY_MOVE(CProcess)

    int port() const { return _port; }

    int residentKiB() const { return vesk::residentKiB(_process.processId()); }

private:
    int _port = 0;
    QProcess _process;
};

class CHost {
public:
    int port() const { return _process.port(); }
    int residentKiB() const { return _process.residentKiB(); }

private:
    QTemporaryDir _folder;
    CProcess _process{{"--host", _folder.path()}};
};

/// A whole server half in LAN client mode, and its player.
class CGuest : public QObject {
public:
    CGuest(int port, const QString& login)
    {
        setServer(_router, CGameNetworkDef::NETWORK_CLIENT, port);
        _line.connect(_router);
        _player = std::make_unique<CTestPlayer>(_line, login);
    }

    const CTestPlayer& player() const { return *_player; }
    void setGameID(int gameID) { _gameID = gameID; }
    int gameID() const { return _gameID; }
    /// Characters that each poll carries besides.
    void setPadding(int padding) { _padding = padding; }

    /// A poll that fails counts as endless.
    void startPolling(std::vector<Milliseconds>& waits)
    {
        _waits = &waits;
        connect(&_timer, &CTimer::tick, this, &CGuest::poll);
        _timer.start();
    }

private:
    void poll()
    {
        if (_askedAt) {
            _waits->push_back(Milliseconds::max());
            return;
        }
        _askedAt = CClock::instance().elapsed();
        CJsonObject request{{"hid", _player->hid()}, {"userID", _player->id()}, {"gameID", _gameID}};
        if (_padding)
            request.set("picture", QString(_padding, 'p'));
        _line.post({CServerMessage::MSG_GAME_SNAPSHOT, CTypeMessage::MSG_TYPE_JSON, request.toText()});
    }

    void receive(int msgID, int msgType, const std::optional<QString>& msg)
    {
        _line.receiver()(msgID, msgType, msg);
        if (const auto askedAt = std::exchange(_askedAt, std::nullopt)) {
            const Milliseconds wait = CClock::instance().elapsed() - *askedAt;
            _waits->push_back(_line.nextReply().ok() ? wait : Milliseconds::max());
        }
    }

    CServerLine _line;
    CGameServerEngine _router{std::bind_front(&CGuest::receive, this)};
    std::unique_ptr<CTestPlayer> _player;
    int _gameID = 0;
    int _padding = 0;
    CTimer _timer{POLL_PERIOD};
    std::optional<CClock::Duration> _askedAt;
    std::vector<Milliseconds>* _waits = nullptr;
};

/// Peers that hold on to the host: each connects, sends `sent` and then nothing, or asks for the costs every few
/// seconds, and connects again when let go.
int runCrowd(const QString& kind, int port)
{
    const bool parks = kind == u"park";
    const bool talks = kind == u"talk";
    QByteArray sent;
    if (parks)
        sent =
            toAmf3Request({0, CTypeMessage::MSG_TYPE_STRING, QString(MAX_REQUEST_SIZE - 100, 'x')}).first(PARKED_SIZE);
    else if (talks)
        sent = toAmf3Request({CServerMessage::MSG_COST_GAMES, CTypeMessage::MSG_TYPE_STRING, ""});
    const int count = parks ? PARKING_CROWD : talks ? TALKING_CROWD : SILENT_CROWD;
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int peer = 0; peer < count; ++peer) {
        QTcpSocket& socket = *sockets.emplace_back(std::make_unique<QTcpSocket>());
        auto* asking = new QTimer(&socket);
        asking->setInterval(TALK_PERIOD);
        const auto connectToHost = [&socket, port, talks] {
            if (talks)
                socket.bind(QHostAddress(TALKERS_ADDRESS));
            socket.connectToHost("127.0.0.1", port);
        };
        QObject::connect(&socket, &QTcpSocket::connected, [&socket, &sent, asking, talks] {
            socket.write(sent);
            if (talks)
                asking->start();
        });
        QObject::connect(asking, &QTimer::timeout, [&socket, &sent] { socket.write(sent); });
        QObject::connect(&socket, &QTcpSocket::readyRead, [&socket] { socket.readAll(); });
        QObject::connect(&socket, &QTcpSocket::stateChanged, [&socket, asking, connectToHost](auto state) {
            if (state != QAbstractSocket::UnconnectedState)
                return;
            asking->stop();
            QTimer::singleShot(0, &socket, connectToHost);
        });
        connectToHost();
    }
    return QCoreApplication::exec();
}

/// False if a poll waited longer than a player would.
bool measureAttack(int port, const QString& kind, CClock::Duration run)
{
    QProcess crowd;
    crowd.start(QCoreApplication::applicationFilePath(), {"--crowd", kind, QString::number(port)});
    crowd.waitForStarted();
    runFor(CROWD_GATHERS);

    std::vector<Milliseconds> waits;
    {
        // Its polls carry a picture's worth more, as a profile's would.
        CGuest poller(port, QString("poller-%1-%2").arg(kind).arg(QDateTime::currentMSecsSinceEpoch()));
        if (poller.player().id())
            poller.setGameID(poller.player().startGame(CGameModel::GAME_THROWUP, 1));
        poller.setPadding(PICTURE_SIZE);
        poller.startPolling(waits);
        runFor(run);
    }
    crowd.kill();
    crowd.waitForFinished();

    std::ranges::sort(waits);
    const auto failed = std::ranges::count(waits, Milliseconds::max());
    const auto answered = std::ssize(waits) - failed;
    const auto worst = answered ? waits.at(answered - 1).count() : 0.0;
    std::printf("%-8s %6zu %8td %8td %9.2f %9.2f\n", qPrintable(kind), waits.size(), answered, failed,
                answered ? waits.at((answered - 1) / 2).count() : 0.0, worst);
    return !waits.empty() && failed == 0 && waits.back() <= MAX_WAIT_UNDER_ATTACK;
}

bool measureAttacks(int port)
{
    std::printf("%-8s %6s %8s %8s %9s %9s\n", "crowd", "polls", "answered", "failed", "p50 ms", "worst ms");
    bool met = measureAttack(port, "silent", 20s);
    met &= measureAttack(port, "park", 20s);
    met &= measureAttack(port, "talk", 30s);
    std::printf(
        "%d silent sockets, %d peers that park %lld KiB, or %d sockets from %s that ask every %lld s, all coming "
        "back when let go: every poll answered within %.0f ms: %s\n",
        SILENT_CROWD, PARKING_CROWD, static_cast<long long>(PARKED_SIZE >> 10), TALKING_CROWD, TALKERS_ADDRESS,
        static_cast<long long>(TALK_PERIOD.count()), MAX_WAIT_UNDER_ATTACK.count(), met ? "yes" : "NO");
    return met;
}

/// Unknown requests from many connections, broken bytes from others, and a player who keeps making a move that the
/// rules refuse: each is a line in the host's log.
int flood(int port)
{
    CServerLine line;
    CGameServerEngine router(line.receiver());
    setServer(router, CGameNetworkDef::NETWORK_CLIENT, port);
    line.connect(router);
    const CTestPlayer player(line, "flooder");
    const int gameID = player.startGame(CGameModel::GAME_THROWUP, 1);
    runFor(2s);
    while (player.snapshot(gameID).gameStatus() < CGameModel::STATUS_PLAYING && player.step(gameID)) {
    }

    constexpr int CONNECTIONS = 500;
    constexpr int UNKNOWN_EACH = 10;
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    for (int peer = 0; peer < CONNECTIONS; ++peer) {
        QTcpSocket& socket = *peers.emplace_back(std::make_unique<QTcpSocket>());
        QObject::connect(&socket, &QTcpSocket::readyRead, [&socket] { socket.readAll(); });
        socket.connectToHost("127.0.0.1", port);
        socket.waitForConnected();
        QByteArray requests;
        for (int request = 0; request < UNKNOWN_EACH; ++request)
            requests += toAmf3Request({-1 - UNKNOWN_EACH * peer - request, CTypeMessage::MSG_TYPE_STRING, "", 1});
        socket.write(peer % 5 ? requests : QByteArray("GET / HTTP/1.1\r\n\r\n"));
        QCoreApplication::processEvents();
        // Few at once, as a host lets no more than 64 in from one address.
        if (std::ssize(peers) >= MAX_GUESTS_PER_ADDRESS - 8)
            peers.erase(peers.begin());
    }
    runFor(1s);
    peers.clear();

    player.ask(CServerMessage::MSG_TRIGGER_RESET, {{"gameID", gameID}});
    int refused = 0;
    const auto end = CClock::instance().elapsed() + CClock::Duration(5s);
    while (CClock::instance().elapsed() < end) {
        const bool defends = player.snapshot(gameID).players().front().action() == CGamePlayer::ACTION_DEFEND;
        for (int move = 0; move < 100; ++move, ++refused)
            player.ask(defends ? CServerMessage::MSG_ATTACK : CServerMessage::MSG_STRIKEOFF, {{"gameID", gameID}});
    }
    std::printf("%d connections sent %d different unknown requests (every fifth sent broken bytes instead); %d moves "
                "refused in 5 s\n",
                CONNECTIONS, CONNECTIONS * 4 / 5 * UNKNOWN_EACH, refused);
    return EXIT_SUCCESS;
}

/// Seats the guests at full tables, as far as they go, and deals.
void seat(std::deque<CGuest>& guests)
{
    for (std::size_t first = 0; first < guests.size(); first += SEATS) {
        const std::size_t end = std::min(first + SEATS, guests.size());
        std::vector<const CTestPlayer*> others;
        for (std::size_t i = first + 1; i < end; ++i)
            others.push_back(&guests[i].player());
        const int gameID = guests[first].player().startGame(CGameModel::GAME_THROWUP, 0, others);
        for (std::size_t i = first; i < end; ++i)
            guests[i].setGameID(gameID);
    }
    runFor(2s); // a game rests before its deal
    for (bool dealing = true; std::exchange(dealing, false);) {
        for (const CGuest& guest : guests) {
            const CGameModel game = guest.player().snapshot(guest.gameID());
            dealing |= game.gameStatus() < CGameModel::STATUS_PLAYING && guest.player().step(game);
        }
    }
}

/// One crowd comes, polls and leaves. False if the host was too slow or grew meanwhile.
bool measureVisit(const CHost& host, const CProcess& relay, int count, const QString& crowd)
{
    std::vector<Milliseconds> waits;
    std::deque<CGuest> guests;
    for (int i = 0; i < count; ++i)
        guests.emplace_back(relay.port(), crowd + QString::number(i));
    seat(guests);
    for (int i = 0; CGuest & guest : guests)
        CTimer::singleShot(POLL_PERIOD * i++ / count, &guest, [&] { guest.startPolling(waits); });

    runFor(WARM_UP);
    waits.clear();
    const int atStart = host.residentKiB();
    runFor(RUN);
    const int atEnd = host.residentKiB();
    guests.clear();
    runFor(1s);
    const int afterwards = host.residentKiB();

    std::ranges::sort(waits);
    const auto percentile = [&](std::size_t rank) { return waits.at((waits.size() - 1) * rank / 100); };
    std::printf("%6d %6zu %9.2f %9.2f %9.2f %10d %10d %10d\n", count, waits.size(), percentile(50).count(),
                percentile(99).count(), percentile(100).count(), atStart, atEnd, afterwards);
    return percentile(99) <= MAX_P99 && std::max(atEnd, afterwards) - atStart <= MAX_GROWTH_KIB;
}

bool measure()
{
    std::printf("%6s %6s %9s %9s %9s %10s %10s %10s\n", "guests", "polls", "p50 ms", "p99 ms", "max ms", "start KiB",
                "end KiB", "left KiB");
    const CHost host;
    const CProcess relay({"--relay", QString::number(host.port())});
    bool met = measureVisit(host, relay, 10, "few");
    met &= measureVisit(host, relay, 200, "many");
    // A second crowd shows whether the first one's memory came free.
    met &= measureVisit(host, relay, 200, "more");
    std::printf("p99 within %.0f ms, and the host grew by at most %d KiB in each run: %s\n\n", MAX_P99.count(),
                MAX_GROWTH_KIB, met ? "yes" : "NO");
    met &= measureAttacks(host.port());
    return met;
}

} // namespace
} // namespace vesk

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == u"--host")
        return vesk::runHost(arguments.value(2), arguments.value(3).toInt());
    if (arguments.value(1) == u"--relay")
        return vesk::runRelay(arguments.value(2).toInt(), arguments.value(3).toInt());
    if (arguments.value(1) == u"--crowd")
        return vesk::runCrowd(arguments.value(2), arguments.value(3).toInt());
    if (arguments.value(1) == u"--against")
        return vesk::measureAttacks(arguments.value(2).toInt()) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (arguments.value(1) == u"--flood")
        return vesk::flood(arguments.value(2).toInt());
    return vesk::measure() ? EXIT_SUCCESS : EXIT_FAILURE;
}
