// Whether memory grows with use: one whole application, painting into a window of 1200 x 900, plays twenty games of
// four seats on the stepped clock.

#include "Resident.h"
#include "support/TestProcess.h"
#include "support/app/CSimulatedPlayer.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace vesk {

namespace {

constexpr std::array REPORTED_GAMES{1, 5, 10, 20};

void playGame(CTestWorld& world, CTestApp& app, int gameType)
{
    // What the stand-ins record would count as growth.
    const CRecordedAudio audio;
    app.server().requests.clear();

    app.startGame(gameType, CGameModel::MAX_PLAYERS - 1);
    playToTheRating(world, {&app});
    app.press("RImageButtonMainMenu");
}

void twentyGames(benchmark::State& state)
{
    CTestWorld world;
    CTestApp app(world);
    app.start();
    app.stage().resize(2 * WIDTH, 2 * HEIGHT);
    app.stage().show();
    app.registerUser();

    for (int played = 0; [[maybe_unused]] auto _ : state) {
        playGame(world, app, played++ % CGameModel::GAME_TYPE_COUNT);
        if (std::ranges::count(REPORTED_GAMES, played) > 0) {
            const QString name = QString("MiB_after_%1").arg(played, 2, 10, QChar('0'));
            state.counters[name.toStdString()] = residentKiB(QCoreApplication::applicationPid()) / 1024.0;
        }
    }
}

BENCHMARK(twentyGames)->Iterations(REPORTED_GAMES.back())->Unit(benchmark::kSecond);

} // namespace

} // namespace vesk

int main(int argc, char** argv)
{
    vesk::isolateProcess();
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
