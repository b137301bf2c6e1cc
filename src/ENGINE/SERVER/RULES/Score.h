#pragma once

#include <vector>

namespace vesk {

class CServerGameModel;

/// What a finished game brings one of its seats.
struct CSeatScore {
    bool won = false;
    double ratingChange = 0; ///< negative for a loser
    double winnings = 0;     ///< a winner's share of the losers' stakes
};

/// By seat. `cost` is what each player staked.
std::vector<CSeatScore> scoreGame(const CServerGameModel& game, int cost);

} // namespace vesk
