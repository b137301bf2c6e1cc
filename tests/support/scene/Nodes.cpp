#include "support/scene/Nodes.h"

#include "PLATFORM/SCENE/CPictureNode.h"
#include "PLATFORM/SCENE/CStage.h"
#include "PLATFORM/SCENE/CTextInput.h"
#include "PLATFORM/SCENE/CTextNode.h"

#include <QHash>
#include <QtMath>

#include <algorithm>

namespace vesk {

QPointF centreOf(const CNode* node)
{
    return node->mapToScene(node->bounds().center());
}

std::optional<QPointF> reachablePoint(const CNode& node)
{
    const qreal scale = std::sqrt(std::abs(node.sceneTransform().determinant()));
    if (!node.isVisible() || scale == 0)
        return std::nullopt;
    // Of a card in a fan only a strip along one edge may be free, and a card's bounds hold its shadow, which takes no
    // pointer. So it asks the scene for the topmost node at the points of a grid finer than such a strip, nearest the
    // middle first, and aims at one whose neighbours are reached too, not at a rim. Every third point each way is asked
    // first, and a node that none of them reaches counts as covered: that spares a whole search for each control of a
    // screen that a fade or a dialog holds.
    constexpr qreal STEP = 2;
    constexpr int SPARSE = 3;
    const QRectF bounds = node.bounds();
    const qreal step = STEP / scale;
    const int across = qCeil(bounds.width() / 2 / step);
    const int down = qCeil(bounds.height() / 2 / step);
    const auto pointAt = [&](QPoint cell) { return node.mapToScene(bounds.center() + step * QPointF(cell)); };

    QHash<QPoint, bool> reached;
    const auto reaches = [&](QPoint cell) {
        if (!reached.contains(cell)) {
            const QPointF point = pointAt(cell);
            const CNode* top = AREA.contains(point) ? node.stage()->root().nodeAt(point) : nullptr;
            reached.insert(cell, top == &node || node.isAncestorOf(top));
        }
        return reached.value(cell);
    };
    const auto isInside = [&](QPoint cell) {
        return reaches(cell) &&
               std::ranges::all_of(std::array{QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)},
                                   [&](QPoint side) { return reaches(cell + side); });
    };
    if (isInside({}))
        return pointAt({});

    std::vector<QPoint> cells;
    for (int x = -across; x <= across; ++x) {
        for (int y = -down; y <= down; ++y)
            cells.emplace_back(x, y);
    }
    if (std::ranges::none_of(
            cells, [&](QPoint cell) { return cell.x() % SPARSE == 0 && cell.y() % SPARSE == 0 && reaches(cell); }))
        return std::nullopt;
    std::ranges::stable_sort(cells, {}, [](QPoint cell) { return QPoint::dotProduct(cell, cell); });
    const auto inside = std::ranges::find_if(cells, isInside);
    const auto rim = std::ranges::find_if(cells, reaches);
    return pointAt(inside != cells.end() ? *inside : *rim);
}

QStringList shownTexts(const CNode& root)
{
    QStringList texts;
    for (const CNode* node : findShown(root)) {
        if (const auto* label = qobject_cast<const CTextNode*>(node))
            texts.append(label->text());
        else if (const auto* field = qobject_cast<const CTextInput*>(node))
            texts.append(field->shownText());
    }
    texts.removeAll(QString());
    return texts;
}

QStringList shownPictures(const CNode& root)
{
    QStringList names;
    for (const CPictureNode* node : findShown<CPictureNode>(root))
        names.append(node->picture().name());
    names.removeAll(QString());
    return names;
}

} // namespace vesk
