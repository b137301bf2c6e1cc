/*
 * Plays a new user's first game from registration to the rating, once for each variant of game
 * type and seats. Where the type lets a defender pass an attack on, the round is first replaced by
 * an arranged one; simulated play then carries the game to its end. The result dialog, the
 * requests that reached the server and the main menu are checked in that order.
 */
#include "ENGINE/VIEW/TABLE/CGameDialogGameOver.h"
#include "JOURNEYS/Journeys.h"
#include "LIB/LANG.h"
#include "support/server/CCardLedger.h"
#include "support/table/CArrangedGame.h"
#include "support/table/Snapshots.h"

namespace vesk {
namespace {

class FirstGame : public CAppTest, public testing::WithParamInterface<CVariant> {
protected:
    /// In a game of three or four a random player seldom defends with a card of the attack's rank, so the first round
    /// is laid out with the user attacked by the six of spades, and the user passes it on with the six of clubs.
    void passTheFirstAttackOn(int seats)
    {
        // The attacker, last, has led from its six.
        QStringList hands =
            QStringList{"6C 6D 7C 8D 9C 10D", "7S 8S 9S 10S JS QS", "7D 8C 9D JC QC KC"}.mid(0, seats - 1);
        hands.append("10C JD QD KD AD");
        // The attacker holds five cards, since its sixth lies on the table. For three seats mid()
        // keeps two hands, so 6 + 6 + 5 cards and the one on the table make 18, and the pack gets
        // the rest.
        const auto cards = static_cast<int>(hands.join(' ').split(' ').size()) + 1;
        const CPosition position{.gameType = GetParam().gameType,
                                 .hands = hands,
                                 .table = "6S",
                                 .pack = CPackPlayingCards::SIZE - cards,
                                 .attacker = seats - 1,
                                 .defender = 0};

        CArrangedGame(world, app).replace(position);
        ASSERT_TRUE(world.runUntil([&] { return !findShown(app.screen(), "RImageButtonTakeCards").isEmpty(); }));
        app.user().drag(gripOf(*find<CGamePlayerView>(app.screen()), "6C"), {300, 220});
        // Two attack cards, the six of spades and the six of clubs, show that the drop was taken
        // as passing on and not as a defence.
        ASSERT_TRUE(world.runUntil([&] { return app.client().game.desktop().countAttackCards() == 2; }));
    }
};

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
    if (game.isShiftUpGame()) {
        // An ASSERT inside the helper leaves only the helper, so this wrapper is needed to end the
        // test too.
        ASSERT_NO_FATAL_FAILURE(passTheFirstAttackOn(seats));
    }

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
    // Passing on must be requested in the types that allow it and in no other.
    EXPECT_EQ(std::ranges::count(requests, CServerMessage::MSG_SHIFTUP) > 0, game.isShiftUpGame());

    app.press("RImageButtonMainMenu");
    EXPECT_FALSE(find<CSimpleButton>(app.screen(), "RImageButtonContinue")->enabled());
}

INSTANTIATE_TEST_SUITE_P(Variants, FirstGame,
                         testing::Values(CVariant{0, 2}, CVariant{1, 3}, CVariant{2, 4}, CVariant{3, 4}), variantName);

} // namespace
} // namespace vesk
