/*
 * Drives buttons, toggles and sparkles on a test stage with a simulated pointer and a manual
 * clock, and checks their reports, states and pictures. A report is the changed signal, read
 * through eventID(): for a plain button 3 comes on entering, 1 on the press, 2 on the release and
 * 4 on leaving. Handlers may disable, hide or destroy a button in the middle of a report. Sparkles
 * are watched through the rotation and opacity of their picture.
 */
#include "LIB/LANG.h"
#include "LIB/WIDGETS/CFlashLight.h"
#include "LIB/WIDGETS/CSimpleButton.h"
#include "LIB/WIDGETS/CSimpleCheckBox.h"
#include "LIB/WIDGETS/CSimpleRadioButton.h"
#include "support/CSeededRandom.h"
#include "support/scene/CReports.h"
#include "support/scene/CStageTest.h"

#include <QPointer>

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr QPointF HERE(100, 100);
constexpr QPointF THERE(400, 100);
constexpr QPointF AWAY(300, 400);

class Button : public CStageTest {
protected:
    CSimpleButton* add(QPointF centre, const QString& name = "RImageButtonProfileSave")
    {
        auto* button = root.add<CSimpleButton>(name);
        button->setPos(centre);
        return button;
    }
};

TEST_F(Button, ReportsComeBeforeTheFrameOnHoverAndAfterItOnAPress)
{
    CSimpleButton* button = add(HERE);
    QStringList seen;
    // Removing the name leaves the bare frame, such as Hover.
    const auto frame = [&] { return shownPictures(*button).join("").remove("RImageButtonProfileSave"); };
    QObject::connect(button, &CComponent::changed, [&] { seen.append(QString::number(button->eventID()) + frame()); });

    user.move(HERE);
    seen.append(frame());
    user.press(HERE);
    // One pixel of movement ends the Active frame without a report, though the button is still
    // held down.
    user.move(HERE + QPointF(1, 0));
    seen.append(frame());
    user.release(HERE);
    clock.advanceFrames(1);
    seen.append(frame());
    // Silent too: the release left the Normal frame, and this move brings Hover back, as 4Hover
    // below shows.
    user.move(HERE);
    user.move(AWAY);
    seen.append(frame());
    EXPECT_THAT(seen, ElementsAre("3Normal", "Hover", "1Active", "Hover", "2Normal", "Normal", "4Hover", "Normal"));
}

TEST_F(Button, APressOnOneIsReleasedOnTheOther)
{
    CReports first(add(HERE));
    CReports second(add(THERE));
    user.drag(HERE, THERE);
    // The pressed button does not hold on to the pointer: it sees the pointer leave, and the
    // second gets a release without a press.
    EXPECT_THAT(first.take(), ElementsAre(3, 1, 4));
    EXPECT_THAT(second.take(), ElementsAre(3, 2));
}

TEST_F(Button, DisabledByItsOwnPressItStaysSilentAndRemembersTheHover)
{
    CSimpleButton* button = add(HERE);
    CReports reports(button);
    QObject::connect(button, &CSimpleButton::pressed, [&] { button->setEnabled(false); });

    user.click(HERE);
    user.click(HERE);
    EXPECT_THAT(reports.take(), ElementsAre(3, 1));
    EXPECT_THAT(shownPictures(root), ElementsAre("RImageButtonProfileSaveDisabled"));

    // The button is still disabled here, so it misses the leaving. Enabled again, it takes the
    // pointer's return for a stay: no report 3, yet the hover state.
    user.move(AWAY);
    button->setEnabled(true);
    user.move(HERE);
    EXPECT_THAT(reports.take(), IsEmpty());
    EXPECT_EQ(button->state(), CSimpleButton::STATE_HOVER);
}

TEST_F(Button, MayBeHiddenOrDestroyedInsideAnyReport)
{
    for (const int fatal : {1, 2, 3, 4}) {
        const QPointer<CSimpleButton> button = add(HERE);
        QObject::connect(button, &CComponent::changed, [&] {
            if (button->eventID() == fatal)
                delete button;
        });
        // A click brings 3, 1 and 2 and the move away 4, so whichever number is fatal comes up.
        user.click(HERE);
        user.move(AWAY);
        EXPECT_TRUE(button.isNull()) << fatal;
    }

    CSimpleButton* button = add(HERE);
    CReports reports(button);
    QObject::connect(button, &CSimpleButton::pressed, button, &CNode::hide);
    user.click(HERE);
    // Hiding counts as leaving: 4 comes in place of the release.
    EXPECT_THAT(reports.take(), ElementsAre(3, 1, 4));
    EXPECT_EQ(button->state(), CSimpleButton::STATE_NORMAL);
}

TEST_F(Button, ACaptionedOneTakesTheUsersLanguageAndReportsThroughItsOwner)
{
    struct CDialog : CComponent {
        CSimpleButton* ok = addButton("RImageButtonOk", 43, HERE);
    };
    LANG::load("ru");
    auto* dialog = root.add<CDialog>();
    CReports reports(dialog);
    dialog->ok->setFrameImage(4, CPicture("RImageFlashLightA"));
    EXPECT_EQ(centreOf(dialog->ok), HERE);

    user.press(HERE);
    EXPECT_THAT(shownPictures(root), ElementsAre("RImageButtonOkActive_RU"));
    user.release(HERE);
    EXPECT_THAT(reports.take(), ElementsAre(43));
    dialog->ok->setEnabled(false);
    // Disabled, it shows nothing, not even the picture set above for frame 4.
    EXPECT_THAT(shownPictures(root), IsEmpty());
}

using Toggle = CStageTest;

TEST_F(Toggle, ReportsPressesAndLeavesTheCheckingToItsOwner)
{
    auto* box = root.add<CSimpleCheckBox>("RImageCheckboxA");
    box->setPos(HERE);
    CReports reports(box);

    user.press(HERE);
    EXPECT_EQ(box->state(), 2);
    user.release(HERE);
    // Back to 0, which is unchecked: a click only reports.
    EXPECT_EQ(box->state(), 0);
    EXPECT_THAT(reports.take(), ElementsAre(1, 2));

    user.move(HERE);
    box->setChecked(true);
    box->setChecked(true);
    // Checked under the pointer is 5, checked without it 4. Neither setChecked() nor the leaving
    // is reported, so 3 stays the only report.
    EXPECT_EQ(box->state(), 5);
    user.move(AWAY);
    EXPECT_EQ(box->state(), 4);
    EXPECT_THAT(reports.take(), ElementsAre(3));
    EXPECT_THAT(shownPictures(root), ElementsAre("RImageCheckboxAOn"));
}

TEST_F(Toggle, WithoutPicturesItDrawsItselfAndStillTakesThePointer)
{
    for (CToggle* toggle : QList<CToggle*>{root.add<CSimpleCheckBox>(), root.add<CSimpleRadioButton>()}) {
        toggle->setPos(HERE);
        toggle->setFrameImage(8, CPicture("RImageFlashLightA"));
        QObject::connect(toggle, &CToggle::pressed, [&] { toggle->setChecked(true); });
        EXPECT_EQ(user.colourAt(HERE), QColor(0xE0E0E0));
        user.click(HERE);
        EXPECT_EQ(user.colourAt(HERE), QColor(0x4080F0));
        // Both toggles use the same place, so the first must go before the second is clicked.
        delete toggle;
    }
}

using Sparkle = CStageTest;

TEST_F(Sparkle, StepsEveryThirdFrameFadingAllTheWayOutAndInAsItTurns)
{
    const CSeededRandom random;
    auto* sparkle = root.add<CFlashLight>(CPicture("RImageFlashLightA"));
    sparkle->setPos(HERE);
    const auto* star = find<CPictureNode>(root);

    bool fadingIn = false;
    for (int step = 1; step <= 360; ++step) {
        const qreal before = star->opacity();
        clock.advanceFrames(2);
        ASSERT_EQ(star->rotation(), step - 1);
        clock.advanceFrames(1);
        ASSERT_EQ(star->rotation(), step % 360);
        ASSERT_EQ(centreOf(star), HERE);

        // The sign is turned so that progress in the current direction is positive. At either end
        // the star keeps its opacity for one step and then fades the other way. A step that lands
        // on an end may be shorter than 0.1, so it is not measured; between the ends, opacity
        // stays at 0.1 or more.
        const qreal change = (star->opacity() - before) * (fadingIn ? 1 : -1);
        if (before == (fadingIn ? 1 : 0)) {
            ASSERT_EQ(change, 0);
            fadingIn = !fadingIn;
        } else if (star->opacity() != (fadingIn ? 1 : 0)) {
            ASSERT_TRUE(change >= 0.1 && change < 0.3 && star->opacity() >= 0.1) << step;
        }
    }
}

TEST_F(Sparkle, ThoseMadeAFrameApartStepTogetherSoThatTheyAreDrawnInOneRepaint)
{
    const CSeededRandom random;
    auto* first = root.add<CFlashLight>(CPicture("RImageFlashLightA"));
    clock.advanceFrames(1);
    auto* second = root.add<CFlashLight>(CPicture("RImageFlashLightA"));
    second->setPos(THERE);
    const auto turn = [](const CFlashLight* sparkle) { return sparkle->childNodes().first()->rotation(); };

    int steps = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const qreal before = turn(first);
        clock.advanceFrames(1);
        steps += turn(first) != before;
        ASSERT_EQ(turn(first), turn(second)) << frame;
    }
    // The first was a frame old before the loop, so this is its frame 31, with steps at 3, 6 and
    // so on to 30. The three frames below pass 33, its eleventh step.
    EXPECT_EQ(steps, 10);

    // A sparkle that goes leaves the others their pace.
    delete second;
    clock.advanceFrames(3);
    EXPECT_EQ(turn(first), 11);
}

TEST_F(Sparkle, WaitsWithoutATimerWhileItsScreenIsHidden)
{
    const CSeededRandom random;
    CNode* screen = root.add();
    const auto* sparkle = screen->add<CFlashLight>(CPicture("RImageFlashLightA"));
    const auto turn = [&] { return sparkle->childNodes().first()->rotation(); };
    clock.advanceFrames(30);
    ASSERT_EQ(turn(), 10);

    screen->hide();
    clock.advanceFrames(30);
    EXPECT_EQ(turn(), 10);
    EXPECT_EQ(clock.armedTimers(), 0U);

    screen->show();
    clock.advanceFrames(30);
    // 20 and not 30: the hidden time is not made up.
    EXPECT_EQ(turn(), 20);
}

} // namespace
} // namespace vesk
