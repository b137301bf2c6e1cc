#include "JOURNEYS/CRandomUser.h"
#include "JOURNEYS/Journeys.h"
#include "support/CFakeCamera.h"
#include "support/CFakeFileDialog.h"
#include "support/CFakeNetworkInterfaces.h"
#include "support/CLogCapture.h"
#include "support/web/CWebApiServer.h"

#include <QSet>

namespace vesk {
namespace {

using enum CGameNetworkDef::Kind;

constexpr int SCREEN_COUNT = 17;
constexpr int TURNS_PER_WALK = 100;
constexpr int FEWEST_WALKS = 8;
constexpr int MOST_WALKS = 60;

/// In frames: within one, within a fade, and across fades and polls.
constexpr std::array PAUSES{0, 0, 1, 10, 30, 55, 55, 70};

/// Two applications, each with a user who does anything at all. Whatever address one of them types, it leads to the
/// other application or to a web API on loopback.
class RandomInput : public testing::TestWithParam<int> {
protected:
    struct Seat {
        CTestApp app;
        CRandomUser user{app};
    };

    void start(CTestApp& app)
    {
        const CTestApp& other = &app == &seats[0].app ? seats[1].app : seats[0].app;
        app.stop();
        app.resetNetwork();
        app.start();
        app.server().servers = {
            {NETWORK_SERVER, {{"type", NETWORK_SERVER}, {"host", CTestApp::LOOPBACK}, {"port", app.port()}}},
            {NETWORK_CLIENT, {{"type", NETWORK_CLIENT}, {"host", CTestApp::LOOPBACK}, {"port", other.port()}}},
            {NETWORK_WEB, {{"type", NETWORK_WEB}, {"host", api.baseUrl()}}},
        };
    }

    /// Every screen that comes in counts, also one that has gone again before the users look.
    void walk()
    {
        world.afterFrame = [this] {
            for (const Seat& seat : seats) {
                if (seat.app.started() && seat.app.client().flow.current())
                    visited.insert(seat.app.screenName());
            }
        };
        for (int turn = 0; turn < TURNS_PER_WALK; ++turn) {
            for (auto& [app, user] : seats) {
                user.act();
                visited.insert(app.screenName());
                if (app.hasQuit())
                    start(app);
            }
            world.run(PAUSES.at(world.random.between(0, PAUSES.size() - 1)) * CClock::FRAME);
        }
        world.afterFrame = nullptr;
    }

    /// Answers the dialogs that lie over every screen, and closes the chat.
    static void clearOverlays(CTestApp& app)
    {
        app.user().release({0, HEIGHT});
        if (!app.error().isEmpty())
            app.user().click(find<CSimpleButton>(*app.overlays().messageErrorBox));
        if (app.overlays().dialogExit->visible())
            app.user().click(find<CSimpleButton>(*app.overlays().dialogExit, "RImageButtonCancel"));
        if (app.overlays().chat->visible())
            app.click("RImageButtonClose");
    }

    static bool isAtRest(CTestApp& app)
    {
        clearOverlays(app);
        return !app.client().flow.changing() && app.screen().enabled() && app.screen().opacity() == 1 &&
               !app.overlays().preloader->visible();
    }

    /// Wherever the walk has ended, the user can go on from there.
    void expectNoDeadEnd(CTestApp& app)
    {
        const auto atTable = [&] { return &app.screen() == app.screens().game; };
        // Long enough for an exit, or a shuffle that was left, to come to its end.
        world.run(5s);
        if (app.hasQuit())
            start(app);
        const CGameModel& game = app.client().game;
        ASSERT_TRUE(world.runUntil([&] { return isAtRest(app) || atTable(); })) << app.screenName();

        // Another person need not ever move, and their application need not stay the host.
        const bool alone =
            std::ranges::count(game.players(), CGamePlayer::PLAYER_NPC, &CGamePlayer::type) == game.countPlayers() - 1;
        if (!atTable() || !alone || app.client().settings.network().networkID == NETWORK_CLIENT)
            return;
        const CClock::Duration end = world.clock.elapsed() + 45s;
        playUntil(world, {&app},
                  [&] { return world.clock.elapsed() > end || CSimulatedPlayer(app).finished() || !atTable(); });
    }

    void expectHomeWorks(CTestApp& app)
    {
        const CClientScreens& screens = app.screens();
        // The message that the host has gone can come while the menu slides in; its OK buys time.
        do {
            clearOverlays(app);
            app.openTopMenu();
        } while (!app.error().isEmpty());
        app.choose(CGameDef::ID_MENUITEM_HOME);
        ASSERT_TRUE(world.runUntil([&] { return isAtRest(app); })) << app.screenName();
        ASSERT_EQ(app.screenName(), screens.welcome->objectName());
        EXPECT_EQ(findShown<CGameScreenObject>(app.stage().root()).size(), 1);

        app.click("RImageButtonMainMenu");
        EXPECT_TRUE(world.runUntil([&] {
            return &app.screen() == screens.mainMenu || &app.screen() == screens.signUp || !app.error().isEmpty();
        })) << app.screenName();
    }

    CTestWorld world{static_cast<CRandom::result_type>(GetParam())};
    CFakeCamera camera;
    CFakeFileDialog fileDialog;
    CFakeNetworkInterfaces interfaces{{}};
    CLogCapture log;
    CWebApiServer api;
    std::array<Seat, 2> seats{Seat{CTestApp(world)}, Seat{CTestApp(world)}};
    QSet<QString> visited;
};

TEST_P(RandomInput, ReachesEveryScreenAndHomeAlwaysLeadsBackToAWorkingWelcomeScreen)
{
    for (Seat& seat : seats)
        start(seat.app);

    for (int walks = 0; walks < FEWEST_WALKS || (visited.size() < SCREEN_COUNT && walks < MOST_WALKS); ++walks) {
        SCOPED_TRACE("after walk " + std::to_string(walks));
        walk();
        CTestApp& app = seats.at(walks % seats.size()).app;
        ASSERT_NO_FATAL_FAILURE(expectNoDeadEnd(app));
        ASSERT_NO_FATAL_FAILURE(expectHomeWorks(app));
    }
    EXPECT_EQ(visited.size(), SCREEN_COUNT) << visited.values().join(' ');
}

/// VESK_SEEDS=200 in the environment makes a longer search.
int seedCount()
{
    constexpr int USUAL = 3;
    return std::max(qEnvironmentVariableIntValue("VESK_SEEDS"), USUAL);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(0, seedCount()));

} // namespace
} // namespace vesk
