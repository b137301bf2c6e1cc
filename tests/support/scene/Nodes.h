#pragma once

// Finds what a scene holds and reads what it shows.

#include "PLATFORM/SCENE/CNode.h"

#include <QStringList>

#include <stdexcept>

namespace vesk {

/// The nodes of a type inside `root`, in drawing order; with a `name`, only those of that object name.
template <typename Node = CNode>
QList<Node*> findAll(const CNode& root, const QString& name = {})
{
    QList<Node*> found;
    for (CNode* child : root.childNodes()) {
        if (auto* node = dynamic_cast<Node*>(child); node && (name.isEmpty() || node->objectName() == name))
            found.append(node);
        // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker): a failed dynamic_cast says nothing of `child`
        found.append(findAll<Node>(*child, name));
    }
    return found;
}

/// Those of them that are on show when `root` is.
template <typename Node = CNode>
QList<Node*> findShown(const CNode& root, const QString& name = {})
{
    QList<Node*> found = findAll<Node>(root, name);
    found.removeIf([&](const Node* node) { return !node->isVisibleTo(&root); });
    return found;
}

/// The first of them that is on show, or else the first. Throws, which fails the test, when there is none.
template <typename Node = CNode>
Node* find(const CNode& root, const QString& name = {})
{
    const QList<Node*> found = findShown<Node>(root, name) + findAll<Node>(root, name);
    if (found.isEmpty())
        throw std::out_of_range(std::string("no ") + Node::staticMetaObject.className() + " " + name.toStdString());
    return found.first();
}

/// The middle of a node, in the drawing area.
QPointF centreOf(const CNode* node);

/// A point of the drawing area at which the pointer reaches the node, as the scene finds the topmost node there: its
/// middle, if nothing covers that, else the nearest point well inside what is free. Nothing for a node that is hidden,
/// deaf to the pointer, or covered all over but for slivers under 6 units wide.
std::optional<QPointF> reachablePoint(const CNode& node);

/// The texts on show inside `root`, as they are drawn: without markup, passwords masked. Empty ones are left out.
QStringList shownTexts(const CNode& root);

/// The names of the pictures on show inside `root`; that of a text in a bitmap font is the text.
QStringList shownPictures(const CNode& root);

} // namespace vesk
