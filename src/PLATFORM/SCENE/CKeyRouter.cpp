/*
 * Holds one focused node and sends each kind of input where it belongs. Keys go to the shown text
 * field and then, as signals, up through the containers to the stage, while composed text and
 * input method queries reach only a field that can be edited. A change of focus also opens or
 * closes the on-screen keyboard.
 */
#include "PLATFORM/SCENE/CKeyRouter.h"

#include "PLATFORM/SCENE/CStage.h"
#include "PLATFORM/SCENE/CTextInput.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace vesk {

namespace {

QList<CNode*> editsOnShow(CNode& node)
{
    QList<CNode*> edits;
    if (!node.visible())
        return edits;
    if (const auto* field = qobject_cast<CTextInput*>(&node); field && !field->readOnly())
        edits.append(&node);
    for (CNode* child : node.childNodes())
        edits.append(editsOnShow(*child));
    return edits;
}

} // namespace

CKeyRouter::CKeyRouter(CStage& stage)
    : _stage(stage)
{
    connect(&_softKeyboard, &CSoftKeyboard::changed, this, &CKeyRouter::announceSoftKeyboard);
}

void CKeyRouter::setFocus(CNode* node)
{
    if (auto* previous = qobject_cast<CTextInput*>(_focus); previous && previous != node) {
        // Composed text must land while _focus still names the old field, since compose() delivers
        // to whatever _focus holds.
        if (_stage.hasFocus())
            QGuiApplication::inputMethod()->commit();
        previous->setActive(false);
    }
    _focus = node;
    if (CTextInput* field = shownField())
        field->setActive(true);

    _stage.setAttribute(Qt::WA_InputMethodEnabled, editedField() != nullptr);
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    if (editedField())
        _softKeyboard.open();
    else
        _softKeyboard.close();
    // A move between two fields must be announced even when the keyboard's rectangle stays the
    // same.
    announceSoftKeyboard();
}

void CKeyRouter::moveFocus(bool forwards)
{
    const QList<CNode*> edits = editsOnShow(_stage.root());
    if (edits.isEmpty())
        return;
    const qsizetype current = edits.indexOf(_focus.get());
    // A focus outside the list has index -1, which leads to the first edit forwards and the last
    // backwards. With three edits, going back from 0 gives 0 + 3 - 1 = 2, and forwards from 2
    // gives 3 % 3 = 0.
    const qsizetype next = forwards ? current + 1 : std::max<qsizetype>(current, 0) + edits.size() - 1;
    setFocus(edits[next % edits.size()]);
}

void CKeyRouter::press(QKeyEvent& event)
{
    const int key = event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key();
    // Handlers may delete nodes, so the chain is taken before any of them runs, and its guarded
    // pointers turn null for those gone.
    QList<QPointer<CNode>> chain;
    for (CNode* node = _focus && _focus->isVisible() ? _focus.get() : nullptr; node; node = node->parentNode())
        chain.append(node);

    if (CTextInput* field = shownField(); field && key != Qt::Key_Return)
        field->edit(event);
    for (const auto& node : std::as_const(chain)) {
        if (node)
            Q_EMIT node->keyPressed(key);
    }
    Q_EMIT _stage.keyPressed(key);
}

void CKeyRouter::compose(QInputMethodEvent& event) const
{
    if (CTextInput* field = editedField())
        field->edit(event);
}

QVariant CKeyRouter::query(Qt::InputMethodQuery query) const
{
    const CTextInput* field = editedField();
    if (query == Qt::ImEnabled)
        return field != nullptr;
    if (!field)
        return {};
    QVariant answer = field->inputMethodQuery(query);
    // Rectangles come in the field's own coordinates and are handed on in the viewport's.
    if (answer.typeId() == QMetaType::QRectF)
        return field->deviceTransform(_stage.viewportTransform()).mapRect(answer.toRectF());
    return answer;
}

CTextInput* CKeyRouter::shownField() const
{
    auto* field = qobject_cast<CTextInput*>(_focus);
    return field && field->isVisible() ? field : nullptr;
}

CTextInput* CKeyRouter::editedField() const
{
    CTextInput* field = shownField();
    return field && !field->readOnly() ? field : nullptr;
}

void CKeyRouter::announceSoftKeyboard()
{
    const QRectF covered = _softKeyboard.rectangle();
    CTextInput* field = covered.isEmpty() ? nullptr : editedField();
    // _announced is only compared, never followed, as its node may be gone. The same field under a
    // keyboard of a new height gets no closing signal, just another opening one.
    if (const CNode* before = std::exchange(_announced, field); before && before != field)
        Q_EMIT _stage.softKeyboardClosed();
    if (field) {
        const qreal top = _stage.viewportTransform().inverted().mapRect(covered).top();
        Q_EMIT _stage.softKeyboardOpened(field, std::min<qreal>(top, HEIGHT));
    }
}

} // namespace vesk
