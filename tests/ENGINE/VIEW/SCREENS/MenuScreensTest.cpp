/*
 * Drives the welcome, main menu, create game, preference, rules and about screens one at a time
 * with simulated clicks, pointer moves and clock steps. Expectations look at the pictures, texts
 * and positions on show and at the events a screen has reported. Reading the reports also empties
 * them, so each check covers only what happened since the one before. Many clicks go to fixed
 * coordinates, so moving a control on its screen means changing the points here as well.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenAbout.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenCreateGame.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenMainMenu.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenPreference.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenRules.h"
#include "ENGINE/VIEW/SCREENS/CGameScreenWelcome.h"
#include "ENGINE/VIEW/SCREENS/CScreenTest.h"
#include "support/CSeededRandom.h"

#include <set>

namespace vesk {
namespace {

using WelcomeScreen = CScreenTest<CGameScreenWelcome>;

TEST_F(WelcomeScreen, LeadsOnOnlyOnceReady)
{
    EXPECT_THAT(texts(), ElementsAre("Ver: 4.2"));
    const auto* version = find<CTextNode>(*screen);
    // The text hangs by its lower right corner at (582, 432), so its position has to be worked out
    // from its measured size.
    EXPECT_EQ(version->pos(), QPointF(582 - version->textWidth(), 432 - version->textHeight()));
    press("MainMenu");
    EXPECT_THAT(reports(), IsEmpty());

    screen->setReady(true);
    user.press(centreOf(button("MainMenu")));
    EXPECT_THAT(reports(), ElementsAre(EVENT_MAIN_MENU));
}

TEST_F(WelcomeScreen, SparklesLieOnTheLanguagesLogoAndTurnAtTwoPacesOnTheSameFrames)
{
    EXPECT_EQ(find<CFlashLight>(*screen)->pos(), QPointF(190, 175));

    // The logo and the place of its sparkles depend on the language, so the screen is built again
    // after the language has been loaded.
    LANG::load("ru");
    build();
    EXPECT_THAT(pictures(), Contains("RImageLogoA_RU"));
    EXPECT_EQ(find<CFlashLight>(*screen)->pos(), QPointF(123, 253));

    const auto turns = [&] {
        std::vector<qreal> angles;
        for (const CFlashLight* sparkle : findAll<CFlashLight>(*screen))
            angles.push_back(sparkle->childNodes().first()->rotation());
        return angles;
    };
    // Whenever any of them steps, the stage has to draw: that should happen only four times a second.
    int drawn = 0;
    // Runs one second frame by frame and counts the frames in which at least one sparkle moved.
    // Sparkles of different pace that stepped on different frames would push the count above 4.
    for (int frame = 0; frame < CClock::FRAME_RATE; ++frame) {
        const std::vector<qreal> before = turns();
        clock.advanceFrames(1);
        drawn += turns() != before;
    }
    EXPECT_EQ(drawn, 4);
    const std::vector<qreal> angles = turns();
    // All sparkles have moved for the same time, so two distinct angles mean two paces.
    EXPECT_EQ(std::set<qreal>(angles.begin(), angles.end()).size(), 2);
}

using MainMenuScreen = CScreenTest<CGameScreenMainMenu>;

TEST_F(MainMenuScreen, ReportsItsEnabledItems)
{
    // The indexes -1 and 5 lie outside the menu and must be ignored. Only the continue item is
    // really disabled, so five clicks bring four events. The plus turns the enumerator into an
    // int, as the list needs elements of one type.
    for (const int index : {-1, 5, +CGameScreenMainMenu::MENUITEM_CONTINUE})
        screen->setMenuItemEnabled(index, false);
    for (const qreal y : {135, 180, 225, 270, 315})
        user.click({300, y});
    EXPECT_THAT(reports(), ElementsAre(EVENT_MENUITEM_NEW_GAME, EVENT_MENUITEM_RATING, EVENT_MENUITEM_RULES,
                                       EVENT_MENUITEM_ABOUT));
}

class CreateGameScreen : public CScreenTest<CGameScreenCreateGame> {
protected:
    // In the order of the costs: throw-up, shift-up, then the same two for couples.
    static constexpr QPointF VARIANTS[] = {{300, 190}, {300, 225}, {300, 260}, {300, 295}};

    std::vector<int> pressAll()
    {
        for (const QPointF variant : VARIANTS)
            user.click(variant);
        return reports();
    }

    // An empty list means that the cost box is hidden once the pointer has arrived.
    QStringList costShownAt(QPointF position)
    {
        user.move(position);
        const auto* box = find<CCostBox>(*screen);
        return box->visible() ? shownPictures(*box) : QStringList();
    }
};

TEST_F(CreateGameScreen, OffersWhatTheBalanceCovers)
{
    EXPECT_THAT(pressAll(), ElementsAre(EVENT_CREATE_THROWUP, EVENT_CREATE_SHIFTUP, EVENT_CREATE_THROWUP_COUPLE,
                                        EVENT_CREATE_SHIFTUP_COUPLE));
    // The second variant costs exactly the balance of 20 and is still offered, while 30 and 40 are
    // not.
    setCosts({10, 20, 30, 40});
    screen->setBalance(20);
    EXPECT_THAT(pressAll(), ElementsAre(EVENT_CREATE_THROWUP, EVENT_CREATE_SHIFTUP));
}

TEST_F(CreateGameScreen, TellsTheCostOfAnAffordableVariantUnderThePointer)
{
    setCosts({5, 1000, 0, 2000});
    screen->setBalance(1500);
    const auto* panel = find<CPanel>(*screen);

    EXPECT_THAT(costShownAt(VARIANTS[0]), ElementsAre("RImageLabelCost_EN", "5"));
    // The width is kept while the price has one digit, to show that the panel grows for "1000".
    const qreal narrow = panel->width();
    EXPECT_THAT(costShownAt(VARIANTS[1]), Contains("1000"));
    EXPECT_GT(panel->width(), narrow);

    // The box is still showing from the variant before, so these moves also check that it is taken
    // away again.
    EXPECT_THAT(costShownAt(VARIANTS[3]), IsEmpty()) << "too dear";
    EXPECT_THAT(costShownAt(VARIANTS[2]), IsEmpty()) << "free";
}

using PreferenceScreen = CScreenTest<CGameScreenPreference>;

TEST_F(PreferenceScreen, KeepsExactlyOneCardBackChosen)
{
    const auto checked = [&] {
        QList<int> indexes;
        for (const auto* radio : findAll<CSimpleRadioButton>(*screen)) {
            if (radio->checked())
                indexes.append(radio->index);
        }
        return indexes;
    };
    EXPECT_THAT(checked(), ElementsAre(0));

    // The second click on the same card back must not clear the choice.
    user.click({380, 270});
    user.click({380, 270});
    EXPECT_THAT(checked(), ElementsAre(3));
    EXPECT_EQ(screen->shirtIndex(), 3);
    EXPECT_THAT(reports(), IsEmpty());

    // Indexes out of range go to the nearest end: 7 becomes 4, the last card back, and -2 becomes
    // 0.
    screen->setShirtIndex(7);
    EXPECT_THAT(checked(), ElementsAre(4));
    screen->setShirtIndex(-2);
    EXPECT_THAT(checked(), ElementsAre(0));
}

TEST_F(PreferenceScreen, SwitchesOnlyReportAndChangeWhenSet)
{
    user.click({185, 325});
    user.click({345, 325});
    EXPECT_THAT(reports(), ElementsAre(EVENT_SOUND, EVENT_MUSIC));
    EXPECT_FALSE(screen->soundMute());

    // Setting one switch from outside changes that switch alone and reports nothing, unlike a
    // click, which reports and changes nothing.
    screen->setSoundMute(true);
    EXPECT_TRUE(screen->soundMute());
    EXPECT_FALSE(screen->musicMute());
    EXPECT_THAT(reports(), IsEmpty());
}

using RulesScreen = CScreenTest<CGameScreenRules>;

TEST_F(RulesScreen, TurnsEightPagesAndStaysOnTheLastOneShown)
{
    EXPECT_FALSE(button("PrevA")->visible());
    // Pages run from 0 to 7. The eighth press comes on the last page and must leave it showing, so
    // that one step back gives page 6.
    for (int page = 0; page < 8; ++page) {
        EXPECT_THAT(pictures(), Contains(QString("RImageRules%1_EN").arg(page)));
        press("NextA");
    }
    EXPECT_FALSE(button("NextA")->visible());

    press("PrevA");
    screen->hide();
    screen->show();
    EXPECT_THAT(pictures(), Contains("RImageRules6_EN"));
    EXPECT_THAT(reports(), IsEmpty());
}

using AboutScreen = CScreenTest<CGameScreenAbout>;

TEST_F(AboutScreen, ScrollsItsCreditsRoundWhileShown)
{
    const auto* credits = find<CTextNode>(*screen);
    const int height = credits->textHeight();
    ASSERT_GT(height, 35);

    // The window moves down one unit every 100 ms. With a height of 200 it reaches 200 after 20
    // seconds, just past the text, and the next step sets it to -204, from where the credits come
    // in again.
    clock.advance(height * 100ms);
    EXPECT_EQ(credits->scrollWindow(), QRectF(0, height, 280, 35));
    clock.advance(100ms);
    EXPECT_EQ(credits->scrollWindow().top(), -height - 4);

    // Time that passes while the screen is hidden does not scroll the credits, and showing it
    // starts them from the top.
    screen->hide();
    clock.advance(1s);
    EXPECT_EQ(credits->scrollWindow().top(), -height - 4);
    screen->show();
    EXPECT_EQ(credits->scrollWindow().top(), 0);
}

} // namespace
} // namespace vesk
