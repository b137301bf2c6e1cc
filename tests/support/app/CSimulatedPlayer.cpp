/*
 * Plays a game by looking at the scene and moving the pointer. Each round of `playUntil` gives
 * every application one `act`, then lets the shared clock run for the thinking time and checks
 * that the game has moved on. Choices are drawn from the shared random source, so they follow its
 * seed. `playToTheRating` builds on this loop and then closes the final dialogs.
 */
#include "support/app/CSimulatedPlayer.h"

#include "ENGINE/VIEW/TABLE/CGameDialogGameOver.h"
#include "support/table/Snapshots.h"

namespace vesk {

namespace {

using namespace std::chrono_literals;

constexpr QPointF TABLE(300, 220);
constexpr auto THINKING_TIME = 300ms;

/// Longer than the shuffle, and than a relay takes to send a request again.
constexpr auto LONGEST_PAUSE = 30s;
constexpr auto LONGEST_GAME = 2h;

/// It passes or takes at one in so many of the turns at which it could play a card.
constexpr int TURNS_PER_PASS = 8;

// Both ends of the range can be drawn, so `oneIn(8)` is true for one value in eight and `oneIn(1)`
// every time.
bool oneIn(int count)
{
    return CRandom::instance().between(1, count) == 1;
}

/// All that changes when a game moves on.
QString progressOf(const CTestApp& app)
{
    const CGameModel& game = app.client().game;
    QString progress = QString("status %1, attacker %2, table %3+%4, hands")
                           .arg(game.gameStatus())
                           .arg(game.gameAttackerID())
                           .arg(game.desktop().countAttackCards())
                           .arg(game.desktop().countDefendCards());
    for (const CGamePlayer& player : game.players())
        progress += QString(" %1").arg(player.countCards());
    return progress;
}

} // namespace

void CSimulatedPlayer::act()
{
    // The spinner stays from a move until the table shows what came of it.
    if (_app.overlays().preloader->visible() || &_app.screen() != _app.screens().game)
        return;
    // Only one of the two buttons is tried in a round. If it cannot be reached, the round goes on
    // to the cards, and a later round may draw the other.
    if (press(oneIn(2) ? "RImageButtonShiftUp" : "RImageButtonStrikeOff"))
        return;

    const auto grips = playableGrips();
    // Without a card to play the buttons are tried every time, otherwise at one turn in eight. If
    // neither can be reached, a playable card is still dragged below.
    if ((grips.empty() || oneIn(TURNS_PER_PASS)) && (press("RImageButtonBeatOff") || press("RImageButtonTakeCards")))
        return;
    if (!grips.empty())
        _app.user().drag(grips[CRandom::instance().between(0, static_cast<int>(grips.size()) - 1)], TABLE);
}

bool CSimulatedPlayer::finished() const
{
    return !findShown<CGameEndDialog>(*_app.screens().game).isEmpty();
}

std::vector<QPointF> CSimulatedPlayer::playableGrips() const
{
    std::vector<QPointF> grips;
    for (const CGamePlayingCardView* card : find<CGamePlayerView>(_app.screen())->cards()) {
        // The hand cursor is what marks a card as on offer. One that is wholly covered has no
        // reachable point and is left out.
        const auto grip = card->cursorShape() == Qt::PointingHandCursor ? reachablePoint(*card) : std::nullopt;
        if (grip)
            grips.push_back(*grip);
    }
    return grips;
}

bool CSimulatedPlayer::press(const QString& button)
{
    const auto point = reachablePoint(*find<CSimpleButton>(_app.screen(), button));
    if (point)
        _app.user().click(*point);
    return point.has_value();
}

// `apps` must not be empty, since progress is read from the first of them. `done` is tested before
// each round, so nobody moves if it already holds.
void playUntil(CTestWorld& world, const std::vector<CTestApp*>& apps, const std::function<bool()>& done)
{
    const CClock::Duration start = world.clock.elapsed();
    CClock::Duration lastChange = start;
    QString progress;
    while (!done()) {
        for (CTestApp* app : apps)
            CSimulatedPlayer(*app).act();
        world.run(THINKING_TIME);

        const CClock::Duration now = world.clock.elapsed();
        // The exchange stores the new text and hands back the old one. The first round compares
        // with an empty text, and so counts as a change.
        if (const QString latest = progressOf(*apps.front()); std::exchange(progress, latest) != latest)
            lastChange = now;
        // At 300 ms a round, the pause allows about 100 rounds in which neither the status, the
        // attacker nor a card count changes.
        if (now - lastChange > LONGEST_PAUSE || now - start > LONGEST_GAME)
            throw std::runtime_error("the game does not go on from " + progress.toStdString());
    }
}

void playToTheRating(CTestWorld& world, const std::vector<CTestApp*>& apps)
{
    playUntil(world, apps, [&] {
        return std::ranges::all_of(apps, [](CTestApp* app) { return CSimulatedPlayer(*app).finished(); });
    });
    // Any end dialog stops the play above, but only the game-over one leads on to the rating.
    for (CTestApp* app : apps) {
        if (findShown<CGameDialogGameOver>(app->screen()).isEmpty())
            throw std::runtime_error("the game was broken off");
        app->click("RImageButtonOk");
        app->waitFor(app->screens().rating);
    }
}

} // namespace vesk
