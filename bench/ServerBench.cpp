// What the local server takes for a move and for a snapshot poll, with four seats that all have portraits. Each is set
// against a bare SQLite transaction that rewrites a row of the stored game's size; the aim is at most four times that.

#include "ENGINE/MODEL/Lists.h"
#include "support/CManualClock.h"
#include "support/server/CTestDatabase.h"
#include "support/server/CTestPlayer.h"
#include "support/server/CTestServer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace vesk {

namespace {

using Seconds = std::chrono::duration<double>;

constexpr int ITERATIONS = 1000;

template <typename Work>
Seconds timeOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

/// A database with the server's settings and nothing but one row.
class CBareRow {
public:
    CBareRow(const QString& path, std::size_t size)
        : _db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        , _text(size, 'a')
    {
        _db.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE t (v); INSERT INTO t VALUES ('')");
        _update.emplace(_db, "UPDATE t SET v = ?");
    }

    Seconds rewrite()
    {
        // SQLite skips the pages that stay as they were.
        _text.assign(_text.size(), _text.front() == 'a' ? 'b' : 'a');
        return timeOf([this] {
            SQLite::Transaction transaction(_db);
            _update->bindNoCopy(1, _text);
            _update->exec();
            _update->reset();
            transaction.commit();
        });
    }

private:
    SQLite::Database _db;
    std::optional<SQLite::Statement> _update;
    std::string _text;
};

void measure(benchmark::State& state, int msgID)
{
    CManualClock clock;
    const QTemporaryDir folder;
    CServerLine line;
    CTestServer server(line.receiver());
    line.connect(server);
    const QString portrait = line.ping(folder.path()).list(LIST_SEPARATOR).last();
    const CTestPlayer user(line, "user");
    user.ask(CServerMessage::MSG_SAVE_PROFILE, {{"userName", "User"}, {"image", portrait}});
    const int gameID = user.startGame(CGameModel::GAME_SHIFTUP, 3);

    const CPosition position{
        .gameType = CGameModel::GAME_SHIFTUP,
        .hands = {"6S 7S 8S 9S 10S JS", "6C 7C 8C 9C 10C JC", "6D 7D 8D 9D 10D JD", "7H 8H 9H 10H JH QH"},
        .pack = 12,
    };
    const CTestDatabase data(folder.path());
    data.replaceGame(gameID, position);
    const auto rowSize = data.storedGame(gameID).serialize().size();
    CBareRow bare(folder.filePath("bare.db"), rowSize);

    const CJsonObject payload{
        {"hid", user.hid()}, {"userID", user.id()}, {"gameID", gameID}, {"card", cardNamed("6S").hash()}};
    const CMessage request{msgID, CTypeMessage::MSG_TYPE_JSON, payload.toText()};
    Seconds served{};
    Seconds baseline{};
    for ([[maybe_unused]] auto iteration : state) {
        // In a new second a poll has a time of last visit to write, as it has in a real game.
        clock.advance(std::chrono::seconds(1));
        data.replaceGame(gameID, position);
        const Seconds time = timeOf([&] { line.post(request); });
        if (!line.nextReply().ok()) {
            state.SkipWithError("the request was refused");
            return;
        }
        state.SetIterationTime(time.count());
        served += time;
        baseline += bare.rewrite();
    }
    state.counters["row_bytes"] = static_cast<double>(rowSize);
    state.counters["bare_ms"] = 1000 * baseline.count() / ITERATIONS;
    state.counters["times_bare"] = served / baseline;
}

void configure(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Iterations(ITERATIONS)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(measure, move, CServerMessage::MSG_ATTACK)->Apply(configure);
BENCHMARK_CAPTURE(measure, snapshot, CServerMessage::MSG_GAME_SNAPSHOT)->Apply(configure);

} // namespace

} // namespace vesk

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
