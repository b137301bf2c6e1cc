/*
 * Fixes which card an NPC plays, by setting up a position, letting it make one move and comparing
 * the table afterwards. A slash joins an attack to the card that beats it, as in 8S/9S, and a
 * blank separates the attacks. A table left unchanged stands for a pass when attacking and for
 * taking when defending. The size of the pack is part of a case because the choices change as it
 * runs out.
 */
#include "support/Testing.h"
#include "support/server/CPosition.h"

// Hearts are trumps throughout.
namespace vesk {

namespace {

struct Choice {
    QString hand;
    QString table;
    int pack;
    QString after; ///< the table after the NPC's move
};

} // namespace

TEST(NPC, LeadsLowAndKeepsItsTrumpsUntilTheEndgame)
{
    // A pair can go before a lower single card: 9C leads from 6S 9C 9D, but 8D goes before the
    // pair of tens.
    const Choice cases[] = {
        {"6S 9C 6C", "", 9, "6S"},
        {"6S 9C 9D", "", 9, "9C"},
        {"10S 10C 8D", "", 9, "8D"},
        {"10S JC JD", "", 9, "JC"},
        {"QS QC JD", "", 9, "JD"},
        {"QS KC KD", "", 9, "KC"},
        {"AS AC KD 7H", "", 9, "KD"},
        {"7H AS", "", 9, "AS"},
        {"QH 7H", "", 9, "7H"},
        {"9H 7S", "", 0, "9H"},
        {"7S 8C", "", 0, "8C"},
        {"8C 7C", "7S/8S", 9, "7S/8S 7C"},
        {"7H 8C", "7S/8S", 9, "7S/8S 8C"},
        {"7H", "7S/8S", 9, "7S/8S"},
        {"7H AS", "7S/8S", 0, "7S/8S 7H"},
        {"7H AS AC", "7S/8S", 0, "7S/8S"},
    };
    for (const auto& [hand, table, pack, after] : cases) {
        // Two cards in the defender's hand leave room for the one thrown in. With two players a
        // pass ends the round at once.
        CServerGameModel game = CPosition{.hands = {hand, "KH AH"}, .table = table, .pack = pack}.game();
        ASSERT_EQ(game.attackAsNPC(0), Refusal::NONE);
        EXPECT_EQ(tableText(game.desktop()), after) << hand << ", pack " << pack;
        EXPECT_EQ(game.gameStatus() == CGameModel::STATUS_ROUNDCOMPLETE, after == table);
    }
}

TEST(NPC, BeatsCheaplyAndWouldRatherTakeThanSpendItsBestCardsEarly)
{
    // With AS 6C 6D 7D against 10S the NPC takes at a pack of 12 and plays the ace at 11. One call
    // beats one attack, but the NPC takes at once if it has no answer to another, as 10S 6D has
    // none to 9C.
    const Choice cases[] = {
        {"7H QS 9S 6C", "8S", 20, "8S/9S"},   {"KS 8H 6C 6D 7D", "8S", 20, "8S/8H"},
        {"KS 8H", "8S", 20, "8S/KS"},         {"KS 8H 6C", "8S", 20, "8S/8H"},
        {"AS 6C 6D", "10S", 20, "10S/AS"},    {"AS 6C 6D 7D", "10S", 12, "10S"},
        {"AS 6C 6D 7D", "10S", 11, "10S/AS"}, {"KS 6C 6D 7D", "10S", 20, "10S/KS"},
        {"7H 9H", "9S", 20, "9S/9H"},         {"7H 9H", "9S", 5, "9S/9H"},
        {"9H 7H", "9S", 0, "9S/7H"},          {"QH 7H", "QS", 20, "QS/7H"},
        {"QH 6C", "9S", 20, "9S/QH"},         {"KH 6C", "9S", 20, "9S"},
        {"AH 6C", "JH", 20, "JH/AH"},         {"AH 6C", "QH", 20, "QH"},
        {"AH 6C", "QH", 11, "QH/AH"},         {"10C 10S", "9S 9C", 20, "9S 9C/10C"},
        {"10S 6D", "9S 9C", 20, "9S 9C"},
    };
    for (const auto& [hand, table, pack, after] : cases) {
        CServerGameModel game = CPosition{.hands = {"AD", hand}, .table = table, .pack = pack}.game();
        ASSERT_EQ(game.defendAsNPC(1), Refusal::NONE);
        EXPECT_EQ(tableText(game.desktop()), after) << hand << ", pack " << pack;
        EXPECT_EQ(game.gameStatus() == CGameModel::STATUS_TAKINGCARDS, after == table);
    }
}

TEST(NPC, TransfersBeforeItBeatsButWithATrumpOnlyAsItsLastCard)
{
    const Choice cases[] = {
        {"10S 9H 9C", "9S", 9, "9S 9C"},
        {"9H", "9S", 9, "9S/9H"},
        {"9H 6C", "9S", 0, "9S/9H"},
        {"9H", "9S", 0, "9S 9H"},
        {"9C 10S 10D", "9S 9D", 9, "9S/10S 9D"},
    };
    for (const auto& [hand, table, pack, after] : cases) {
        // The receiver has two cards, so a third nine cannot be passed on to him: the last case
        // beats 9S with 10S instead.
        CServerGameModel game = CPosition{.gameType = 1, .hands = {"AD AC", hand}, .table = table, .pack = pack}.game();
        ASSERT_EQ(game.defendAsNPC(1), Refusal::NONE);
        EXPECT_EQ(tableText(game.desktop()), after) << hand << ", pack " << pack;
    }
}

} // namespace vesk
