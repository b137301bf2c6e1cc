#pragma once

#include "PLATFORM/SCENE/CStage.h"

#include <QEvent>
#include <QImage>

namespace vesk {

/// The user's hands and eyes: gives a stage the events that its window would get. Positions are in units. The stage
/// need not be shown, and one that is not spends no time on painting.
class CSceneDriver {
public:
    explicit CSceneDriver(CStage& stage)
        : _stage(stage)
    {}

    void move(QPointF position);
    void press(QPointF position);
    void release(QPointF position);
    void wheel(QPointF position, int notches);
    void leaveWindow();

    /// Moves there, presses and releases.
    void click(QPointF position);
    void doubleClick(QPointF position);
    void drag(QPointF from, QPointF to);

    /// Clicks the middle of a node, and so whatever lies on top there.
    void click(const CNode* node);

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);

    /// Through the clipboard.
    void paste(const QString& text);

    /// Clicks an edit, and types `text` in place of what it holds.
    void fill(const CNode* edit, const QString& text);

    /// The whole window, after giving it `size`.
    QImage picture(QSize size = {2 * WIDTH, 2 * HEIGHT});

    /// What the window shows at a point.
    QColor colourAt(QPointF position);

private:
    void sendMouse(QEvent::Type type, QPointF position, Qt::MouseButton button);
    void sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

    CStage& _stage;
    Qt::MouseButtons _held;
};

} // namespace vesk
