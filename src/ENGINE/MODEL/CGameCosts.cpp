/*
 * Keeps one cost per game type, checking the type before it is used as an index.
 */
#include "ENGINE/MODEL/CGameCosts.h"

#include <algorithm>

namespace vesk {

void CGameCosts::setCostGame(int gameType, int cost)
{
    if (CGameModel::isGameType(gameType))
        _costs[gameType] = cost;
}

bool CGameCosts::anyCost() const
{
    return std::ranges::any_of(_costs, [](int cost) { return cost > 0; });
}

} // namespace vesk
