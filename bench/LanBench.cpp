// How quickly a LAN host answers guests that each poll their game once a second, and what memory it needs for that.
// The host is a second process of this program, so that its memory can be measured alone.

#include "ENGINE/SERVER/CGameServerEngine.h"
#include "PLATFORM/CTimer.h"
#include "Resident.h"
#include "support/server/CTestPlayer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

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

class CHost {
public:
    CHost()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        _port = probe.serverPort();
        probe.close();
        _process.start(QCoreApplication::applicationFilePath(), {"--host", _folder.path(), QString::number(_port)});
        _process.waitForReadyRead();
    }

    ~CHost()
    {
        _process.terminate();
        _process.waitForFinished();
    }

    int port() const { return _port; }

    int residentKiB() const { return vesk::residentKiB(_process.processId()); }

private:
    QTemporaryDir _folder;
    int _port = 0;
    QProcess _process;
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
        const CJsonObject request{{"hid", _player->hid()}, {"userID", _player->id()}, {"gameID", _gameID}};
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
    CTimer _timer{POLL_PERIOD};
    std::optional<CClock::Duration> _askedAt;
    std::vector<Milliseconds>* _waits = nullptr;
};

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
bool measureVisit(const CHost& host, int count, const QString& crowd)
{
    std::vector<Milliseconds> waits;
    std::deque<CGuest> guests;
    for (int i = 0; i < count; ++i)
        guests.emplace_back(host.port(), crowd + QString::number(i));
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
    bool met = measureVisit(host, 10, "few");
    met &= measureVisit(host, 200, "many");
    // A second crowd shows whether the first one's memory came free.
    met &= measureVisit(host, 200, "more");
    std::printf("p99 within %.0f ms, and the host grew by at most %d KiB in each run: %s\n", MAX_P99.count(),
                MAX_GROWTH_KIB, met ? "yes" : "NO");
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
    return vesk::measure() ? EXIT_SUCCESS : EXIT_FAILURE;
}
