#include "ENGINE/CLIENT/KEYBOARD/CMirroredEdit.h"
#include "ENGINE/PROTOCOL/CServerMessage.h"
#include "ENGINE/VIEW/CGameChatBox.h"
#include "ENGINE/VIEW/CGameDialog.h"
#include "ENGINE/VIEW/TABLE/CGameScreenGame.h"
#include "support/app/CAppTest.h"
#include "support/table/CArrangedGame.h"
#include "support/table/Snapshots.h"

namespace vesk {

namespace {

constexpr QPointF TABLE(300, 220);

/// A user at the table of a whole application, against an NPC of its real server.
class Play : public CSignedInTest {
protected:
    /// Starts a game, puts it into `position`, and waits until that is on screen.
    void begin(const CPosition& position)
    {
        app.startGame(position.gameType);
        _game = std::make_unique<CArrangedGame>(world, app);
        _game->replace(position);
    }

    void replace(const CPosition& position) { _game->replace(position); }

    /// The server takes no move while the game's trigger is set.
    void refuseMoves()
    {
        _game->database().db().execute("UPDATE games SET action_trigger = 1");
        app.server().lost.insert(CServerMessage::MSG_TRIGGER_RESET);
    }

    CGamePlayerView& hand() const { return *find<CGamePlayerView>(app.screen()); }
    void play(const QString& card, QPointF to = TABLE) { app.user().drag(gripOf(hand(), card), to); }
    bool showsDialog() const { return !findShown<CGameDialog>(app.screen()).isEmpty(); }

    /// The table as the server has it.
    QString stored() const { return tableText(_game->stored().desktop()); }

    /// Waits until the user is to move with `cards` on the table.
    testing::AssertionResult usersTurnWith(const QString& cards)
    {
        const auto shown = [this] { return shownCards(*find<CGameDesktopView>(app.screen())); };
        if (world.runUntil([&] { return shown() == cards && shownTexts(app.screen()).contains("Your call."); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << shown() << "; " << shownTexts(app.screen()).join(", ");
    }

private:
    std::unique_ptr<CArrangedGame> _game;
};

} // namespace

TEST_F(Play, AttacksThrowsInAndBeatsOff)
{
    begin({.hands = {"6S 7D AC KC", "7S 8D 9C AH"}});
    play("6S", {300, 100});
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(shownCards(hand()), "6S KC AC 7D");

    play("6S");
    EXPECT_EQ(stored(), "6S");
    ASSERT_TRUE(usersTurnWith("6S 7S"));
    play("AC");
    play("7D");
    EXPECT_EQ(stored(), "6S/7S 7D");
    ASSERT_TRUE(usersTurnWith("6S 7S 7D 8D"));

    // With two cards each and the stock empty, the NPC leads the one that the other does not beat.
    app.click("RImageButtonBeatOff");
    ASSERT_TRUE(usersTurnWith("AH"));
    EXPECT_EQ(shownCards(hand()), "KC AC");
}

TEST_F(Play, BeatsAndThenTakes)
{
    begin({.hands = {"9S 6D 7D", "9C AD KD"}, .table = "8S", .attacker = 1, .defender = 0});
    play("9S");
    EXPECT_EQ(stored(), "8S/9S");
    ASSERT_TRUE(usersTurnWith("8S 9S 9C"));

    app.click("RImageButtonTakeCards");
    EXPECT_TRUE(world.runUntil([&] { return shownCards(hand()) == "8S 9S 9C 6D 7D"; })) << shownCards(hand());
}

TEST_F(Play, TheChatsLinesLetTheHandItsButtonAndPreferencesBeUsedAndABlankLineIsNotSent)
{
    begin({.hands = {"9S 6D 7D", "9C AD KD"}, .table = "8S", .attacker = 1, .defender = 0});
    app.choose(ID_MENUITEM_CHAT);
    const CGameChatBox& chat = *app.overlays().chat;
    for (const QString line : {"", "1", "2", "3", "4", "5", " "}) {
        app.user().fill(find<CMirroredEdit>(chat), line);
        app.user().key(Qt::Key_Return);
    }
    app.user().click(find<CSimpleButton>(chat, "RImageButtonSendMessage"));
    world.run(2s);
    // The blank is still in the edit.
    EXPECT_THAT(shownTexts(chat), testing::ElementsAre("anna: 5", "anna: 4", "anna: 3", "anna: 2", "anna: 1", " "));

    play("9S");
    EXPECT_EQ(stored(), "8S/9S");
    ASSERT_TRUE(usersTurnWith("8S 9S 9C"));
    app.click("RImageButtonTakeCards");
    EXPECT_TRUE(world.runUntil([&] { return shownCards(hand()) == "8S 9S 9C 6D 7D"; })) << shownCards(hand());

    app.choose(ID_MENUITEM_PREFERENCE);
    app.press("RImageButtonOk");
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_GAME");
    EXPECT_TRUE(chat.visible());
}

TEST_F(Play, TransfersAndAsksWhenTheCardCouldAlsoBeat)
{
    const CPosition attacked{.gameType = CGameModel::GAME_SHIFTUP,
                             .hands = {"8D 8H 6C", "AD KD QD"},
                             .table = "8S",
                             .attacker = 1,
                             .defender = 0};
    begin(attacked);
    play("8D");
    EXPECT_FALSE(showsDialog());
    EXPECT_EQ(stored(), "8S 8D");

    for (const auto& [button, table] :
         {std::pair("RImageButtonShiftUp", "8S 8H"), std::pair("RImageButtonStrikeOff", "8S/8H")}) {
        replace(attacked);
        play("8H");
        world.run(2s);
        EXPECT_EQ(stored(), "8S");
        app.click(button);
        EXPECT_FALSE(showsDialog());
        EXPECT_EQ(stored(), table);
    }
}

TEST_F(Play, DragOutlastsSnapshots)
{
    begin({.hands = {"AC 6S 7D", "7S 8D 9C"}});
    app.user().press(gripOf(hand(), "6S"));
    app.user().move(TABLE);
    world.run(3s);
    EXPECT_EQ(shownCards(hand()), "AC 7D 6S");

    app.user().release(TABLE);
    EXPECT_EQ(stored(), "6S");
}

TEST_F(Play, UserPlaysAgainAfterARefusedMove)
{
    // With the hand in suit order and the drag outlasting a poll, no later snapshot differs from the one on show.
    begin({.hands = {"6S AC 7D", "7S 8D 9C"}});
    app.user().press(gripOf(hand(), "6S"));
    world.run(2s);
    refuseMoves();
    app.user().release(TABLE);
    EXPECT_EQ(app.server().last(CServerMessage::MSG_ATTACK).integer("card"), cardNamed("6S").hash());
    EXPECT_EQ(stored(), "");

    app.server().lost.clear();
    world.run(1s);
    play("7D");
    EXPECT_EQ(stored(), "7D");
}

TEST_F(Play, ASnapshotThatComesAfterTheEndDialogsOkBringsNeitherItNorItsSoundBack)
{
    using enum CGameModel::Status;
    for (const auto& [status, sound] :
         {std::pair(STATUS_GAMEOVER, "RSoundGameOverWin"), std::pair(STATUS_GAMEBREAK, "RSoundGameOverLose")}) {
        app.startGame();
        // Only the test answers the polls from here on.
        app.server().lost.insert(CServerMessage::MSG_GAME_SNAPSHOT);
        const QString ended = CGameSketch{.status = status, .seats = {{}, {}}}.model().serializeToJSON();
        for (int poll = 0; poll < 4; ++poll)
            app.server().reply(CClientMessage::MSG_GAME_SNAPSHOT, ended);
        ASSERT_TRUE(showsDialog());
        const qsizetype played = world.audio.played().count(sound);
        ASSERT_GT(played, 0);

        app.click("RImageButtonOk");
        // The answer to a poll that went out just before the press.
        app.server().reply(CClientMessage::MSG_GAME_SNAPSHOT, ended);
        EXPECT_FALSE(showsDialog()) << status;
        app.settle();
        EXPECT_EQ(app.screenName(), "GAME_SCREEN_RATING");
        EXPECT_EQ(world.audio.played().count(sound), played) << status;

        app.server().lost.clear();
        app.choose(ID_MENUITEM_HOME);
        app.press("RImageButtonMainMenu");
    }
}

} // namespace vesk
