/*
 * Turns positions in scene units into Qt events and sends them straight to the stage: pointer and
 * wheel events to its viewport, key events to the stage itself. The gestures are built from move,
 * press and release, which all pass through sendMouse, where the held buttons are kept up to date.
 * QApplication::sendEvent delivers at once, so the stage has handled a gesture by the time its
 * method returns.
 */
#include "support/scene/CSceneDriver.h"

#include "support/scene/Nodes.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>

namespace vesk {

void CSceneDriver::move(QPointF position)
{
    sendMouse(QEvent::MouseMove, position, Qt::NoButton);
}

void CSceneDriver::press(QPointF position)
{
    sendMouse(QEvent::MouseButtonPress, position, Qt::LeftButton);
}

void CSceneDriver::release(QPointF position)
{
    sendMouse(QEvent::MouseButtonRelease, position, Qt::LeftButton);
}

void CSceneDriver::wheel(QPointF position, int notches)
{
    const QPointF pixel = _stage.viewportTransform().map(position);
    QWheelEvent event(pixel, pixel, {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, _held, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(_stage.viewport(), &event);
}

void CSceneDriver::leaveWindow()
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(_stage.viewport(), &event);
}

void CSceneDriver::click(QPointF position)
{
    move(position);
    press(position);
    release(position);
}

void CSceneDriver::doubleClick(QPointF position)
{
    click(position);
    // Qt reports the second press of a double click as MouseButtonDblClick, so the order is press,
    // release, double click, release.
    sendMouse(QEvent::MouseButtonDblClick, position, Qt::LeftButton);
    release(position);
}

void CSceneDriver::drag(QPointF from, QPointF to)
{
    move(from);
    press(from);
    // The stop halfway gives the stage two moves with the button held, not a single jump.
    move((from + to) / 2);
    move(to);
    release(to);
}

void CSceneDriver::click(const CNode* node)
{
    click(centreOf(node));
}

void CSceneDriver::key(int key, Qt::KeyboardModifiers modifiers)
{
    sendKey(key, modifiers, {});
}

void CSceneDriver::type(const QString& text)
{
    // The key code comes from the capital, the text from the character itself: "a" is sent as
    // Qt::Key_A with the text "a".
    for (const QChar character : text)
        sendKey(character.toUpper().unicode(), Qt::NoModifier, character);
}

void CSceneDriver::paste(const QString& text)
{
    QApplication::clipboard()->setText(text);
    key(Qt::Key_V, Qt::ControlModifier);
}

void CSceneDriver::fill(const CNode* edit, const QString& text)
{
    click(edit);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    type(text);
}

QImage CSceneDriver::picture(QSize size)
{
    _stage.resize(size);
    return _stage.grab().toImage();
}

QColor CSceneDriver::colourAt(QPointF position)
{
    const QImage window = picture(_stage.size());
    // The grabbed image is in device pixels: at a ratio of 2, viewport point (10.5, 4) is read at
    // pixel (21, 8).
    const QPointF pixel = _stage.viewportTransform().map(position) * window.devicePixelRatio();
    return window.pixelColor(qFloor(pixel.x()), qFloor(pixel.y()));
}

void CSceneDriver::sendMouse(QEvent::Type type, QPointF position, Qt::MouseButton button)
{
    // As Qt expects, a button already counts as held in its own press and no longer in its own
    // release. A move passes NoButton, which changes nothing.
    _held.setFlag(button, type != QEvent::MouseButtonRelease);
    const QPointF pixel = _stage.viewportTransform().map(position);
    QMouseEvent event(type, pixel, pixel, button, _held, Qt::NoModifier);
    QApplication::sendEvent(_stage.viewport(), &event);
}

void CSceneDriver::sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QApplication::sendEvent(&_stage, &event);
    }
}

} // namespace vesk
