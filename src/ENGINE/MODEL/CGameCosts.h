#pragma once

#include "ENGINE/MODEL/CGameModel.h"

#include <array>

namespace vesk {

/// The terms of the server that one client talks to, from its costs reply: what a game of each type costs, and where
/// the user tops up the balance.
class CGameCosts {
public:
    /// 0 for what is no game type, and for every type until it is set.
    int getCostGame(int gameType) const { return CGameModel::isGameType(gameType) ? _costs[gameType] : 0; }

    /// What is no game type is ignored.
    void setCostGame(int gameType, int cost);

    /// Whether any game costs something.
    bool anyCost() const;

    const QString& balanceURL() const { return _balanceURL; }
    void setBalanceURL(const QString& url) { _balanceURL = url; }

private:
    std::array<int, CGameModel::GAME_TYPE_COUNT> _costs{};
    QString _balanceURL;
};

} // namespace vesk
