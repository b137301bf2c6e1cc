/*
 * Moves a simulated user's pointer over a stage and checks which nodes hear it, and in what order.
 * Each square logs its signals as words such as "enter inner", and reading the log empties it, so
 * an expectation covers just the steps since the last one. The pointer's place and the nodes it
 * has entered carry over from step to step, so the steps of a test cannot be reordered.
 */
#include "PLATFORM/SCENE/CShapeNode.h"
#include "support/scene/CStageTest.h"

namespace vesk {
namespace {

class Pointer : public CStageTest {
protected:
    /// A square of 100 that writes what it hears into the log.
    CNode* square(CNode& parent, const QString& name, QPointF corner)
    {
        auto* node = parent.add<CShapeNode>(QRectF(0, 0, 100, 100), rgb(0, 0));
        node->setPos(corner);
        const std::pair<void (CNode::*)(CPointerEvent&), const char*> inputs[] = {{&CNode::pointerEntered, "enter "},
                                                                                  {&CNode::pointerLeft, "leave "},
                                                                                  {&CNode::pointerPressed, "press "},
                                                                                  {&CNode::pointerReleased, "release "},
                                                                                  {&CNode::pointerClicked, "click "}};
        // Qt calls handlers in the order of connection, so a square logs an input before a handler
        // that a test adds later can stop it or destroy the node.
        for (const auto& [signal, word] : inputs)
            QObject::connect(node, signal, [this, line = word + name] { _log.append(line); });
        return node;
    }

    QString heard() { return std::exchange(_log, {}).join(", "); }

private:
    QStringList _log;
};

TEST_F(Pointer, GoesToTheTopmostNodeAndUpAndIsNotGrabbed)
{
    CNode* outer = square(root, "outer", {0, 0});
    square(*outer, "inner", {50, 0});
    square(root, "other", {120, 0});

    user.click({60, 10});
    EXPECT_EQ(heard(), "enter inner, enter outer, press inner, press outer, release inner, release outer, "
                       "click inner, click outer");
    // At x = 10 only outer is under the pointer, and it was already entered as the container of
    // inner, so it is not entered again. At x = 130 other covers inner; the press and the release
    // fall on different nodes, so no click follows.
    user.press({10, 10});
    user.release({130, 10});
    EXPECT_EQ(heard(), "leave inner, press outer, leave outer, enter other, release other");

    outer->raise();
    // Raising outer lifts inner, which spans x from 50 to 150, above other. Outer is entered too,
    // though its own square ends at 100.
    user.move({130, 10});
    user.leaveWindow();
    EXPECT_EQ(heard(), "leave other, enter inner, enter outer, leave inner, leave outer");
}

TEST_F(Pointer, AStoppedInputMissesTheContainersButNotTheStage)
{
    CNode* inner = square(*square(root, "outer", {0, 0}), "inner", {0, 0});
    QObject::connect(inner, &CNode::pointerReleased, [](CPointerEvent& event) { event.stop(); });
    QPointF released;
    QObject::connect(&stage, &CStage::pointerReleased, [&](QPointF position) { released = position; });

    user.release({30, 40});
    EXPECT_EQ(heard(), "enter inner, enter outer, release inner");
    EXPECT_EQ(released, QPointF(30, 40));
}

TEST_F(Pointer, FollowsChangesOfTheSceneWhileItRests)
{
    square(root, "below", {0, 0});
    CNode* screen = square(root, "screen", {300, 0});
    // The two offsets cancel out: the button covers x from 0 to 100 on the stage, while the
    // screen's own square stays away at 300.
    CNode* button = square(*screen, "button", {-300, 0});
    button->setHandCursor(true);
    user.move({10, 10});
    EXPECT_EQ(heard(), "enter button, enter screen");
    EXPECT_EQ(stage.viewport()->cursor().shape(), Qt::PointingHandCursor);

    // Each change builds on the ones before. With its children disabled, the screen is still hit
    // through the button's area; once the button is hidden that area is gone, and below is
    // reached.
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[&] { screen->setChildrenPointerEnabled(false); }, "leave button"},
        {[&] { screen->setPointerEnabled(false); }, "leave screen, enter below"},
        {[&] { screen->setPointerEnabled(true); }, "leave below, enter screen"},
        {[&] { button->hide(); }, "leave screen, enter below"},
    };
    for (const auto& [change, expected] : changes) {
        change();
        // The pointer itself does not move, so it takes a frame for the change to be noticed.
        clock.advanceFrames(1);
        EXPECT_EQ(heard(), expected);
        EXPECT_EQ(stage.viewport()->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(Pointer, RespectsTurnsScrollWindowsAndTheEdgeOfTheArea)
{
    // Turned about its corner at x = 200, the square covers x from 100 to 200, so 190 hits it and
    // 210 does not.
    square(root, "turned", {200, 0})->setRotation(90);
    CNode* window = root.add();
    square(*window, "scrolled", {0, 200});
    window->setPos(0, 300);
    // Content row 250 now shows at the window's top, y = 300, and 20 rows are visible. So y = 310
    // hits row 260 of the content, while 290 and 320 fall outside the window.
    window->setScrollWindow({0, 250, 100, 20});
    square(root, "offstage", {550, 0});
    user.picture({1500, 900});

    // The last point lies within the offstage square, which spans x from 550 to 650, but beyond
    // the edge of the area.
    for (const QPointF miss : {QPointF(210, 10), QPointF(10, 290), QPointF(10, 320), QPointF(610, 10)})
        user.move(miss);
    EXPECT_EQ(heard(), "");
    user.move({190, 10});
    user.move({10, 310});
    EXPECT_EQ(heard(), "enter turned, leave turned, enter scrolled");
}

TEST_F(Pointer, AHandlerMayDestroyTheNodesThatTheInputHasYetToReach)
{
    CNode* outer = square(root, "outer", {0, 0});
    CNode* middle = square(*outer, "middle", {0, 0});
    // Deleting middle also destroys inner while its signal is still being handled. The press must
    // skip middle and still reach outer; no click follows, since the node that was pressed is
    // gone.
    QObject::connect(square(*middle, "inner", {0, 0}), &CNode::pointerPressed, [&] { delete middle; });

    user.click({10, 10});
    EXPECT_EQ(heard(), "enter inner, enter middle, enter outer, press inner, press outer, release outer");
}

} // namespace
} // namespace vesk
