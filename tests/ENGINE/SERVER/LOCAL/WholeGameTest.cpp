#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/SERVER/LOCAL/LocalServerTest.h"
#include "support/server/CCardLedger.h"

#include <QRegularExpression>

namespace vesk {

class WholeGame : public LocalServerTest, public testing::WithParamInterface<CVariant> {
protected:
    /// From now on, after every request: the cards are all there, and a refusal has changed nothing.
    void watch(int gameID)
    {
        line.observer = [this, gameID, last = rows("games"), ledger = CCardLedger()](const CMessage& request,
                                                                                     const CReply& reply) mutable {
            const auto now = rows("games");
            _refusals += reply.ok() ? 0 : 1;
            if (now == last)
                return;
            EXPECT_TRUE(reply.ok()) << request.msgID << " was refused and yet changed the game";
            if (now.at(0).text("snapshot") != last.at(0).text("snapshot"))
                ledger.check(data.storedGame(gameID));
            last = now;
        };
    }

    /// Asks for something at random, which is mostly out of turn or against the rules.
    void meddle(const CTestPlayer& player, const CGameModel& game)
    {
        const CGamePlayer& anybody = game.players().at(random.between(0, game.countPlayers() - 1));
        const auto card = anybody.peekCard(random.between(0, anybody.countCards()));
        const int msgID = random.between(Ask::MSG_REQUEST_DEAL, Ask::MSG_SHIFTUP);
        if (msgID == Ask::MSG_ATTACK || msgID >= Ask::MSG_STRIKEOFF)
            player.move(msgID, game.gameID(), card ? CPlayingCard(*card) : CPlayingCard());
        else
            player.moveFor(msgID, game.gameID(), anybody.id());
    }

    void playToTheEnd(int gameID, const std::vector<const CTestPlayer*>& users)
    {
        for (int turn = 0; !playGame(gameID, users, clock, 4); ++turn) {
            ASSERT_LT(turn, 500);
            ASSERT_FALSE(HasFailure());
            const CTestPlayer& meddler = *users[turn % users.size()];
            meddle(meddler, meddler.snapshot(gameID));
        }
        EXPECT_GT(_refusals, 10);
    }

private:
    int _refusals = 0;
};

TEST_P(WholeGame, IsPlayedFromRegistrationToTheRatingList)
{
    const auto [gameType, seats] = GetParam();
    // Bob sits out one of the games for two, so that a user meets an NPC there as well as another user.
    const std::vector<const CTestPlayer*> guests(seats == 2 && gameType == 0 ? 0 : 1, &bob);
    const int gameID = ann.startGame(gameType, seats - 1 - static_cast<int>(guests.size()), guests);
    std::vector<const CTestPlayer*> users = guests;
    users.push_back(&ann);
    watch(gameID);
    ASSERT_NO_FATAL_FAILURE(playToTheEnd(gameID, users));

    const CGameModel end = ann.snapshot(gameID);
    EXPECT_EQ(end.packCards().size(), 0);
    const QStringList rating = ann.ask(Ask::MSG_RATING_LIST).list(RATING_SEPARATOR);
    ASSERT_EQ(rating.size(), seats);
    for (const QString& text : rating) {
        CGameUserEntity user;
        user.restore(text);
        const CGamePlayer* player = end.getPlayer(end.seatOf(user.uid).value_or(-1));
        ASSERT_NE(player, nullptr) << user.uid;
        const bool won = player->status() == CGamePlayer::STATUS_WIN;
        EXPECT_EQ(user.rating > 0, won);
        EXPECT_EQ(user.stats[gameType].gamesStarted, 1);
        EXPECT_EQ(user.stats[gameType].gamesEnded, 1);
        EXPECT_EQ(user.stats[gameType].gamesWins, won ? 1 : 0);
    }
    // The meddling is refused, and each refusal of the rules says why; nothing else is logged.
    EXPECT_TRUE(log.contains("MOVE REFUSED: "));
    EXPECT_THAT(log.lines().filter(QRegularExpression("^(?!MOVE REFUSED: )")), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, WholeGame, testing::ValuesIn(VARIANTS), variantName);

} // namespace vesk
