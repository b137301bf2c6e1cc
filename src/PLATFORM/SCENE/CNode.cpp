/*
 * Forms a tree of graphics items that stack, take input, hold focus and filter their own drawing.
 * adopt() links a child in, and attach() passes the stage down the tree. nodeAt() finds the
 * pointer's target from visibility, stacking and pointer settings, whose setters have the stage
 * look again. paint() draws directly when it can and otherwise keeps a filtered image, which
 * invalidate() and invalidateTree() drop when it no longer holds.
 */
#include "PLATFORM/SCENE/CNode.h"

#include "PLATFORM/SCENE/CFilterCache.h"
#include "PLATFORM/SCENE/CGroupOpacity.h"
#include "PLATFORM/SCENE/CStage.h"
#include "PLATFORM/SCENE/Pixels.h"

#include <QPainter>

#include <utility>

namespace vesk {

namespace {

/// Unlike QRectF's, it leaves out the right and bottom edges, which belong to the neighbours.
bool holds(const QRectF& rect, QPointF point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

} // namespace

CNode::CNode() = default;
CNode::~CNode() = default;

void CNode::adopt(CNode& child)
{
    child.setParentItem(this);
    child.raise();
    if (_attached)
        child.attach(*stage());
    child.pointerTargetsChanged();
}

void CNode::attach(CStage& stage)
{
    // The flag is set before the children are visited and attached() runs, so a child added
    // meanwhile is attached by adopt(), and no node is attached twice.
    if (std::exchange(_attached, true))
        return;
    for (CNode* child : childNodes())
        child->attach(stage);
    attached(stage);
}

void CNode::removeChildren()
{
    qDeleteAll(childItems());
}

void CNode::raise()
{
    if (CNode* container = parentNode()) {
        // The container's counter only grows: three children get 1, 2 and 3, and raising the first
        // then makes it 4.
        setZValue(++container->_topLevel);
        pointerTargetsChanged();
    }
}

void CNode::setPointerEnabled(bool enabled)
{
    if (std::exchange(_pointerEnabled, enabled) != enabled)
        pointerTargetsChanged();
}

void CNode::setChildrenPointerEnabled(bool enabled)
{
    if (std::exchange(_childrenPointerEnabled, enabled) != enabled)
        pointerTargetsChanged();
}

void CNode::setCursorShape(Qt::CursorShape cursor)
{
    if (std::exchange(_cursor, cursor) != cursor)
        pointerTargetsChanged();
}

void CNode::pointerTargetsChanged() const
{
    if (CStage* const shown = stage())
        shown->pointerTargetsChanged();
}

QList<CNode*> CNode::childNodes() const
{
    QList<CNode*> nodes;
    for (QGraphicsItem* child : childItems())
        nodes.append(static_cast<CNode*>(child));
    return nodes;
}

CStage* CNode::stage() const
{
    return scene() ? static_cast<CStage*>(scene()->parent()) : nullptr;
}

void CNode::setVisible(bool visible)
{
    if (visible == this->visible())
        return;
    QGraphicsObject::setVisible(visible);
    pointerTargetsChanged();

    // A field that was given the focus while it was hidden starts to take keys now.
    CNode* const focus = stage() ? stage()->focusNode() : nullptr;
    // Without a stage the focus is null and neither test holds, so stage() is not null inside.
    if (focus == this || isAncestorOf(focus))
        stage()->setFocusNode(visible ? focus : nullptr);
}

QRectF CNode::bounds() const
{
    QRectF covered = extent();
    for (const CNode* child : childNodes()) {
        // visible() asks for the child's own setting, so a node inside a hidden container can
        // still be measured.
        if (child->visible())
            covered |= child->mapRectToParent(child->bounds());
    }
    return clipped(covered);
}

qreal CNode::width() const
{
    return mapRectToParent(bounds()).width();
}

qreal CNode::height() const
{
    return mapRectToParent(bounds()).height();
}

void CNode::centreAt(qreal x, qreal y)
{
    // Shifts by the way from the present centre to the wanted one, as the origin need not be
    // central: at x 10 with the centre at 60, asking for 200 gives 150.
    setPos(pos() + QPointF(x, y) - mapRectToParent(bounds()).center());
}

void CNode::stretchTo(QSizeF size)
{
    // bounds() leaves out the node's own transform, so a second call does not add to the first: 50
    // by 20 stretched to 100 by 10 scales by 2 and 0.5. Empty bounds would mean dividing by zero,
    // so the transform then stays as it is.
    if (const QSizeF natural = bounds().size(); !natural.isEmpty())
        setTransform(QTransform::fromScale(size.width() / natural.width(), size.height() / natural.height()));
}

void CNode::setClip(const QRectF& clip)
{
    invalidate();
    _clip = clip;
    setFlag(ItemClipsChildrenToShape);
}

void CNode::setScrollWindow(const QRectF& window)
{
    setClip(window);
    setTransform(QTransform::fromTranslate(-window.x(), -window.y()));
}

void CNode::setBrightened(bool brightened)
{
    // Children take in their containers' flags in paint(), so their kept images go stale too.
    if (std::exchange(_brightened, brightened) != brightened)
        invalidateTree();
}

void CNode::setSoftened(bool softened)
{
    if (std::exchange(_softened, softened) != softened)
        invalidateTree();
}

void CNode::setDropShadow(const CDropShadow& shadow)
{
    invalidate();
    _shadow = shadow;
}

void CNode::fadeAsOne()
{
    connect(this, &CNode::opacityChanged, this, [this] { CGroupOpacity::follow(*this); });
    CGroupOpacity::follow(*this);
}

CNode* CNode::nodeAt(QPointF point)
{
    if (!_pointerEnabled || (_clip && !holds(*_clip, point)))
        return nullptr;
    const QList<QGraphicsItem*> children = childItems();
    // Goes from top to bottom, so the first hit wins. Children are asked before the node's own
    // area and may lie outside it, unless the clip has already ruled the point out.
    for (qsizetype i = children.size(); i-- > 0;) {
        auto* child = static_cast<CNode*>(children[i]);
        if (CNode* found = child->isVisible() ? child->nodeAt(child->mapFromParent(point)) : nullptr)
            return _childrenPointerEnabled ? found : this;
    }
    return covers(point) ? this : nullptr;
}

bool CNode::covers(QPointF point) const
{
    return holds(extent(), point);
}

void CNode::setFocus()
{
    if (stage())
        stage()->setFocusNode(this);
}

bool CNode::hasFocus() const
{
    return stage() && stage()->focusNode() == this;
}

QRectF CNode::paintedRect() const
{
    const QRectF rect = extent();
    // A 100 by 20 drawing with a reach of 8 paints 116 by 36; an empty one casts no shadow.
    const qreal reach = _shadow && !rect.isEmpty() ? _shadow->reach() : 0;
    return clipped(rect.adjusted(-reach, -reach, reach, reach));
}

QRectF CNode::boundingRect() const
{
    // Qt clips the children to this rectangle.
    return _clip ? *_clip : paintedRect();
}

void CNode::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    const QRectF area = paintedRect();
    if (area.isEmpty())
        return;
    if (_clip)
        painter->setClipRect(*_clip, Qt::IntersectClip);

    // Each node filters its own drawing, so that a change to one child leaves its siblings' results standing.
    CFilterCache::Look look{_shadow};
    for (const CNode* node = this; node; node = node->parentNode()) {
        look.brightened |= node->_brightened;
        look.softened |= node->_softened;
    }
    // Turning is as dear as a filter, so its result is kept too.
    if (look.plain() && isUpright(painter->deviceTransform())) {
        draw(*painter);
        return;
    }
    if (!_filtered)
        _filtered = std::make_unique<CFilterCache>();
    // What lies outside AREA is left out, which bounds the kept image of a very large node.
    _filtered->paint(*painter, area & mapRectFromScene(AREA), look, [this](QPainter& source) { draw(source); });
}

void CNode::invalidate()
{
    _filtered.reset();
    // Qt must hear of this before the extent or the clip changes, as its index still files the
    // node under the old rectangle.
    prepareGeometryChange();
}

void CNode::invalidateTree()
{
    invalidate();
    for (CNode* child : childNodes())
        child->invalidateTree();
}

QVariant CNode::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt reports this also for nodes hidden along with a container, so they let go of their images
    // too.
    if (change == ItemVisibleHasChanged)
        _filtered.reset();
    return value;
}

} // namespace vesk
