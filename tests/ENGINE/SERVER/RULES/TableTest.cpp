/*
 * Checks the rules of the table: which cards may be thrown in, where a defending card goes, when
 * an attack may be transferred and when the game is over. The tests set up positions, in which a
 * slash joins an attack to the card that beats it, and compare the result of a move or a question.
 * The assertions at compile time keep changes that would bypass the refusals out of reach of other
 * code.
 */
#include "support/Testing.h"
#include "support/server/CPosition.h"

#include <type_traits>

// Hearts are trumps throughout.
namespace vesk {

namespace {

QString playable(const CPosition& position, int seat)
{
    QStringList names;
    const CServerGameModel game = position.game();
    for (const auto& card : game.players()[seat].cards()) {
        if (card->enabled())
            names += nameOf(*card);
    }
    return names.join(' ');
}

/// Whether anybody may make the change to a game without the refusals of its steps.
template <typename Change>
constexpr bool isOpen(Change /*change*/)
{
    // An inaccessible member makes the lambda's return type invalid, so the lambda counts as not
    // invocable and the result is false instead of a compile error.
    return std::is_invocable_v<Change, CServerGameModel&>;
}

static_assert(!isOpen([](auto& game) -> decltype(void(game.shuffle())) {}));
static_assert(!isOpen([](auto& game) -> decltype(void(game.putOnDesktopAttackCard({}))) {}));
static_assert(!isOpen([](auto& game) -> decltype(void(game.putOnDesktopDefendCard({}))) {}));
static_assert(!isOpen([](auto& game) -> decltype(void(game.toNextAttacker())) {}));
static_assert(!isOpen([](auto& game) -> decltype(void(game.setEnabledPlayersCards())) {}));
// The same test sees a step.
static_assert(isOpen([](auto& game) -> decltype(void(game.take(0))) {}));

} // namespace

TEST(Table, ThrowingInNeedsARankOnTheTableAndRoomToAnswer)
{
    // The table holds six attacks, and the defender needs a card for each unbeaten one, including
    // the new one: 7S against KD leaves no room, against KD QD room for one more.
    const struct {
        QString table;
        QString defender;
        QString cards;
    } cases[] = {
        {"", "KD", "7C 9C AC"},
        {"", "", ""},
        {"7S/9S", "KD", "7C 9C"},
        {"7S", "KD", ""},
        {"7S", "KD QD", "7C"},
        {"7S/8S 8D", "KD QD", "7C"},
        {"7S/8S 7D/8D 6S/JS 6D/JD 6C/JC", "KD", "7C"},
        {"7S/8S 7D/8D 6S/JS 6D/JD 6C/JC 8C/QC", "KD", ""},
    };
    for (const auto& [table, defender, cards] : cases)
        EXPECT_EQ(playable({.hands = {"7C 9C AC", defender}, .table = table}, 0), cards)
            << table << " against " << defender;
}

TEST(Table, ADefendingCardCoversAnOpenAttackOrDisplacesOneThatCan)
{
    // A card pushed from its place must find another attack. When 7S is played on 8S/6H 6S/9S AD,
    // it goes to 6S, 9S moves to 8S and 6H to AD. Without an unbeaten attack there is no place at
    // all.
    const struct {
        QString table;
        QString card;
        QString after; ///< empty if the card has no place
    } cases[] = {
        {"AS", "6H", "AS/6H"},
        {"6S", "AC", ""},
        {"9H", "8H", ""},
        {"JS 7S 8S", "9S", "JS 7S/9S 8S"},
        {"7S/10S 9S", "JS", "7S/10S 9S/JS"},
        {"7S/10S 9S", "8S", "7S/8S 9S/10S"},
        {"7S/10S 9S", "6S", ""},
        {"6S/7S 8S/QS JS", "9S", "6S/7S 8S/9S JS/QS"},
        {"8S/6H 6S/9S AD", "7S", "8S/9S 6S/7S AD/6H"},
        {"7S/10S", "JS", ""},
    };
    for (const auto& [table, card, after] : cases) {
        CServerGameModel game = CPosition{.hands = {"", card}, .table = table}.game();
        EXPECT_EQ(game.strikeOff(1, cardNamed(card)) == Refusal::NONE, !after.isEmpty()) << card << " on " << table;
        EXPECT_EQ(tableText(game.desktop()), after.isEmpty() ? table : after);
    }
}

TEST(Table, ATransferNeedsOneUnbeatenRankAndAReceiverWithEnoughCards)
{
    // The receiver is the next seat that has cards, and he needs one for each attack, the
    // transferred card included: 9S 9D and 9C ask for three. In the last case the empty seat 2 is
    // passed over for seat 3, whose two cards are enough.
    const std::pair<CPosition, Refusal> cases[] = {
        {{.gameType = 1, .hands = {"JS QS KS", "9C"}, .table = "9S 9D"}, Refusal::NONE},
        {{.gameType = 1, .hands = {"JS QS", "9C"}, .table = "9S 9D"}, Refusal::RECEIVER_OUT_OF_CARDS},
        {{.gameType = 0, .hands = {"JS QS KS", "9C"}, .table = "9S"}, Refusal::NO_TRANSFER_IN_GAME},
        {{.gameType = 1, .hands = {"JS QS KS", "9C"}, .table = "9S/10S 9D"}, Refusal::TRANSFER_TOO_LATE},
        {{.gameType = 1, .hands = {"JS QS KS", "9C"}, .table = "9S 8D"}, Refusal::WRONG_RANK_TO_TRANSFER},
        {{.gameType = 1, .hands = {"JS QS KS", "9C 8C"}, .table = "8S"}, Refusal::WRONG_RANK_TO_TRANSFER},
        {{.gameType = 1, .hands = {"JS QS", "9C", ""}, .table = "9S"}, Refusal::NONE},
        {{.gameType = 1, .hands = {"JS QS", "9C", "AS"}, .table = "9S"}, Refusal::RECEIVER_OUT_OF_CARDS},
        {{.gameType = 2, .hands = {"AS", "9C", "JS QS", "KS"}, .table = "9S"}, Refusal::NO_TRANSFER_IN_GAME},
        {{.gameType = 3, .hands = {"AS", "9C", "", "JS QS"}, .table = "9S"}, Refusal::NONE},
    };
    for (const auto& [position, refusal] : cases) {
        SCOPED_TRACE(position.hands.join(" | ") + " on " + position.table);
        CServerGameModel game = position.game();
        // The question, the enabled flag and the move must agree. 9C beats nothing in these
        // positions, so it can be enabled only for a transfer. shiftUp comes last because it
        // changes the game.
        EXPECT_EQ(game.isCanCardShiftUp(cardNamed("9C")), refusal == Refusal::NONE);
        EXPECT_EQ(playable(position, 1).contains("9C"), refusal == Refusal::NONE);
        EXPECT_EQ(game.shiftUp(1, cardNamed("9C")), refusal);
    }
}

TEST(Table, TheGameEndsWithThePackWhenOnePlayerOrOneCoupleIsLeft)
{
    // In games for couples seats 0 and 2 play against 1 and 3. Cards left at seats 1 and 3
    // therefore end the game, but cards at seats 0 and 1 do not.
    const std::pair<CPosition, bool> cases[] = {
        {{.hands = {"", "7S", ""}}, true},
        {{.hands = {"", "7S", ""}, .pack = 1}, false},
        {{.hands = {"", "7S", "", "8S"}}, false},
        {{.gameType = 2, .hands = {"", "7S", "", "8S"}}, true},
        {{.gameType = 3, .hands = {"7S", "", "8S", ""}}, true},
        {{.gameType = 2, .hands = {"7S", "8S", "", ""}}, false},
    };
    for (const auto& [position, over] : cases)
        EXPECT_EQ(position.game().isGameOver(), over) << position.hands.join('|');
}

} // namespace vesk
