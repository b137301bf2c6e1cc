#include "ENGINE/VIEW/TABLE/CGameDialogGameOver.h"
#include "JOURNEYS/Journeys.h"
#include "LIB/LANG.h"
#include "support/server/CCardLedger.h"

namespace vesk {
namespace {

class FirstGame : public CAppTest, public testing::WithParamInterface<CVariant> {};

TEST_P(FirstGame, LeadsFromTheWelcomeScreenThroughRegistrationToTheRating)
{
    const auto [gameType, seats] = GetParam();
    LANG::load(gameType % 2 == 0 ? "en" : "ru");
    app.start();
    app.registerUser();
    app.startGame(gameType, seats - 1);
    const CGameModel& game = app.client().game;
    EXPECT_EQ(game.gameType(), gameType);
    EXPECT_EQ(findShown<CGamePlayerView>(app.screen()).size(), seats);

    playUntil(world, {&app}, [&] { return CSimulatedPlayer(app).finished(); });
    const QStringList result = shownPictures(*find<CGameDialogGameOver>(app.screen()));
    for (const CGamePlayer& player : game.players()) {
        EXPECT_EQ(result.contains(LANG::localText(player.name()), Qt::CaseInsensitive),
                  player.status() == CGamePlayer::STATUS_LOSE)
            << player.name() << " in " << result.join(", ");
    }

    playToTheRating(world, {&app});
    expectGameIsRated(app);
    const std::vector<int> requests = app.server().takeIDs();
    EXPECT_THAT(requests, testing::IsSupersetOf({CServerMessage::MSG_ATTACK, CServerMessage::MSG_STRIKEOFF}));
    EXPECT_EQ(std::ranges::count(requests, CServerMessage::MSG_SHIFTUP) > 0, game.isShiftUpGame());

    app.press("RImageButtonMainMenu");
    EXPECT_FALSE(find<CSimpleButton>(app.screen(), "RImageButtonContinue")->enabled());
}

INSTANTIATE_TEST_SUITE_P(Variants, FirstGame,
                         testing::Values(CVariant{0, 2}, CVariant{1, 3}, CVariant{2, 4}, CVariant{3, 4}), variantName);

} // namespace
} // namespace vesk
