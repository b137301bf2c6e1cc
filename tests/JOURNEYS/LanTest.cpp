/*
 * Plays games between two whole applications in one simulated world, one hosting and the other
 * connected to it. SetUp() brings both to the main menu, sitDown() takes them from there to a
 * shared table, and expectBreak() follows the one who stays from a broken game to the rating.
 * returnToMainMenus() then closes the circle, so a test can start another game with the same pair.
 * The helpers assert inside themselves, which ends only the helper, so the tests wrap sitDown() in
 * ASSERT_NO_FATAL_FAILURE.
 */
#include "ENGINE/VIEW/TABLE/CGameDialogGameBreak.h"
#include "JOURNEYS/Journeys.h"
#include "support/CLogCapture.h"

namespace vesk {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// Anna hosts and Zoe is connected to her; both are on the main menu.
class Lan : public CSignedInTest {
protected:
    // The host has to be up before the guest connects, and the guest has to be connected before it
    // registers, so that "zoe" becomes a user of the host.
    void SetUp() override
    {
        CSignedInTest::SetUp();
        guest.start();
        guest.connectTo(host);
        guest.registerUser("zoe");
    }

    /// From their main menus to one table, with so many NPCs.
    void sitDown(int npcs = 0)
    {
        host.createGame(CGameModel::GAME_SHIFTUP);
        guest.openJoinScreen();
        // Kept as a number so that the guest can wait for this very game in its list, and so that
        // the end can prove that both sit at the same table.
        const int gameID = host.client().game.gameID();
        ASSERT_TRUE(world.runUntil([&] { return guest.screens().joinToGame->currentGameID() == gameID; }));
        guest.toggle(EVENT_SELECT_GAME);
        world.run(2s);

        // Steps to the guest among the candidates. The check comes before the accepting, as
        // otherwise an NPC could take the seat unnoticed.
        host.click("RImageButtonPrevA");
        ASSERT_EQ(host.screens().recruit->currentPlayerID(), guest.client().userID());
        host.acceptCandidates(1 + npcs);
        host.press("RImageButtonGameA");
        guest.waitFor(guest.screens().game);
        ASSERT_EQ(guest.client().game.gameID(), gameID);
    }

    // The chat must be open in the speaker's application. The two seconds give the line time to
    // reach the other one.
    void say(CTestApp& speaker, const QString& line)
    {
        speaker.user().type(line);
        speaker.user().key(Qt::Key_Return);
        world.run(2s);
    }

    void expectBreak(CTestApp& stayer, const QString& leaver)
    {
        // Only the one who stays is played, since the other has left the table.
        playUntil(world, {&stayer}, [&] { return CSimulatedPlayer(stayer).finished(); });
        // The dialog writes names in capitals.
        EXPECT_THAT(shownPictures(*find<CGameDialogGameBreak>(stayer.screen())), Contains(leaver.toUpper()));
        stayer.click("RImageButtonOk");
        stayer.waitFor(stayer.screens().rating);
    }

    void returnToMainMenus()
    {
        // Works from the rating as well as from the welcome screen, as both have this button.
        // After a break the two users stand on different ones.
        for (CTestApp* each : both) {
            each->click("RImageButtonMainMenu");
            each->waitFor(each->screens().mainMenu);
        }
    }

    CLogCapture log;
    // `both` takes the address of what `host` refers to, so `host` has to be declared before it.
    CTestApp& host = app;
    CTestApp guest{world};
    const std::vector<CTestApp*> both{&host, &guest};
};

TEST_F(Lan, TwoPeopleMeetChatAndPlayToTheEndAndThenOneLeavesTheNextGame)
{
    ASSERT_NO_FATAL_FAILURE(sitDown(1));
    for (CTestApp* each : both)
        each->choose(ID_MENUITEM_CHAT);
    say(guest, "Good luck <3");
    say(host, "Удачи!");
    for (CTestApp* each : both) {
        // The newest line comes first, and "<3" must appear as typed instead of being read as
        // markup.
        EXPECT_THAT(shownTexts(*each->overlays().chat), ElementsAre("anna: Удачи!", "zoe: Good luck <3"));
        each->click("RImageButtonClose");
    }

    playToTheRating(world, both);
    for (const CTestApp* each : both)
        expectGameIsRated(*each);

    returnToMainMenus();
    ASSERT_NO_FATAL_FAILURE(sitDown());
    playIntoTheGame(world, both);
    guest.choose(ID_MENUITEM_HOME);
    // There is no NPC in this second game, so the guest's leaving ends it for the host.
    expectBreak(host, "zoe");
    EXPECT_THAT(log.lines().filter("LAN CLIENT"), testing::IsEmpty()) << "no request had to be sent again";
}

TEST_F(Lan, TheOtherSeesTheBreakWhenTheHostGoesHomeOrTheGuestClosesTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(sitDown());
    playIntoTheGame(world, both);
    host.choose(ID_MENUITEM_HOME);
    expectBreak(guest, "anna");

    returnToMainMenus();
    ASSERT_NO_FATAL_FAILURE(sitDown());
    guest.closeWindow();
    ASSERT_TRUE(world.runUntil([&] { return guest.hasQuit(); }));
    guest.stop();
    expectBreak(host, "zoe");
}

TEST_F(Lan, AGuestWhoseHostVanishesIsToldGoesHomeAndJoinsANewGameOnceTheHostIsBack)
{
    ASSERT_NO_FATAL_FAILURE(sitDown());
    playIntoTheGame(world, both);
    // The host disappears without leaving the game first, so the guest can learn of it only from
    // requests that fail.
    host.stop();
    ASSERT_TRUE(world.runUntil([&] { return !guest.error().isEmpty(); }, 3s));
    EXPECT_EQ(guest.error(), "RImageMessageServerUnavailable");

    guest.click("RImageButtonOk");
    world.run(3s);
    guest.choose(ID_MENUITEM_HOME);
    ASSERT_EQ(&guest.screen(), guest.screens().welcome);
    // A long quiet spell on the welcome screen shows that nothing still asks for the lost host: a
    // late refusal would bring the message back.
    world.run(25s);
    EXPECT_EQ(guest.error(), "");
    EXPECT_FALSE(guest.overlays().preloader->visible());

    host.start();
    returnToMainMenus();
    ASSERT_NO_FATAL_FAILURE(sitDown());
    // The guest comes first this time, because playIntoTheGame() plays until the first application
    // has an attack to answer.
    playIntoTheGame(world, {&guest, &host});
}

} // namespace
} // namespace vesk
