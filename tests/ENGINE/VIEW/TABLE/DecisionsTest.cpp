/*
 * Checks what a snapshot makes the table say, offer and request, and what a dropped card counts
 * as, without any view. Sketches with a few fields set become models, and the decision functions
 * are called on them directly. Steps are flattened by describe() to one line of text, so a whole
 * step is compared at once, and an unexpected extra part fails the row just as a missing one does.
 */
#include "ENGINE/VIEW/TABLE/Decisions.h"

#include "support/Testing.h"
#include "support/table/Snapshots.h"

namespace vesk {

namespace {

using enum CGameEngineEvent::ID;
using enum CGameModel::Status;
using enum CGamePlayer::Action;

constexpr auto DEFENCE = CGameModel::ACTION_DEFEND;
constexpr auto PERSON = CGamePlayer::PLAYER_REAL;

/// Everything of a step in one line, with the names of the status in brackets.
QString describe(const CStatusStep& step)
{
    QStringList parts{QString(step.status).replace(R"(<span class="emb">)", "[").replace("</span>", "]")};
    // The text is built even when the part is absent, because arguments are evaluated before the
    // call; hence the value_or(0) at the optional IDs below.
    const auto mention = [&](bool present, const QString& what) {
        if (present)
            parts.append(what);
    };
    mention(step.shuffling, "shuffle");
    mention(step.delayedDeal, "deal later");
    mention(step.usersTurn, "turn");
    mention(step.button == EVENT_BEATOFF, "beat off");
    mention(step.button == EVENT_TAKE_CARDS, "take");
    mention(step.collecterID.has_value(), QString("deal to %1").arg(step.collecterID.value_or(0)));
    mention(step.callingID.has_value(), QString("fly from %1").arg(step.callingID.value_or(0)));
    // Prints the request as its number, so a row such as "ask 24 for 1" depends on the numeric
    // values of the event enum.
    mention(step.request != EVENT_NONE, QString("ask %1 for %2").arg(step.request).arg(step.calledID.value_or(0)));
    return parts.join(" | ");
}

} // namespace

// Decides the same snapshot for player 1 and for player 2. In no row do both ask: with seat 3 due
// to act, the owner asks on its behalf, while a person in seat 2 asks for itself, as in "ask 25
// for 2".
TEST(StatusStep, SharesTheRequestsOutBetweenOwnerAndGuest)
{
    const CSeatSketch guest{"AS", ACTION_NONE, PERSON};
    const struct {
        CGameSketch game;
        QString owner;
        QString guest;
    } cases[] = {
        {{.status = STATUS_SHUFFLING, .seats = {{}, guest}},
         "Shuffling deck. | shuffle | deal later",
         "Shuffling deck. | shuffle"},
        {{.status = STATUS_ROUNDCOMPLETE, .seats = {{}, guest}}, "Beaten off. | ask 24 for 1", "Beaten off."},
        {{.status = STATUS_DEALINGCARDS, .seats = {{}, guest, {"", ACTION_COLLECT}}},
         "Distributing cards. | deal to 3 | ask 25 for 3",
         "Distributing cards. | deal to 3"},
        {{.status = STATUS_DEALINGCARDS, .seats = {{}, {"", ACTION_COLLECT, PERSON}}},
         "Distributing cards. | deal to 2",
         "Distributing cards. | deal to 2 | ask 25 for 2"},
        {{.seats = {{"6S+", ACTION_ATTACK}, {"7S", ACTION_DEFEND, PERSON}}}, "Your call. | turn", "Call: [P1]."},
        {{.seats = {{"6S", ACTION_ATTACK}, {"7S", ACTION_DEFEND, PERSON}}, .table = "8D/9D"},
         "Your call. | turn | beat off",
         "Call: [P1]."},
        {{.seats = {{"8S+", ACTION_ATTACK}, {"", ACTION_DEFEND, PERSON}}, .table = "8D/9D"},
         "Your call. | turn | ask 26 for 1",
         "Call: [P1]."},
        {{.seats = {{"7S", ACTION_DEFEND}, {"", ACTION_ATTACK, PERSON}}, .table = "8D/9D"},
         "Call: [P2].",
         "Your call. | turn | ask 26 for 2"},
        {{.seats = {{"6S", ACTION_ATTACK}, guest, {"7S", ACTION_ATTACK}}},
         "Call: [P3]. | fly from 3 | ask 27 for 3",
         "Call: [P3]."},
        {{.action = DEFENCE, .seats = {{"6S", ACTION_ATTACK}, {"7S", ACTION_DEFEND, PERSON}}, .table = "8D"},
         "Defending: [P2].",
         "Your call. | turn | take"},
        {{.action = DEFENCE, .seats = {{"6S", ACTION_SHIFTUP}, guest, {"7S", ACTION_DEFEND}}, .table = "8D"},
         "Defending: [P3]. | fly from 3 | ask 28 for 3",
         "Defending: [P3]."},
        {{.status = STATUS_TAKINGCARDS, .seats = {{"8S+", ACTION_ATTACK}, {"7S", ACTION_DEFEND}}, .table = "8D"},
         "[P2] taking cards. Call: [P1]. | turn | beat off",
         "[P2] taking cards. Call: [P1]."},
        {{.status = STATUS_TAKINGCARDS, .seats = {{"6S", ACTION_ATTACK}, guest}, .table = "8D"},
         "[] taking cards. Call: [P1]. | turn | ask 26 for 1",
         "[] taking cards. Call: [P1]."},
        {{.status = STATUS_TAKINGCARDS, .seats = {{"6S", ACTION_DEFEND}, guest, {"7S", ACTION_ATTACK}}},
         "[P1] taking cards. Call: [P3]. | fly from 3 | ask 27 for 3",
         "[P1] taking cards. Call: [P3]."},
        {{.status = STATUS_TAKINGCARDS, .seats = {{"6S", ACTION_DEFEND}, guest}}, "", ""},
        {{.action = DEFENCE, .seats = {{"6S", ACTION_ATTACK}, guest}}, "", ""},
        {{.status = STATUS_INVITING, .seats = {{"6S", ACTION_ATTACK}, guest}}, "", ""},
        {{.status = STATUS_GAMEBREAK}, "One of players has left the game.", "One of players has left the game."},
    };
    for (const auto& row : cases) {
        // The difference of the pointers is the row's index, counted from 0, which a failure then
        // reports.
        SCOPED_TRACE(&row - cases);
        EXPECT_EQ(describe(decideStep(row.game.model(), 1)), row.owner);
        EXPECT_EQ(describe(decideStep(row.game.model(), 2)), row.guest);
    }
}

TEST(StatusStep, ShowsNamesAsPlainTextInTheUsersLanguage)
{
    auto game = CGameSketch{.status = STATUS_TAKINGCARDS, .seats = {{"", ACTION_DEFEND}, {"", ACTION_ATTACK}}}.model();
    // A name with markup and with the text of a placeholder: the markup has to come out escaped,
    // and the braces have to stay as they are rather than be filled with the attacker's name.
    game.players()[0].setName("<b>{PLAYER_ATTACKER}");
    game.players()[1].setName("ru|Графиня||en|Countess");

    // Player 7 sits at neither seat, so the line has no turn, button or request.
    EXPECT_EQ(describe(decideStep(game, 7)), "[&lt;b&gt;{PLAYER_ATTACKER}] taking cards. Call: [Countess].");
}

// Hearts are trumps in these rows. 7H on 7D has the same rank and also beats it, so type 3 gives
// both choices and type 2, without transfers, gives BEAT. With 7D already beaten by 8D, 7H can no
// longer transfer, even in type 1.
TEST(DroppedCard, IsATransferOnlyWhereTheGameAndTheTableAllowIt)
{
    const struct {
        int gameType;
        CGamePlayer::Action action;
        QString table;
        QString card;
        Move move;
    } cases[] = {
        {1, ACTION_ATTACK, "7D", "7S", Move::ATTACK},     {1, ACTION_SHIFTUP, "7D", "7S", Move::NONE},
        {1, ACTION_DEFEND, "7D", "7S", Move::TRANSFER},   {3, ACTION_DEFEND, "7D", "7H", Move::BEAT_OR_TRANSFER},
        {2, ACTION_DEFEND, "7D", "7H", Move::BEAT},       {1, ACTION_DEFEND, "7D", "8D", Move::BEAT},
        {1, ACTION_DEFEND, "7D/8D 7C", "7H", Move::BEAT},
    };
    for (const auto& row : cases) {
        const CGameModel game = CGameSketch{.table = row.table, .type = row.gameType}.model();
        EXPECT_EQ(decideMove(game, row.action, cardNamed(row.card)), row.move) << &row - cases;
    }
}

} // namespace vesk
