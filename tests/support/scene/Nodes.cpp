#include "support/scene/Nodes.h"

#include "PLATFORM/SCENE/CPictureNode.h"
#include "PLATFORM/SCENE/CStage.h"
#include "PLATFORM/SCENE/CTextInput.h"
#include "PLATFORM/SCENE/CTextNode.h"

namespace vesk {

QPointF centreOf(const CNode* node)
{
    return node->mapToScene(node->bounds().center());
}

std::optional<QPointF> reachablePoint(const CNode& node)
{
    if (!node.isVisible())
        return std::nullopt;
    // As shares of its width and height. Of a card in a fan, only a strip along the left edge is free.
    static constexpr QPointF SAMPLES[] = {{0.5, 0.5}, {0.05, 0.2}, {0.02, 0.1}, {0.5, 0.1}, {0.9, 0.5}, {0.5, 0.9}};
    const QRectF bounds = node.bounds();
    for (const QPointF sample : SAMPLES) {
        const QPointF point =
            node.mapToScene(bounds.left() + sample.x() * bounds.width(), bounds.top() + sample.y() * bounds.height());
        const CNode* top = AREA.contains(point) ? node.stage()->root().nodeAt(point) : nullptr;
        if (top == &node || node.isAncestorOf(top))
            return point;
    }
    return std::nullopt;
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
