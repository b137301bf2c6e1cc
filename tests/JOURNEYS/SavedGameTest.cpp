/*
 * Leaves a running game through the menu, the exit button and the closed window, and each time
 * resumes it and compares the cards before playing on to the rating.
 */
#include "JOURNEYS/Journeys.h"
#include "support/table/Snapshots.h"

namespace vesk {
namespace {

class SavedGame : public CSignedInTest {
protected:
    /// Leaves the game in the middle of a round, and finds every card where it was after starting again.
    void interrupt(const std::function<void()>& leave)
    {
        playIntoTheGame(world, {&app});
        const QString cards = shownCards(app.screen());
        const QString snapshot = app.client().game.serializeToJSON();

        leave();
        app.click("RImageButtonMainMenu");
        app.waitFor(app.screens().mainMenu);
        app.press("RImageButtonContinue");
        app.click("RImageButtonGameA");
        app.waitFor(app.screens().game);
        EXPECT_EQ(shownCards(app.screen()), cards);
        // The snapshot also covers the cards that the screen keeps face down; comparing inside
        // EXPECT_TRUE keeps both long texts out of a failure.
        EXPECT_TRUE(app.client().game.serializeToJSON() == snapshot) << "the hidden cards differ";

        // Taking the cards shows that the resumed game accepts a move, and changes the position
        // before the next interruption.
        app.click("RImageButtonTakeCards");
    }

    void startAgain()
    {
        ASSERT_TRUE(world.runUntil([&] { return app.hasQuit(); }));
        app.start();
    }
};

TEST_F(SavedGame, GoesOnWithTheSameCardsAfterEveryWayOfLeavingIt)
{
    app.startGame(CGameModel::GAME_THROWUP, 1);
    interrupt([&] { app.choose(ID_MENUITEM_HOME); });
    interrupt([&] {
        app.choose(ID_MENUITEM_EXIT);
        app.click("RImageButtonExit");
        startAgain();
    });
    interrupt([&] {
        app.closeWindow();
        startAgain();
    });

    playToTheRating(world, {&app});
    expectGameIsRated(app);
}

} // namespace
} // namespace vesk
