#pragma once

#include "PLATFORM/CTimer.h"
#include "PLATFORM/SCENE/CNode.h"

#include <QGraphicsScene>
#include <QGraphicsView>

#include <memory>

namespace vesk {

class CKeyRouter;
class CPointerRouter;

/// A window that shows the drawing area, as large as fits and between black bars, and brings it frames and input.
/// It is built hidden, at the size at which it should open.
class CStage : public QGraphicsView {
    Q_OBJECT

public:
    CStage();
    ~CStage() override;

    /// The container of everything on the stage. Its coordinates are the drawing area's.
    CNode& root() const { return *_root; }

    /// The node with the keyboard focus, or null.
    CNode* focusNode() const;
    void setFocusNode(CNode* node);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    /// Asks for the next frame. Frames come CClock::FRAME_RATE times a second for as long as anybody needs them:
    /// whoever is busy asks again at every frame, and a stage that nobody asks sleeps.
    void requestFrame();

    /// Something that decides which node is under the pointer has changed: the next frame looks again.
    void pointerTargetsChanged() { requestFrame(); }

Q_SIGNALS:
    /// CClock::FRAME_RATE times a second while somebody asks for frames.
    void frame();

    // Input anywhere in the window, after the nodes have had it, whether or not one of them stopped it.
    void pointerMoved(QPointF position);
    void pointerPressed(QPointF position);
    void pointerReleased(QPointF position);
    void keyPressed(int key);

    /// The on-screen keyboard is open for `field`, with its top edge at y `top` of the drawing area.
    void softKeyboardOpened(vesk::CNode* field, qreal top);
    /// It has closed, or is no longer open for the field that it was opened for.
    void softKeyboardClosed();

protected:
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& exposed) override;

private:
    void fitArea();
    void bringFrame();
    void lookUnderPointerSoon();

    QGraphicsScene _scene;
    std::unique_ptr<CPointerRouter> _pointer;
    std::unique_ptr<CKeyRouter> _keys;
    std::unique_ptr<CNode> _root;
    CTimer _frames{CClock::FRAME};
    bool _frameAsked = false;
    bool _hoverQueued = false;
};

} // namespace vesk
