/*
 * Checks the two waiting displays, the spinner and the splash screen, by advancing a manual clock
 * and reading what they show.
 */
#include "LIB/LANG.h"
#include "LIB/WIDGETS/CPreloader.h"
#include "LIB/WIDGETS/CSplashScreen.h"
#include "support/scene/CStageTest.h"

namespace vesk {
namespace {

using Waiting = CStageTest;

TEST_F(Waiting, TheSpinnersBrightDotRunsClockwiseEveryOtherFrame)
{
    auto* spinner = root.add<CPreloader>();
    spinner->setPreloader(true);
    const auto dots = findAll<CPictureNode>(*spinner);

    // One step takes two frames, so 6 frames bring the brightness to dot 3, with dot 2 fading
    // behind it and dot 4 dark. The 18 after them make 12 steps in all, a full round back to dot
    // 0.
    clock.advanceFrames(6);
    EXPECT_EQ(centreOf(dots[3]), QPointF(300, 250));
    EXPECT_EQ(dots[3]->opacity(), 1);
    EXPECT_EQ(dots[2]->opacity(), 0.9);
    EXPECT_EQ(dots[4]->opacity(), 0);
    clock.advanceFrames(18);
    EXPECT_EQ(dots[0]->opacity(), 1);
}

TEST_F(Waiting, OnlyTheSpinnersBackdropTakesThePointer)
{
    auto* below = root.add<CShapeNode>(AREA, Qt::white);
    auto* spinner = root.add<CPreloader>();
    spinner->setPreloader(true, false, 0.3);
    EXPECT_NE(root.nodeAt({5, 445}), below);
    // A backdrop of opacity 0.3 leaves 0.7 of the white beneath.
    EXPECT_NEAR(user.colourAt({5, 445}).redF(), 0.7, 0.01);

    spinner->setPreloader(true);
    EXPECT_EQ(root.nodeAt({5, 445}), below);
    EXPECT_EQ(root.nodeAt({325, 225}), below);
}

TEST_F(Waiting, TheSplashCountsUpToThreeDots)
{
    // The language is loaded before the splash is built, as the expected caption is Russian.
    LANG::load("ru");
    const auto* splash = root.add<CSplashScreen>();
    for (const char* expected : {"Загрузка", "Загрузка.", "Загрузка..", "Загрузка...", "Загрузка"}) {
        clock.advance(200ms);
        EXPECT_EQ(splash->text(), expected);
    }
}

} // namespace
} // namespace vesk
