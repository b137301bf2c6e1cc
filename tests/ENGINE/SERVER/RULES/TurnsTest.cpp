/*
 * Plays rounds step by step to check whose turn it is, from the deal through attack, defence,
 * taking and transfer to the next deal. The helpers write the state as short strings: marks gives
 * a letter for each seat, and deal gives the seats in the order in which they collected. The
 * Dealing and Moves tests start from fixed positions, while SelfPlay lets the NPCs' choices drive
 * whole games through the same steps. A ledger then checks the cards after the steps, and a bound
 * on the steps catches games that do not end.
 */
#include "support/CSeededRandom.h"
#include "support/server/CCardLedger.h"

#include <functional>
#include <set>

// Hearts are trumps unless a game is shuffled.
namespace vesk {

namespace {

/// A letter for each seat: Attack, Defend, Collect, Shift up or none.
QString marks(const CServerGameModel& game)
{
    QString letters;
    for (const CGamePlayer& player : game.players())
        letters += "-ADCS"[player.action()];
    return letters;
}

/// Deals until the round begins, and gives the seats in the order in which they were asked.
QString deal(CServerGameModel& game)
{
    QString order;
    game.beginDeal(game.players()[0].id());
    // The bound on the order ends a deal that makes no progress.
    while (game.gameStatus() == CGameModel::STATUS_DEALINGCARDS && order.size() <= CPackPlayingCards::SIZE) {
        const auto seat = static_cast<int>(marks(game).indexOf('C'));
        // The next seat asks out of turn first, and its refusal must not disturb the deal.
        EXPECT_EQ(game.dealCard(game.indexPlayer(seat + 1)), Refusal::NOT_COLLECTING);
        EXPECT_EQ(game.dealCard(seat), Refusal::NONE);
        order += QString::number(seat);
    }
    return order;
}

/// Its pack is in suit order.
CServerGameModel newGame(int gameType, int seats, const QString& trump = "6H")
{
    return CPosition{.gameType = gameType,
                     .hands = QStringList(seats),
                     .pack = 36,
                     .trump = trump,
                     .status = CGameModel::STATUS_SHUFFLING,
                     .round = 0}
        .game();
}

} // namespace

TEST(Dealing, TheFirstDealGoesRoundAndTheLowestTrumpLeads)
{
    // The pack is in suit order except that the trump 6D lies at its end, and the seats get one
    // card each in turn. Seat 2 gets the 3rd, 7th and 11th card and so on, among them 7D, the
    // lowest trump dealt, so it leads.
    CServerGameModel game = newGame(CGameModel::GAME_THROWUP, 4, "6D");
    EXPECT_TRUE(game.toGameModel().packCards().trumpCard().isEmpty());
    EXPECT_EQ(deal(game), QString("0123").repeated(6));
    EXPECT_EQ(handText(game.players()[2]), "8S QS 7C JC 7D JD");
    EXPECT_EQ(nameOf(game.toGameModel().packCards().trumpCard()), "6D");
    EXPECT_EQ(marks(game), "--AD");
}

TEST(Dealing, WithoutATrumpInAnyHandAnybodyMayLead)
{
    const CSeededRandom random;
    std::set<QString> seen;
    for (int i = 0; i < 30; ++i) {
        // Three seats get 18 cards, all of them spades and clubs, while hearts are trumps. So the
        // first attacker is drawn at random, and the seat after him defends.
        CServerGameModel game = newGame(CGameModel::GAME_THROWUP, 3);
        deal(game);
        seen.insert(marks(game));
    }
    EXPECT_THAT(seen, testing::UnorderedElementsAre("AD-", "-AD", "D-A"));
}

TEST(Dealing, LaterDealsFillHandAfterHandAndTheDefendersLast)
{
    // Seat 0 lacks two cards to six, seat 2 one and the defender at seat 1 four, seven in all, so
    // 3 of 10 are left. The first seat is asked even if its hand is full or the pack is empty;
    // that request brings no card.
    const struct {
        QString first;
        int pack;
        int left;
        QString order;
    } cases[] = {
        {"6D 7D 8D 9D", 10, 3, "0021111"},
        {"6D 7D 8D 9D", 3, 0, "002"},
        {"6D 7D 8D 9D", 0, 0, "0"},
        {"6D 7D 8D 9D 10D JD", 10, 5, "021111"},
    };
    for (const auto& [first, pack, left, order] : cases) {
        CServerGameModel game =
            CPosition{.hands = {first, "QD KD", "7H 8H 9H 10H JH"}, .table = "AD/AH", .pack = pack}.game();
        EXPECT_EQ(deal(game), order);
        EXPECT_EQ(game.pack().count(), left);
        EXPECT_EQ(tableText(game.desktop()), "");
    }
}

TEST(Dealing, TheDefenderLeadsNextUnlessHeTookAndEmptyHandsArePassedOver)
{
    // In games for couples a partner stands in for a player without cards: with seat 1 empty, seat
    // 3 leads in its stead, and seat 2 defends as it would have against seat 1. In the last case a
    // whole couple is out, so the game ends and nobody is marked.
    const struct {
        QStringList hands;
        int gameType;
        bool taken;
        QString marks;
    } cases[] = {
        {{"6S", "7S", "8S"}, 0, false, "-AD"},      {{"6S", "7S", "8S"}, 0, true, "D-A"},
        {{"6S", "", "8S", ""}, 0, false, "D-A-"},   {{"6S", "", "8S", "9S"}, 2, false, "--DA"},
        {{"6S", "7S", "", "9S"}, 2, false, "DA--"}, {{"6S", "7S", "", "9S"}, 2, true, "A--D"},
        {{"6S", "", "8S", ""}, 2, false, "----"},
    };
    for (const auto& [hands, gameType, taken, expected] : cases) {
        CServerGameModel game = CPosition{.gameType = gameType, .hands = hands, .taken = taken}.game();
        deal(game);
        EXPECT_EQ(marks(game), expected) << hands.join('|');
        EXPECT_EQ(game.gameStatus() == CGameModel::STATUS_GAMEOVER, !expected.contains('A'));
    }
}

TEST(Moves, ARoundThatIsBeatenOff)
{
    CServerGameModel game = CPosition{.hands = {"7S AC", "9S 10D KC", "JC", "9D QC"}}.game();
    EXPECT_EQ(game.pass(0), Refusal::MUST_LEAD);
    EXPECT_EQ(game.attack(0, cardNamed("6S")), Refusal::NOT_IN_HAND);
    EXPECT_EQ(game.attack(2, cardNamed("JC")), Refusal::NOT_YOUR_TURN);
    EXPECT_EQ(game.take(1), Refusal::NOT_YOUR_TURN);
    ASSERT_EQ(game.attack(0, cardNamed("7S")), Refusal::NONE);

    EXPECT_EQ(game.pass(0), Refusal::NOT_YOUR_TURN);
    EXPECT_EQ(game.strikeOff(1, cardNamed("AS")), Refusal::NOT_IN_HAND);
    EXPECT_EQ(game.strikeOff(1, cardNamed("KC")), Refusal::DOES_NOT_BEAT);
    ASSERT_EQ(game.strikeOff(1, cardNamed("9S")), Refusal::NONE);

    EXPECT_EQ(game.attack(0, cardNamed("AC")), Refusal::RANK_NOT_ON_TABLE);
    ASSERT_EQ(game.pass(0), Refusal::NONE);
    // Seat 2 is passed over, since its JC matches neither 7 nor 9.
    EXPECT_EQ(marks(game), "-D-A");
    ASSERT_EQ(game.attack(3, cardNamed("9D")), Refusal::NONE);
    EXPECT_EQ(marks(game), "AD--");
    ASSERT_EQ(game.strikeOff(1, cardNamed("10D")), Refusal::NONE);
    // None of the attackers has a 7, 9 or 10 left, so this pass ends the round. The beaten cards
    // stay on the table until the deal.
    ASSERT_EQ(game.pass(0), Refusal::NONE);

    EXPECT_EQ(game.gameStatus(), CGameModel::STATUS_ROUNDCOMPLETE);
    EXPECT_EQ(game.roundStatus(), CGameModel::STATUS_PLAYING);
    EXPECT_EQ(game.round(), 2);
    EXPECT_EQ(tableText(game.desktop()), "7S/9S 9D/10D");
    EXPECT_EQ(marks(game), "C---");
    EXPECT_EQ(game.players()[1].countEnabledCards(), 0);
}

TEST(Moves, ADefenderWhoTakesGetsWhatTheAttackingCoupleThrowsIn)
{
    CServerGameModel game =
        CPosition{.gameType = 2, .hands = {"AC", "6C 6D 6S", "7D 7C 7H", "8D"}, .table = "7S/8S 8C"}.game();
    ASSERT_EQ(game.take(1), Refusal::NONE);
    ASSERT_EQ(game.pass(0), Refusal::NONE);
    ASSERT_EQ(game.attack(2, cardNamed("7D")), Refusal::NONE);
    EXPECT_EQ(marks(game), "-DA-");
    ASSERT_EQ(game.attack(2, cardNamed("7C")), Refusal::NONE);
    // The unbeaten 8C, 7D and 7C already match the defender's three cards. Seat 3 has an 8 as
    // well, but as the defender's partner it does not get a turn to throw in.
    EXPECT_EQ(game.attack(2, cardNamed("7H")), Refusal::DEFENDER_OUT_OF_CARDS);
    ASSERT_EQ(game.pass(2), Refusal::NONE);

    EXPECT_EQ(game.gameStatus(), CGameModel::STATUS_ROUNDCOMPLETE);
    EXPECT_EQ(game.roundStatus(), CGameModel::STATUS_TAKINGCARDS);
    // The cards taken follow the hand in the order of the table, an attack before the card that
    // beat it.
    EXPECT_EQ(handText(game.players()[1]), "6C 6D 6S 7S 8S 8C 7D 7C");
    EXPECT_EQ(tableText(game.desktop()), "");
}

TEST(Moves, ATransferTurnsTheAttackOnButNotTheOrderOfDealing)
{
    CServerGameModel game = CPosition{.gameType = 1, .hands = {"JS JC AD", "9C KD"}, .table = "9S", .pack = 4}.game();
    ASSERT_EQ(game.shiftUp(1, cardNamed("9C")), Refusal::NONE);
    EXPECT_EQ(marks(game), "DS");
    ASSERT_EQ(game.strikeOff(0, cardNamed("JS")), Refusal::NONE);
    // 9C is still unbeaten, so seat 0 goes on defending.
    EXPECT_EQ(game.gameActionID(), CGameModel::ACTION_DEFEND);
    ASSERT_EQ(game.strikeOff(0, cardNamed("JC")), Refusal::NONE);
    EXPECT_EQ(marks(game), "DA");
    ASSERT_EQ(game.pass(1), Refusal::NONE);
    EXPECT_EQ(marks(game), "-C");
    // Seat 0 attacked first in this round, so it is asked first, although seat 1 was the attacker
    // at the end.
    EXPECT_EQ(deal(game), "0111");
}

TEST(Moves, ARefusedMoveSaysWhyAndChangesNothing)
{
    const auto attack = [](CServerGameModel& game) { return game.attack(0, cardNamed("7C")); };
    const struct {
        CPosition position;
        std::function<Refusal(CServerGameModel&)> move;
        Refusal refusal;
    } cases[] = {
        {{.hands = {"7C", "KD"}, .table = "7S/8S 7D/8D 6S/JS 6D/JD 6C/JC 8C/QC"}, attack, Refusal::TABLE_FULL},
        {{.hands = {"7C", "KD"}, .table = "7S", .status = CGameModel::STATUS_TAKINGCARDS},
         attack,
         Refusal::DEFENDER_OUT_OF_CARDS},
        {{.hands = {"7C", "KD"}, .table = "7S"}, attack, Refusal::NOT_YOUR_TURN},
        {{.gameType = 1, .hands = {"JS QS", "9C"}, .table = "9S"},
         [](CServerGameModel& game) { return game.shiftUp(1, {}); },
         Refusal::NOT_IN_HAND},
        {{.hands = {"7C", "6S 7H"}, .table = "7S"},
         [](CServerGameModel& game) { return game.strikeOff(1, cardNamed("6S")); },
         Refusal::DOES_NOT_BEAT},
    };
    for (const auto& [position, move, refusal] : cases) {
        CServerGameModel game = position.game();
        // The stored text stands for the state, so a change to anything that serialize writes
        // would show, not only one to the hands or the table.
        const QString before = game.serialize();
        EXPECT_EQ(move(game), refusal) << position.table;
        EXPECT_EQ(game.serialize(), before);
    }
}

/// Every seat plays the NPCs' choices, and the first seat deals.
class SelfPlay : public testing::TestWithParam<CVariant> {
protected:
    /// Far more than a game takes: four seats need a few hundred steps.
    static constexpr int STEP_BOUND = 3000;

    CServerGameModel shuffledGame() const
    {
        CServerGameModel game = newGame(GetParam().gameType, GetParam().seats);
        game.start(game.players()[0].id());
        return game;
    }

    /// Plays until the game is over, for at most STEP_BOUND steps, and fails the test if a step is refused. False if
    /// the game is not over.
    static bool playOut(CServerGameModel& game, const std::function<void()>& afterStep = {})
    {
        for (int step = 0; step < STEP_BOUND && game.gameStatus() != CGameModel::STATUS_GAMEOVER; ++step) {
            const bool taken = [&] {
                switch (game.gameStatus()) {
                case CGameModel::STATUS_SHUFFLING:
                case CGameModel::STATUS_ROUNDCOMPLETE:
                    game.beginDeal(game.players()[0].id());
                    return true;
                case CGameModel::STATUS_DEALINGCARDS:
                    return game.dealCard(game.getPlayerIndex(game.collectorID())) == Refusal::NONE;
                default:
                    // The thrower is tried first, and the defender only if that is refused. This
                    // relies on a refused move leaving the game as it was.
                    return game.attackAsNPC(game.indexThrower()) == Refusal::NONE ||
                           game.defendAsNPC(game.indexDefender()) == Refusal::NONE;
                }
            }();
            EXPECT_TRUE(taken) << "at step " << step;
            // EXPECT_TRUE only records the failure; without this return the loop would go on after
            // a refused step, up to the bound.
            if (!taken)
                return false;
            if (afterStep)
                afterStep();
        }
        // Reaching the bound records no failure here, so a caller can count the games that do not
        // end.
        return game.gameStatus() == CGameModel::STATUS_GAMEOVER;
    }
};

TEST_P(SelfPlay, NPCsFinishTheirGamesAndKeepEveryCard)
{
    const CSeededRandom random;
    for (int i = 0; i < 10 && !HasFailure(); ++i) {
        CServerGameModel game = shuffledGame();
        CCardLedger ledger;
        EXPECT_TRUE(playOut(game, [&] { ledger.check(game); }));
    }
}

// The NPCs' choices alone can keep a game going for ever: whoever cannot beat cheaply takes, every hand stays at six
// cards or more, and so the pack is never dealt out. These seeds meet one such game in their 80,000, and there must
// not be more.
TEST_P(SelfPlay, HardlyAGameGoesOnForEver)
{
    constexpr int GAMES = 10'000;
    const auto [gameType, seats] = GetParam();
    const int endless = gameType == CGameModel::GAME_SHIFTUP && seats == 3 ? 1 : 0;
    // The variants have seeds of their own, such as 13 for type 1 with three seats, so the games
    // of one do not depend on which others run before it.
    const CSeededRandom random(10 * gameType + seats);

    int unfinished = 0;
    for (int i = 0; i < GAMES && !HasFailure(); ++i) {
        CServerGameModel game = shuffledGame();
        // Kept so that an unfinished game can be played again from its start with the ledger,
        // which the first run does without.
        const CServerGameModel start = game;
        if (playOut(game))
            continue;
        ++unfinished;

        // It goes on from round to round, with all of its cards, and not on the spot.
        CServerGameModel again = start;
        CCardLedger ledger;
        EXPECT_FALSE(playOut(again, [&] { ledger.check(again); }));
        // The 3000 steps must make more than 30 rounds; a game that stays within one round would
        // fail here.
        EXPECT_GT(again.round(), STEP_BOUND / 100) << "game " << i;
        EXPECT_GT(again.pack().count(), 0);
    }
    // Fewer unfinished games than expected pass as well.
    EXPECT_LE(unfinished, endless);
}

INSTANTIATE_TEST_SUITE_P(, SelfPlay, testing::ValuesIn(VARIANTS), variantName);

} // namespace vesk
