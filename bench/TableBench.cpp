// What the game table costs to draw: four seats in a window of 1200 x 900, against a bare view of as many cards.

#include "ENGINE/CLIENT/CGameAvatarImageFactory.h"
#include "ENGINE/VIEW/TABLE/CGameScreenGame.h"
#include "ENGINE/VIEW/TABLE/TablePictures.h"
#include "LIB/LANG.h"
#include "LIB/PictureJson.h"
#include "PLATFORM/CResources.h"
#include "support/CManualClock.h"
#include "support/TestProcess.h"
#include "support/scene/CSceneDriver.h"
#include "support/scene/Nodes.h"
#include "support/table/Snapshots.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace vesk {

namespace {

using enum CGamePlayer::Action;

constexpr QSize WINDOW(2 * WIDTH, 2 * HEIGHT);
constexpr int USER = 1;

/// Each portrait travels inside the snapshot, and makes up most of it.
CGameModel withPortraits(const CGameSketch& sketch)
{
    CGameModel game = sketch.model();
    for (CGamePlayer& player : game.players()) {
        const QString src = QString("NPC_%1").arg(player.id());
        player.setImageSrc(src + "||" + toPictureJson(CResources::image("RImage" + src)));
    }
    return game;
}

/// 36 cards are on show. The user's hand is not in suit order, so the screen lays it out anew at every poll.
const CGameSketch MIDGAME{.seats = {{"AH 6S+ KS JC QD+ 7D+", ACTION_ATTACK},
                                    {"7S 8S 9S 10S JS", ACTION_DEFEND},
                                    {"6C 7C 8C 9C 10C QS KC"},
                                    {"QC AC 8D 9D 10D AS"}},
                          .table = "6D/JD 6H/7H KD/AD 8H/10H JH/QH",
                          .stock = 2};

/// Has what was changed painted, as the event loop would before the next frame.
void paintChanges()
{
    // The scene gathers its changes in one turn of the loop, and the window paints in the next.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

class CTable : public QObject {
public:
    CTable()
    {
        screen->setMute(true);
        screen->show();
        screen->setGame(game, USER);
        stage.resize(WINDOW);
        stage.show();
        stage.viewport()->installEventFilter(this);
        paintChanges();
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }

    void nextFrame()
    {
        clock.advanceFrames(1);
        paintChanges();
    }

    /// Shows that a figure is that of frames which were painted.
    void countPaints(benchmark::State& state) const
    {
        state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
    }

    CManualClock clock;
    QTemporaryDir folder;
    CGameAvatarImageFactory avatars{folder.path()};
    CGameModel game = withPortraits(MIDGAME);
    CStage stage;
    CGameScreenGame* screen = stage.root().add<CGameScreenGame>(avatars);
    int paints = 0;
};

void bareViewFullRepaint(benchmark::State& state)
{
    QGraphicsScene scene(AREA);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    const auto addPicture = [&](const QString& name) {
        QGraphicsPixmapItem* item = scene.addPixmap(QPixmap::fromImage(CResources::image(name)));
        item->setTransformationMode(Qt::SmoothTransformation);
        return item;
    };
    addPicture("RImageBackgroundC");
    const CTable table;
    for (const CCardNode* card : findShown<CCardNode>(*table.screen))
        addPicture(card->picture().name())->setTransform(card->sceneTransform());

    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    view.scale(2, 2);
    view.resize(WINDOW);
    view.show();
    paintChanges();
    for ([[maybe_unused]] auto _ : state) {
        scene.update();
        paintChanges();
    }
    state.counters["cards"] = static_cast<double>(scene.items().size() - 1);
}

void fullRepaint(benchmark::State& state)
{
    CTable table;
    table.paints = 0;
    for ([[maybe_unused]] auto _ : state) {
        table.stage.scene()->update();
        table.nextFrame();
    }
    table.countPaints(state);
}

void frameWithDraggedCard(benchmark::State& state)
{
    CTable table;
    CSceneDriver user(table.stage);
    user.press(gripOf(*find<CGamePlayerView>(*table.screen), "6S"));
    table.paints = 0;
    int step = 0;
    for ([[maybe_unused]] auto _ : state) {
        step = (step + 1) % 50;
        user.move({150.0 + 4 * step, 320.0 - 3 * step});
        table.nextFrame();
    }
    table.countPaints(state);
}

/// The longest flight, to the seat opposite. Its start and its landing take in a snapshot, and are not counted here.
void frameWithFlyingCard(benchmark::State& state)
{
    constexpr int FRAMES_IN_THE_AIR = 26;
    CGameSketch dealing = MIDGAME;
    dealing.status = CGameModel::STATUS_DEALINGCARDS;
    dealing.seats[2].action = ACTION_COLLECT;
    const CGameModel before = withPortraits(dealing);
    dealing.seats[2].hand += " KH";
    const CGameModel after = withPortraits(dealing);

    CTable table;
    int painted = 0;
    while (state.KeepRunningBatch(FRAMES_IN_THE_AIR)) {
        state.PauseTiming();
        table.nextFrame();
        table.screen->setGame(before, USER);
        table.screen->setGame(after, USER);
        paintChanges();
        table.paints = painted;
        state.ResumeTiming();
        for (int frame = 0; frame < FRAMES_IN_THE_AIR; ++frame)
            table.nextFrame();
        painted = table.paints;
    }
    table.countPaints(state);
}

/// From the reply's text to the window, with every hand, the table and the status line changed.
void snapshotWithRepaint(benchmark::State& state)
{
    CGameSketch other = MIDGAME;
    other.action = CGameModel::ACTION_DEFEND;
    for (CSeatSketch& seat : other.seats)
        seat.hand += " KH";
    std::swap(other.seats[1].action, other.seats[3].action);
    other.seats[3].type = CGamePlayer::PLAYER_REMOTE;
    QString text = withPortraits(other).serializeToJSON();
    QString nextText = withPortraits(MIDGAME).serializeToJSON();

    CTable table;
    table.paints = 0;
    for ([[maybe_unused]] auto _ : state) {
        table.game.restoreFromJSON(text, USER);
        table.screen->setGame(table.game, USER);
        paintChanges();
        std::swap(text, nextText);
    }
    table.countPaints(state);
}

/// A poll that brings nothing new, and the frames up to the next one.
void secondAtRest(benchmark::State& state)
{
    CTable table;
    table.paints = 0;
    for ([[maybe_unused]] auto _ : state) {
        table.screen->setGame(table.game, USER);
        for (int frame = 0; frame < CClock::FRAME_RATE; ++frame)
            table.nextFrame();
    }
    table.countPaints(state);
}

BENCHMARK(bareViewFullRepaint);
BENCHMARK(fullRepaint);
BENCHMARK(frameWithDraggedCard);
BENCHMARK(frameWithFlyingCard);
BENCHMARK(snapshotWithRepaint);
BENCHMARK(secondAtRest);

} // namespace

} // namespace vesk

int main(int argc, char** argv)
{
    vesk::isolateProcess();
    const QApplication application(argc, argv);
    vesk::LANG::load("en");
    vesk::registerTablePictures();
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
