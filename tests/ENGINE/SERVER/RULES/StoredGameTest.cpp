/*
 * Checks the text in which a game is stored and the view of it that a user gets. serialize and
 * restore must agree on one fixed text, and a damaged text must end in an exception rather than in
 * a game. toGameModel turns the seats so that the user comes first, and marks the other hands as
 * hidden until the game is over.
 */
#include "LIB/CStringUtils.h"
#include "support/Testing.h"
#include "support/server/CPosition.h"

namespace vesk {

TEST(StoredGame, HasAFixedText)
{
    CGamePlayer named;
    named.setID(1);
    named.setName("Веск");
    CServerGameModel game =
        CPosition{.gameType = 1, .hands = {"", "AC"}, .table = "6S/10S", .attacker = 1, .defender = 0, .round = 7}.game(
            {named});
    game.breakOff(1);

    // Base64 contains neither quotes nor '|', so the seats can be joined with '|' inside a JSON
    // string, whatever letters a name has.
    const QString seats = CStringUtils::base64_encode(game.players()[0].serializeToJSON()) + '|' +
                          CStringUtils::base64_encode(game.players()[1].serializeToJSON());
    const QString text =
        R"({"gameType":1,"gameStatus":8,"gameSaveStatus":4,"gameActionID":0,)"
        R"("desktop":"060A00000000000000000000","pack":")" +
        game.pack().serialize() + R"(","players":")" + seats +
        R"(","playersSaveStatus":"4|4","indexAttacker":1,"indexDefender":0,"offsetAttacker":0,"round":7,"roundStatus":4})";
    EXPECT_EQ(game.serialize(), text);

    // The target starts with other hands and another pack, so a stored field that restore left
    // alone would show in the comparison.
    CServerGameModel read = CPosition{.hands = {"6S", "7S", "8S"}, .pack = 9}.game();
    read.restore(text);
    EXPECT_EQ(read.serialize(), text);
}

TEST(StoredGame, ADamagedTextIsReported)
{
    const QString sound = CServerGameModel().serialize();
    // replace changes a string in place, so the damage is done to copies and sound stays usable
    // for the next one.
    QStringList damaged{"", "[]", sound.chopped(1), QString(sound).replace(R"("gameType":0)", R"("gameType":4)")};
    for (const char* key : {"desktop", "pack", "players", "playersSaveStatus"})
        damaged += QString(sound).replace(QString("\"%1\"").arg(key), "\"other\"");
    for (const QString& text : damaged)
        EXPECT_THROW(CServerGameModel().restore(text), CUnreadableGame) << text;
}

TEST(StoredGame, AViewBeginsWithItsUserAndHidesTheOtherHandsUntilTheEnd)
{
    CPosition position{.hands = {"6S", "7S", "8S", "9S"}, .pack = 5, .trump = "QD", .offset = 2};
    CServerGameModel game = position.game();
    // The game is captured by reference, so the last call sees the finished game assigned further
    // down. A player's ID is his seat plus one: user 3 sits at seat 2, and his view begins there.
    const auto seenBy = [&](int userID) {
        QStringList hands;
        const CGameModel view = game.toGameModel(0, 0, userID);
        for (const CGamePlayer& player : view.players())
            hands += QString(player.peekCard(0)->hide() ? "(%1)" : "%1").arg(handText(player));
        return hands.join(' ');
    };
    EXPECT_EQ(seenBy(3), "8S (9S) (6S) (7S)");
    EXPECT_EQ(seenBy(99), "(6S) (7S) (8S) (9S)");

    const CGameModel view = game.toGameModel(5, 2, 3);
    // The extra parentheses are needed because the macro would otherwise split its argument at the
    // commas inside the braces.
    EXPECT_THAT((std::array{view.gameID(), view.gameOwnerID(), view.gameAttackerID(), view.gameDefenderID(),
                            view.packCards().size()}),
                testing::ElementsAre(5, 2, 1, 2, 5));
    EXPECT_EQ(nameOf(view.packCards().trumpCard()), "QD");

    position.status = CGameModel::STATUS_GAMEOVER;
    game = position.game();
    EXPECT_EQ(seenBy(2), "7S 8S 9S 6S");
}

} // namespace vesk
