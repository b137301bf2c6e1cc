/*
 * Works out what a finished game brings to each seat. scoreGame first marks the winners and counts
 * the cards left in all hands, since every rating change depends on that total; a second pass then
 * applies the factors and shares out the stakes.
 */
#include "ENGINE/SERVER/RULES/Score.h"

#include "ENGINE/SERVER/RULES/CServerGameModel.h"

#include <algorithm>

namespace vesk {

namespace {

struct Factors {
    double winners;
    double losers;
};

constexpr int MIN_PLAYERS = 2;
constexpr double SHOULDER_STRAPS_FACTOR = 1.5;

/// By game type, and then for two, three and four seats.
constexpr Factors FACTORS[CGameModel::GAME_TYPE_COUNT][CGameModel::MAX_PLAYERS - MIN_PLAYERS + 1] = {
    {{1, 1}, {1.2, 0.8}, {1.5, 0.6}},
    {{1.2, 0.9}, {1.5, 0.7}, {1.7, 0.5}},
    {{1.8, 0.8}, {1.8, 0.8}, {1.8, 0.8}},
    {{2, 0.6}, {2, 0.6}, {2, 0.6}},
};

bool hasWon(const CServerGameModel& game, int seat)
{
    // If both couples are out, the owner's has won.
    return game.isCoupleGame() ? game.isCoupleOut(0) == (seat % 2 == 0) : game.players()[seat].countCards() == 0;
}

} // namespace

std::vector<CSeatScore> scoreGame(const CServerGameModel& game, int cost)
{
    const int seats = game.countPlayers();
    std::vector<CSeatScore> scores(seats);
    int points = 1;
    for (int seat = 0; seat < seats; ++seat) {
        scores[seat].won = hasWon(game, seat);
        points += game.players()[seat].countCards();
    }

    const auto winners = static_cast<double>(std::ranges::count(scores, true, &CSeatScore::won));
    const Factors factors =
        FACTORS[game.gameType()][std::clamp(seats, MIN_PLAYERS, CGameModel::MAX_PLAYERS) - MIN_PLAYERS];
    const double bonus = game.isShoulderStraps() ? SHOULDER_STRAPS_FACTOR : 1;
    // For three seats of game type 0, a cost of 100 and one loser with 5 cards, points is 6:
    // without the bonus each winner gains 7.2 and 50, and the loser gets -4.8 and 0.
    for (CSeatScore& score : scores) {
        score.ratingChange = points * (score.won ? factors.winners : -factors.losers) * bonus;
        // The division is made only for a winner, so winners is at least 1 there.
        score.winnings = score.won ? (seats - winners) * cost / winners : 0;
    }
    return scores;
}

} // namespace vesk
