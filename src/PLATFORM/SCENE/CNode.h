#pragma once

#include "PLATFORM/SCENE/Area.h"
#include "PLATFORM/SCENE/CPointerEvent.h"
#include "PLATFORM/SCENE/Filters.h"

#include <QGraphicsObject>

#include <concepts>
#include <memory>
#include <optional>

class QKeyEvent;

namespace vesk {

class CFilterCache;
class CStage;

/// Anything in the scene, and a container that owns other nodes, the later ones on top. Position, rotation, scale and
/// opacity are QGraphicsItem's; input, focus, stacking and filters are the node's own. To remove a node, delete it,
/// which its own handlers may do too.
class CNode : public QGraphicsObject {
    Q_OBJECT

public:
    CNode();
    ~CNode() override;

    /// Builds a child on top of the others.
    template <std::derived_from<CNode> Node = CNode, typename... Arguments>
    Node* add(Arguments&&... arguments)
    {
        auto* child = new Node(std::forward<Arguments>(arguments)...);
        adopt(*child);
        return child;
    }

    void removeChildren();

    /// Moves it above its siblings.
    void raise();

    CNode* parentNode() const { return static_cast<CNode*>(parentItem()); }

    /// From the bottom to the top.
    QList<CNode*> childNodes() const;

    /// Null until the node, or a container of it, is added to a stage.
    CStage* stage() const;

    /// Its own setting; isVisible() also asks whether all its containers are shown.
    bool visible() const { return isVisibleTo(this); }

    /// Hiding takes the keyboard focus from everything inside. An override hears every call, also one that changes
    /// nothing, and passes it on.
    virtual void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    /// What it and its visible children cover, in its own coordinates.
    QRectF bounds() const;

    /// The size of its bounds as its container sees them, scaled and turned.
    virtual qreal width() const;
    virtual qreal height() const;

    /// Places it by the centre of its bounds. setPos() places it by its origin.
    void centreAt(qreal x, qreal y);

    /// Scales it about its origin, each way by itself, so that its bounds take this size.
    void stretchTo(QSizeF size);

    /// Shows only what lies in `clip`, which is in its own coordinates.
    void setClip(const QRectF& clip);

    /// Shows only `window`, with that rectangle's corner at the node's position. Not for a stretched node.
    void setScrollWindow(const QRectF& window);
    QRectF scrollWindow() const { return _clip.value_or(QRectF()); }

    /// Multiplies the colours of it and its children by 1.3.
    void setBrightened(bool brightened);
    bool brightened() const { return _brightened; }

    /// Lays a slight blur over it and its children.
    void setSoftened(bool softened);

    /// A shadow under its own drawing; children cast none.
    void setDropShadow(const CDropShadow& shadow);

    /// From now on its opacity applies to its children as one picture, so that they do not show through one another.
    /// That takes a buffer of the window's size while it is neither opaque nor clear: it is meant for fades.
    void fadeAsOne();

    /// Switched off, it and its children let the pointer through to whatever lies below.
    void setPointerEnabled(bool enabled);
    bool pointerEnabled() const { return _pointerEnabled; }

    /// Switched off, the node itself takes the input that falls on its children.
    void setChildrenPointerEnabled(bool enabled);

    /// The cursor over it, and over those of its children that have none of their own.
    void setHandCursor(bool hand) { setCursorShape(hand ? Qt::PointingHandCursor : Qt::ArrowCursor); }
    Qt::CursorShape cursorShape() const { return _cursor; }

    /// The topmost node that takes the pointer at `point`, which is in this node's coordinates, or null.
    CNode* nodeAt(QPointF point);

    /// Takes the keyboard focus, if it is on a stage. While it is hidden it gets no keys.
    virtual void setFocus();
    bool hasFocus() const;

    QRectF boundingRect() const final;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) final;

Q_SIGNALS:
    // Each goes to the topmost node under the pointer and then to its containers. A node is entered and left once,
    // however the pointer moves among its children, and also when the scene changes under a resting pointer.
    void pointerEntered(vesk::CPointerEvent& event);
    void pointerLeft(vesk::CPointerEvent& event);
    void pointerMoved(vesk::CPointerEvent& event);
    void pointerPressed(vesk::CPointerEvent& event);
    void pointerReleased(vesk::CPointerEvent& event);
    /// Follows a release over the node that took the press.
    void pointerClicked(vesk::CPointerEvent& event);
    void wheelTurned(vesk::CPointerEvent& event);

    /// Goes to the node with the focus and then to its containers. Both Enter keys are Qt::Key_Return.
    void keyPressed(int key);

protected:
    /// Called once, when the node reaches a stage, after its children: the place to connect to the stage's signals.
    virtual void attached(CStage& /*stage*/) {}

    // For a node with a drawing of its own: the rectangle that holds it, the drawing, and where it takes the pointer.
    virtual QRectF extent() const { return {}; }
    virtual void draw(QPainter& /*painter*/) const {}
    virtual bool covers(QPointF point) const;

    /// To be called before the drawing or its extent changes.
    void invalidate();

    void setCursorShape(Qt::CursorShape cursor);

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    friend class CStage;

    void adopt(CNode& child);
    /// Has the stage look again at what lies under the pointer.
    void pointerTargetsChanged() const;
    void attach(CStage& stage);
    void invalidateTree();
    QRectF clipped(const QRectF& rect) const { return _clip ? rect & *_clip : rect; }
    QRectF paintedRect() const;

    std::optional<QRectF> _clip;
    std::optional<CDropShadow> _shadow;
    std::unique_ptr<CFilterCache> _filtered;
    qreal _topLevel = 0;
    Qt::CursorShape _cursor = Qt::ArrowCursor;
    bool _brightened = false;
    bool _softened = false;
    bool _pointerEnabled = true;
    bool _childrenPointerEnabled = true;
    bool _attached = false;
};

} // namespace vesk
