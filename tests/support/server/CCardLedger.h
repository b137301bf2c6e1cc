#pragma once

#include "support/Testing.h"
#include "support/server/CPosition.h"

namespace vesk {

/// Follows one game from state to state, and fails the test if a card is lost, doubled or comes back once beaten off.
class CCardLedger {
public:
    void check(const CServerGameModel& game)
    {
        const QStringList table = tableText(game.desktop()).replace('/', ' ').split(' ', Qt::SkipEmptyParts);
        if (game.gameStatus() == CGameModel::STATUS_DEALINGCARDS)
            _beatenOff += std::exchange(_covered, {});
        else if (game.gameStatus() == CGameModel::STATUS_ROUNDCOMPLETE &&
                 game.desktop().countAttackCards() == game.desktop().countDefendCards())
            _covered = table;

        QStringList cards = _beatenOff + table;
        for (const CGamePlayer& player : game.players())
            cards += handText(player).split(' ', Qt::SkipEmptyParts);
        for (CPackPlayingCards pack = game.pack(); const auto card = pack.popCard();)
            cards += nameOf(*card);
        EXPECT_EQ(cards.removeDuplicates(), 0);
        EXPECT_EQ(cards.size(), CPackPlayingCards::SIZE);
    }

private:
    QStringList _covered; ///< on the table until the next deal
    QStringList _beatenOff;
};

/// A game type with a number of seats that it allows.
struct CVariant {
    int gameType;
    int seats;
};

inline constexpr CVariant VARIANTS[] = {{0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}};

inline std::string variantName(const testing::TestParamInfo<CVariant>& info)
{
    return "Type" + std::to_string(info.param.gameType) + "Seats" + std::to_string(info.param.seats);
}

} // namespace vesk
