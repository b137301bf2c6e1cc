#pragma once

#include "PLATFORM/SCENE/CNode.h"

#include <QPointer>

class QMouseEvent;
class QWheelEvent;

namespace vesk {

/// Takes a stage's pointer input to whichever node is under the pointer at that moment: a press grabs nothing.
class CPointerRouter {
public:
    explicit CPointerRouter(CStage& stage)
        : _stage(stage)
    {}

    /// False for an event that is not the pointer's.
    bool route(const QEvent& event);

    /// Tells the nodes that the pointer has left and entered since the last time, and sets the cursor.
    void updateHover();

    /// Whether the pointer was last seen over the window.
    bool inWindow() const { return _inWindow; }

private:
    /// A node and its containers. Any of them may be destroyed while the input is on its way.
    using Chain = QList<QPointer<CNode>>;
    using Signal = void (CNode::*)(CPointerEvent&);

    static void deliver(const Chain& chain, Signal signal, CPointerEvent event);

    Chain chainUnderPointer() const;
    QPointF moveTo(QPointF windowPosition);
    void move(const QMouseEvent& event);
    void press(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    void wheel(const QWheelEvent& event);

    CStage& _stage;
    QPointF _position;
    bool _inWindow = false;
    Chain _hovered;
    QPointer<CNode> _pressed;
    int _wheelAngle = 0;
};

} // namespace vesk
