#pragma once

#include <QPointF>

namespace vesk {

/// One input of the pointer, on its way from the topmost node under it up through that node's parents.
struct CPointerEvent {
    /// In the drawing area; `mapFromScene` gives it in a node's own coordinates.
    QPointF position;
    /// Of the wheel: positive away from the user.
    int delta = 0;
    /// Of a press: it is the second one of a double click.
    bool repeated = false;
    bool stopped = false;

    /// Keeps the input from the node's parents. Those who listen to the whole stage hear it all the same.
    void stop() { stopped = true; }
};

} // namespace vesk
