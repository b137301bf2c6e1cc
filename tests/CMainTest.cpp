#include "support/app/CAppTest.h"

#include <QCoreApplication>

namespace vesk {
namespace {

TEST_F(CAppTest, BuildsItsHalvesAsSoonAsItsWindowIsShownWithoutWaitingForAFrame)
{
    app.create();
    QCoreApplication::processEvents();
    EXPECT_FALSE(app.started()) << "a window that is not shown waits for its first frame";

    app.stage().show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(app.started());
    app.stage().hide();
}

TEST_F(CAppTest, AWindowThatIsNeverShownStartsAtItsFirstFrameAndShowingItLaterBuildsNothingAgain)
{
    app.start();
    const CClientState* const client = &app.client();
    app.stage().show();
    QCoreApplication::processEvents();
    EXPECT_EQ(&app.client(), client);
    EXPECT_EQ(app.screenName(), "GAME_SCREEN_WELCOME");
    app.stage().hide();
}

} // namespace
} // namespace vesk
