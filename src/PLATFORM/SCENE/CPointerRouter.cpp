/*
 * Turns the window's mouse and wheel events into signals of the nodes under the pointer. The path
 * runs from route() to a handler, which calls moveTo() to store the position and bring the hover
 * up to date, then collects the chain of nodes, innermost first, and hands it to deliver(). For
 * moves, presses and releases the stage's own signal comes last. CStage also calls updateHover()
 * between events, since what lies under a resting pointer can change.
 */
#include "PLATFORM/SCENE/CPointerRouter.h"

#include "PLATFORM/SCENE/CStage.h"

#include <QMouseEvent>

namespace vesk {

bool CPointerRouter::route(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseMove:
        move(static_cast<const QMouseEvent&>(event));
        return true;
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press, so without it the second release of a double
    // click would have no press to match.
    case QEvent::MouseButtonDblClick:
        press(static_cast<const QMouseEvent&>(event));
        return true;
    case QEvent::MouseButtonRelease:
        release(static_cast<const QMouseEvent&>(event));
        return true;
    case QEvent::Wheel:
        wheel(static_cast<const QWheelEvent&>(event));
        return true;
    case QEvent::Leave:
        _inWindow = false;
        updateHover();
        return true;
    default:
        return false;
    }
}

void CPointerRouter::updateHover()
{
    // The new chain is stored before any signal goes out, so an updateHover() set off by a
    // listener compares with it and does not announce the same nodes again.
    const Chain before = std::exchange(_hovered, chainUnderPointer());
    const auto without = [](Chain nodes, const Chain& others) {
        nodes.removeIf([&](const QPointer<CNode>& node) { return others.contains(node); });
        return nodes;
    };
    const Chain entered = without(_hovered, before);
    deliver(without(before, _hovered), &CNode::pointerLeft, {_position});
    deliver(entered, &CNode::pointerEntered, {_position});

    Qt::CursorShape cursor = Qt::ArrowCursor;
    // The innermost node with a shape other than the arrow decides; an arrow leaves the choice to
    // the parent.
    for (const auto& node : std::as_const(_hovered)) {
        if (node && cursor == Qt::ArrowCursor)
            cursor = node->cursorShape();
    }
    if (_stage.viewport()->cursor().shape() != cursor)
        _stage.viewport()->setCursor(cursor);
}

void CPointerRouter::deliver(const Chain& chain, Signal signal, CPointerEvent event)
{
    for (const auto& node : chain) {
        if (node && !event.stopped)
            Q_EMIT(node.get()->*signal)(event);
    }
}

CPointerRouter::Chain CPointerRouter::chainUnderPointer() const
{
    Chain chain;
    if (_inWindow && AREA.contains(_position)) {
        for (CNode* node = _stage.root().nodeAt(_position); node; node = node->parentNode())
            chain.append(node);
    }
    return chain;
}

QPointF CPointerRouter::moveTo(QPointF windowPosition)
{
    _position = _stage.viewportTransform().inverted().map(windowPosition);
    _inWindow = true;
    updateHover();
    return _position;
}

void CPointerRouter::move(const QMouseEvent& event)
{
    const QPointF position = moveTo(event.position());
    deliver(chainUnderPointer(), &CNode::pointerMoved, {position});
    Q_EMIT _stage.pointerMoved(position);
}

void CPointerRouter::press(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;
    const QPointF position = moveTo(event.position());
    const Chain chain = chainUnderPointer();
    _pressed = chain.value(0);
    deliver(chain, &CNode::pointerPressed,
            {.position = position, .repeated = event.type() == QEvent::MouseButtonDblClick});
    Q_EMIT _stage.pointerPressed(position);
}

void CPointerRouter::release(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;
    const QPointF position = moveTo(event.position());
    const Chain chain = chainUnderPointer();
    // A click needs press and release on the same innermost node. If that node was destroyed in
    // between, its QPointer is null and matches no live node; if both sides are null, the chain is
    // empty and no node hears of a click.
    const bool click = std::exchange(_pressed, nullptr) == chain.value(0);
    deliver(chain, &CNode::pointerReleased, {position});
    if (click)
        deliver(chain, &CNode::pointerClicked, {position});
    Q_EMIT _stage.pointerReleased(position);
}

void CPointerRouter::wheel(const QWheelEvent& event)
{
    // A touchpad sends a stream of fractions of a notch.
    _wheelAngle += event.angleDelta().y();
    // Division and remainder both round towards zero, so the rest keeps its sign: at 120 to a
    // notch, 50 + 50 + 50 gives one notch and leaves 30, while -150 gives -1 and leaves -30.
    const int notches = _wheelAngle / QWheelEvent::DefaultDeltasPerStep;
    _wheelAngle %= QWheelEvent::DefaultDeltasPerStep;

    const QPointF position = moveTo(event.position());
    if (notches != 0)
        deliver(chainUnderPointer(), &CNode::wheelTurned, {.position = position, .delta = notches});
}

} // namespace vesk
