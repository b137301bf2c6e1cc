#pragma once

// What the journeys share. They go through whole applications by pointer and keys alone.

#include "ENGINE/VIEW/SCREENS/CGameScreenRatingItem.h"
#include "support/app/CAppTest.h"
#include "support/app/CSimulatedPlayer.h"

namespace vesk {

/// The row of the rating on show that belongs to the user `userID`. Throws when there is none.
inline CGameUserEntity ratingOf(const CTestApp& app, int userID)
{
    for (const CGameScreenRatingItem* row : findShown<CGameScreenRatingItem>(app.screen())) {
        if (const auto& player = row->player(); player && player->uid == userID)
            return *player;
    }
    throw std::out_of_range("the rating has no row for user " + std::to_string(userID));
}

/// The rating on show counts the game that has just ended, the only one so far, for each of its seats.
inline void expectGameIsRated(const CTestApp& app)
{
    const CGameModel& game = app.client().game;
    ASSERT_EQ(game.gameStatus(), CGameModel::STATUS_GAMEOVER);
    for (const CGamePlayer& seat : game.players()) {
        const CGameUserEntity player = ratingOf(app, seat.id());
        const CGameUserStatisticEntity& counts = player.stats.at(game.gameType());
        const bool lost = seat.status() == CGamePlayer::STATUS_LOSE;
        EXPECT_EQ(counts.gamesEnded, 1) << seat.name();
        EXPECT_EQ(counts.gamesLoses, lost ? 1 : 0) << seat.name();
        EXPECT_EQ(player.rating < 0, lost) << seat.name();
    }
}

/// Plays on until the first user has to answer an attack after the first cards have left the stock.
inline void playIntoTheGame(CTestWorld& world, const std::vector<CTestApp*>& apps)
{
    const CTestApp& app = *apps.front();
    const CGameModel& game = app.client().game;
    playUntil(world, apps, [&] {
        const int stockAfterDeal = CPackPlayingCards::SIZE - 6 * game.countPlayers();
        return game.packCards().size() < stockAfterDeal && !app.overlays().preloader->visible() &&
               !findShown(app.screen(), "RImageButtonTakeCards").isEmpty();
    });
}

} // namespace vesk
