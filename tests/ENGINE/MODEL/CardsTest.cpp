/*
 * Pins down the text forms of cards, hand cards, packs and the desktop, and what reading a damaged
 * or partial text leaves behind. A card is written as a suit digit and a hexadecimal rank, and the
 * longer forms are built from that. The pack tests also cover dealing: a shuffle makes the cards
 * available and popCard() hands them out until it returns nothing. Some tests use a seeded random
 * source to be repeatable, while one needs the real one.
 */
#include "ENGINE/MODEL/CGameDesktop.h"
#include "ENGINE/MODEL/CGamePackPlayingCards.h"
#include "ENGINE/MODEL/CGamePlayingCard.h"
#include "support/CSeededRandom.h"
#include "support/Testing.h"

#include <set>

namespace vesk {

TEST(Card, ComesFromAHashOrIsEmpty)
{
    // The hash is suit * 15 + rank: 25 is suit 1 and rank 10, written "1A". Outside 0 to 59 the
    // result is the empty card.
    const std::pair<int, QString> cases[] = {{0, "00"},  {14, "0E"}, {25, "1A"}, {30, "20"},
                                             {59, "3E"}, {60, "00"}, {-1, "00"}};
    for (const auto& [hash, text] : cases)
        EXPECT_EQ(CPlayingCard::makeInstanceFromHash(hash).serialize(), text) << hash;

    static_assert(CPlayingCard(14, 3).hash() == 59);
    static_assert(CPlayingCard(15, 0).isEmpty() && CPlayingCard(5, 4).isEmpty());
}

TEST(Card, ReadsAnyTextAsFarAsItGoes)
{
    // The columns are text, rank and suit. Text of another length than two gives zeros, while in a
    // text of two an unreadable character zeroes its own half. The suit isn't limited: "F1" yields
    // 15.
    const std::tuple<QString, int, int> cases[] = {{"3E", 14, 3}, {"3e", 0, 3}, {"", 0, 0},
                                                   {"3E0", 0, 0}, {"Z5", 5, 0}, {"F1", 1, 15}};
    for (const auto& [text, rank, suit] : cases) {
        CPlayingCard card(7, 1);
        card.restore(text);
        EXPECT_EQ(std::pair(card.rank(), card.suit()), std::pair(rank, suit)) << text;
    }
}

TEST(HandCard, KeepsItsMarksUnlessTheTextNamesACard)
{
    const QString marked = R"({"card":"1A","selected":true,"enabled":false,"hide":true})";
    CGamePlayingCard card;
    for (const QString& text : QStringList{marked, "{}", R"({"card":null})", "card"}) {
        card.restoreFromJSON(text);
        EXPECT_EQ(card.serializeToJSON(), marked) << text;
    }
    // Once a card is named, marks missing from the text fall back to false, so "selected" and
    // "hide" are cleared here.
    card.restoreFromJSON(R"({"card":"1C","enabled":true})");
    EXPECT_EQ(card.serializeToJSON(), R"({"card":"1C","selected":false,"enabled":true,"hide":false})");
}

TEST(Pack, DealsNothingUntilShuffled)
{
    CPackPlayingCards pack;
    // The 36 cards take three characters each, the card and one digit, and a closing character
    // makes it 109.
    EXPECT_EQ(pack.serialize(), "0610710810910A10B10C10D10E11611711811911A11B11C11D11E1"
                                "2612712812912A12B12C12D12E13613713813913A13B13C13D13E10");
    EXPECT_EQ(pack.count(), 0);
    EXPECT_FALSE(pack.popCard());
    EXPECT_THROW(CPackPlayingCards{52}, std::invalid_argument);
}

TEST(Pack, DealsEveryCardOnceAndTheTrumpLast)
{
    CPackPlayingCards pack;
    pack.setTrumpCardEnabled(true);
    pack.shuffle();
    EXPECT_TRUE(pack.trumpCard().isEmpty());
    // Has to be repeated after the shuffle, which leaves the pack without a trump card.
    pack.setTrumpCardEnabled(true);

    std::set<int> dealt;
    CPlayingCard last;
    while (const auto card = pack.popCard()) {
        last = *card;
        dealt.insert(card->hash());
        // Fails on a repeated card too, as the set would then stop growing while the pack shrinks.
        EXPECT_EQ(pack.count(), 36 - std::ssize(dealt));
    }
    EXPECT_EQ(dealt.size(), 36);
    EXPECT_EQ(pack.trumpCard(), last);
}

TEST(Pack, AShuffleOfANewPackCanPutEveryCardInEveryPlace)
{
    const CSeededRandom random;
    std::set<std::pair<int, int>> seen;
    // A shuffle yields 36 of the 1296 pairs of place and card, so 600 shuffles meet a pair about
    // 17 times on average.
    for (int i = 0; i < 600; ++i) {
        CPackPlayingCards pack;
        pack.shuffle();
        while (const auto card = pack.popCard())
            seen.emplace(pack.count(), card->hash());
    }
    EXPECT_EQ(seen.size(), 36 * 36);
}

TEST(Pack, EveryShuffleOfTheGameGivesANewOrder)
{
    // This is the system's source, not a stand-in: two equal orders would be a chance of one in 36!.
    CPackPlayingCards pack;
    pack.shuffle();
    const QString first = pack.serialize();
    CPackPlayingCards other;
    // Both packs start from the same order, so equal results would mean that both shuffles drew
    // the same numbers.
    other.restore(first);
    other.shuffle();
    pack.shuffle();
    EXPECT_NE(pack.serialize(), first);
    EXPECT_NE(pack.serialize(), other.serialize());
}

TEST(Pack, ReadsOnlyWholePacks)
{
    const QString text = "0670750860940A80BA" + QString("3E3").repeated(30);
    CPackPlayingCards pack;
    for (const QString& wrongLength : {QString(), text, text + "1111"}) {
        pack.restore(wrongLength);
        EXPECT_EQ(pack.serialize(), CPackPlayingCards().serialize());
    }
    // 111 characters are accepted, while 108 and 112 are not. The digit after a card is reduced to
    // 0 to 3 (7 becomes 3, 5 becomes 1), a letter there gives 0, and the closing X reads as 1.
    pack.restore(QString(text + "X00"));
    EXPECT_EQ(pack.serialize(), "0630710820900A00B0" + QString("3E3").repeated(30) + "1");
}

TEST(PackView, TakesWhatTheTextHas)
{
    CGamePackPlayingCards pack;
    pack.restoreFromJSON(R"({"trump":"2E"})");
    EXPECT_EQ(pack.serializeToJSON(), R"({"size":0,"trump":"2E"})");
    pack.restoreFromJSON(R"({"size":12.7})");
    EXPECT_EQ(pack.serializeToJSON(), R"({"size":12,"trump":"2E"})");
}

TEST(Desktop, HasACompactAndAJsonForm)
{
    CGameDesktop table;
    table.putAttackCard(0, CPlayingCard(10, 1));
    table.putDefendCard(0, CPlayingCard(12, 1));
    table.putAttackCard(3, CPlayingCard(6, 2));
    // The places run from 0 to 5, so this card is dropped.
    table.putAttackCard(6, CPlayingCard(7, 2));

    EXPECT_EQ(table.serialize(), "1A1C00000000260000000000");
    EXPECT_EQ(table.serializeToJSON(), R"({"attack":"1A|00|00|26|00|00","defend":"1C|00|00|00|00|00"})");
    EXPECT_EQ(std::pair(table.countAttackCards(), table.countDefendCards()), std::pair(2, 1));

    table.restoreFromJSON(R"({"attack":"07|08"})");
    // Attack and defence cards alternate by place. The defence isn't in the text and stays, while
    // the attack card in place 3, past the end of the list, loses its rank but keeps its suit:
    // "26" becomes "20".
    EXPECT_EQ(table.serialize(), "071C08000000200000000000");
    table.restore(u"3E3D3");
    // The odd character at the end is dropped and the remaining places are emptied.
    EXPECT_EQ(table.serialize(), "3E3D00000000000000000000");
}

TEST(Desktop, SharedRecordsFollowARestoreAndCopiesDoNot)
{
    CGameDesktop table;
    CGameDesktop view;
    view.putAttackCard(0, table.peekAttackCard(0));
    const CGameDesktop copy = table;

    table.restoreFromJSON(R"({"attack":"1A","defend":""})");

    // The view holds the table's own record, so a restore must write into the existing records and
    // not put new ones in their place.
    EXPECT_EQ(view.countAttackCards(), 1);
    EXPECT_EQ(copy.countAttackCards(), 0);
}

} // namespace vesk
