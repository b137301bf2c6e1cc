/*
 * Checks what scoreGame gives the seats at the end of a game: a rating change, whether the seat
 * won, and its part of the stake. The cards left in the hands decide who lost, and in games for
 * couples partners share the result, even if one of them has no cards left.
 */
#include "ENGINE/SERVER/RULES/Score.h"

#include "support/Testing.h"
#include "support/server/CPosition.h"

namespace vesk {

TEST(Score, GrowsWithTheCardsLeftTheVariantAndEpaulettes)
{
    const QString three = "JS QS KS";
    // Two attacks of one rank on the table make the changes half as large again: 6.8 and -2 with
    // 9S alone become 10.2 and -3 with 9S and 9C. When nobody has cards left, both win.
    const std::pair<CPosition, std::vector<double>> cases[] = {
        {{.gameType = 0, .hands = {"", "JS QS KS AS"}}, {5, -5}},
        {{.gameType = 0, .hands = {three, "", ""}}, {-3.2, 4.8, 4.8}},
        {{.gameType = 0, .hands = {"", "", "", three}}, {6, 6, 6, -2.4}},
        {{.gameType = 0, .hands = {"", ""}}, {1, 1}},
        {{.gameType = 1, .hands = {"", three}}, {4.8, -3.6}},
        {{.gameType = 1, .hands = {"", three, ""}, .table = "6S/7S 7C"}, {6, -2.8, 6}},
        {{.gameType = 1, .hands = {"", three, "", ""}, .table = "9S"}, {6.8, -2, 6.8, 6.8}},
        {{.gameType = 1, .hands = {"", three, "", ""}, .table = "9S/10S 9C"}, {10.2, -3, 10.2, 10.2}},
        {{.gameType = 2, .hands = {"", three, "", "AS"}}, {9, -4, 9, -4}},
        {{.gameType = 3, .hands = {three, "", "", ""}}, {-2.4, 8, -2.4, 8}},
    };
    for (auto [position, expected] : cases) {
        position.status = CGameModel::STATUS_GAMEOVER;
        std::vector<double> changes;
        for (const CSeatScore& score : scoreGame(position.game(), 0)) {
            changes.push_back(score.ratingChange);
            EXPECT_EQ(score.won, score.ratingChange > 0);
        }
        // DoubleEq allows for the rounding of fractions such as 4.8, which have no exact binary
        // form.
        EXPECT_THAT(changes, testing::Pointwise(testing::DoubleEq(), expected));
    }
}

TEST(Score, TheWinnersShareTheLosersStakes)
{
    const auto scores = scoreGame(CPosition{.hands = {"", "AS", ""}, .status = CGameModel::STATUS_GAMEOVER}.game(), 5);
    // The one loser's stake of 5 is split between two winners.
    EXPECT_EQ(scores[0].winnings, 2.5);
    EXPECT_EQ(scores[1].winnings, 0);
}

} // namespace vesk
