/*
 * Checks the seats, the game snapshot built from them, the rules for beating and transferring, the
 * view places and the game costs. A snapshot is JSON whose pack, desktop and players are
 * themselves texts, so quotes are escaped once more at each level. Setters refuse values out of
 * range, while reading JSON takes them as they come. The helpers turn hands and seats into short
 * strings to compare.
 */
#include "ENGINE/MODEL/CGameCosts.h"
#include "LIB/CStringUtils.h"
#include "support/Testing.h"

namespace vesk {

namespace {

CPlayingCard card(const QString& text)
{
    CPlayingCard card;
    card.restore(text);
    return card;
}

QString handOf(const CGamePlayer& seat)
{
    return CStringUtils::join(seat.cards(), u" ", &CPlayingCard::serialize);
}

QString seatsOf(const CGameModel& game)
{
    return CStringUtils::join(game.players(), u" ", [](const auto& seat) { return QString::number(seat.id()); });
}

} // namespace

TEST(Seat, HasAJsonForm)
{
    const QString text =
        R"({"name":"Аня","type":1,"id":7,"action":2,"description":"d","imageSrc":"i","status":4,"balance":90,)"
        R"("cards":"{\"card\":\"06\",\"selected\":false,\"enabled\":true,\"hide\":false}|)"
        R"({\"card\":\"3E\",\"selected\":false,\"enabled\":false,\"hide\":false}"})";
    CGamePlayer seat;
    seat.restoreFromJSON(text);
    // This type and both actions below are out of range, so the seat must still equal the text
    // afterwards.
    seat.setType(3);
    seat.setAction(6);
    seat.setAction(-1);

    EXPECT_EQ(seat.serializeToJSON(), text);
    EXPECT_EQ(std::tuple(seat.id(), seat.balance(), seat.status(), seat.countEnabledCards()),
              std::tuple(7, 90, CGamePlayer::STATUS_GAMING, 1));

    seat.restoreFromJSON(R"({"type":7})");
    // A missing id becomes 0, but missing cards leave the hand alone. The type 7 is taken although
    // setType() refused 3.
    EXPECT_EQ(std::tuple(seat.id(), int{seat.type()}, handOf(seat)), std::tuple(0, 7, "06 3E"));
    seat.restoreFromJSON(R"({"cards":"junk|{\"card\":\"1A\"}"})");
    // An unreadable entry still takes its place in the hand, as an empty card.
    EXPECT_EQ(handOf(seat), "00 1A");
}

TEST(Seat, SortsSelectsAndRemovesCards)
{
    CGamePlayer seat;
    for (const char* text : {"3A", "0D", "36", "06"})
        seat.putCard(card(text));

    seat.sortCardsByRank();
    // Cards of equal rank are ordered by suit: 06 comes before 36 although it was put in later.
    EXPECT_EQ(handOf(seat), "06 36 3A 0D");
    seat.sortCardsBySuit();
    EXPECT_EQ(handOf(seat), "06 0D 36 3A");

    // Selecting card 2 drops the mark on card 0, and indexes outside the hand change nothing.
    for (const int index : {0, 2, 9, -1})
        seat.selectCard(index, true);
    EXPECT_EQ(seat.selectedCard(), seat.peekCard(2));

    seat.removeCard(card("36"));
    seat.removeCard(card("2E"));
    EXPECT_EQ(handOf(seat), "06 0D 3A");
    EXPECT_EQ(seat.indexCardOf(card("36")), -1);
    // The removed card was the selected one; had card 0 kept its mark, it would be found here.
    EXPECT_FALSE(seat.selectedCard());
}

TEST(Seat, AMarkReachesWhoeverSharesTheRecordButNoCopy)
{
    CGamePlayer seat;
    seat.putCard(card("1A"));
    const CGamePlayer copy = seat;
    CGamePlayer view;
    // Puts the seat's own record into the view, so a mark made through either is seen by both.
    view.putCard(seat.peekCard(0));

    view.selectCard(0, true);

    EXPECT_TRUE(seat.selectedCard());
    EXPECT_FALSE(copy.selectedCard());
}

TEST(Snapshot, HasAJsonFormOfNestedTexts)
{
    CGameModel game;
    game.setGameID(5);
    game.setGameOwnerID(11);
    game.setGameAttackerID(12);
    game.setGameDefenderID(13);
    game.setGameType(3);
    // Refused, so the type stays 3 in the text below.
    game.setGameType(9);
    game.setGameStatus(CGameModel::STATUS_PLAYING);
    game.setActionID(CGameModel::ACTION_DEFEND);
    game.players().resize(2);
    const QString seat = R"({\"name\":\"\",\"type\":0,\"id\":0,\"action\":0,\"description\":\"\",\"imageSrc\":\"\",)"
                         R"(\"status\":0,\"balance\":0,\"cards\":\"\"})";
    const QString text =
        QString(R"({"gameID":5,"gameOwnerID":11,"gameAttackerID":12,"gameDefenderID":13,"gameType":3,"gameStatus":4,)"
                R"("actionID":1,"pack":"{\"size\":36,\"trump\":\"00\"}",)"
                R"("desktop":"{\"attack\":\"00|00|00|00|00|00\",\"defend\":\"00|00|00|00|00|00\"}",)"
                R"("players":"%1|*|%1"})")
            .arg(seat);
    EXPECT_EQ(game.serializeToJSON(), text);

    CGameModel read;
    read.restoreFromJSON(text);
    EXPECT_EQ(read.serializeToJSON(), text);
}

TEST(Snapshot, PutsTheUsersSeatFirstAndKeepsTheOrder)
{
    const QString text = R"({"players":"{\"id\":11}|*|{\"id\":12}|*|{\"id\":13}"})";
    CGameModel game;
    // The seats are rotated, not just swapped: for user 12 the order 11 12 13 becomes 12 13 11. An
    // unknown user leaves it alone.
    for (const auto& [user, seats] : {std::pair(13, "13 11 12"), {12, "12 13 11"}, {99, "11 12 13"}}) {
        game.restoreFromJSON(text, user);
        EXPECT_EQ(seatsOf(game), seats);
    }
    game.restoreFromJSON(R"({"gameType":9})");
    // A text without players keeps the seats of the last round.
    EXPECT_EQ(std::pair(game.gameType(), seatsOf(game)), std::pair(9, QString("11 12 13")));
}

TEST(Snapshot, KnowsWhichCardsBeatAndWhichTransfer)
{
    // The table lists attack and defence in turn, with 00 for an open place. Suit 2 is trump, so
    // 26 beats 1A but not 27. A transfer needs the rank of the attack cards: 3A passes on 1A, but
    // not once 1C has covered it, nor when 0B lies there too. With four attack cards a transfer is
    // refused.
    const struct {
        QString table, card;
        bool beats, transfers;
    } cases[] = {
        {"", "2E", false, false},           {"1A00", "1B", true, false},
        {"1A00", "19", false, false},       {"1A00", "26", true, false},
        {"1A00", "3E", false, false},       {"1A00", "3A", false, true},
        {"1A000A003A00", "2A", true, true}, {"1A000A003A002A00", "2A", true, false},
        {"1A1C", "2A", false, false},       {"1A000B00", "3A", false, false},
        {"2700", "26", false, false},
    };
    CGameModel game;
    game.packCards().setTrumpCard(card("29"));
    for (const auto& [table, played, beats, transfers] : cases) {
        game.desktop().restore(table);
        EXPECT_EQ(game.isCanStrikeOff(card(played)), beats) << played << " on " << table;
        EXPECT_EQ(game.isCanShiftUp(card(played)), transfers) << played << " on " << table;
    }
}

TEST(Snapshot, PlacesOnlySeatsThatAGameCanHave)
{
    EXPECT_EQ(CGameModel::getPosPlayer(2, 1), (CViewPlace{250, 135, 180, 0}));
    EXPECT_EQ(CGameModel::getPosPlayer(4, 3), (CViewPlace{465, 170, -90, 1}));
    EXPECT_EQ(CGameModel::getPosAvatar(4, 3), (CAvatarPlace{540, 280, 60, true}));
    EXPECT_EQ(CGameModel::getPosDesktop(2, 1, 1), (CViewPlace{250, 255, 180, 0}));
    EXPECT_EQ(CGameModel::getPosDesktop(4, 3, 2), (CViewPlace{320, 210, -10, 5}));

    for (const auto& [players, seat] : {std::pair(3, 3), {0, 0}, {5, 0}, {4, -1}}) {
        EXPECT_FALSE(CGameModel::getPosPlayer(players, seat) || CGameModel::getPosAvatar(players, seat));
        // Tries the bad seat on either side of the pair, as both must be checked.
        EXPECT_FALSE(CGameModel::getPosDesktop(players, seat, 1) || CGameModel::getPosDesktop(players, 1, seat));
    }
    // A card can't go from a seat to itself.
    EXPECT_FALSE(CGameModel::getPosDesktop(4, 2, 2));
}

TEST(GameCosts, TakeOnlyGameTypes)
{
    CGameCosts costs;
    costs.setCostGame(-1, 10);
    costs.setCostGame(CGameModel::GAME_TYPE_COUNT, 10);
    EXPECT_FALSE(costs.anyCost());
    // Reading a type out of range gives 0, so callers needn't check it first.
    EXPECT_EQ(costs.getCostGame(CGameModel::GAME_TYPE_COUNT), 0);

    costs.setCostGame(3, 40);
    EXPECT_TRUE(costs.anyCost());
    EXPECT_EQ(costs.getCostGame(3), 40);
}

} // namespace vesk
