/*
 * Couples an edit with a mirror box that is a child of the form. Changes and key presses copy the
 * edit's text, caret and scroll to the mirror, while the stage's keyboard signals show and hide
 * it. Those signals are connected in attached, because the stage is first handed over there.
 */
#include "ENGINE/CLIENT/KEYBOARD/CMirroredEdit.h"

#include "PLATFORM/SCENE/CStage.h"

namespace vesk {

namespace {

constexpr int MIRROR_X = 30;

} // namespace

CMirroredEdit::CMirroredEdit(CNode& form, int width, int height, const CPicture& label)
    : _mirror(form.add<CInputViewBox>(width, height, label))
{
    setHeight(height);
    setWidth(width);
    setSoftened(true);

    tag = _mirror;
    // The cast is needed: the mirror asks its tag for exactly a CSimpleEdit*, and any_cast does
    // not convert between pointer types.
    _mirror->tag = static_cast<CSimpleEdit*>(this);
    _mirror->setX(MIRROR_X);
    _mirror->hide();

    connect(this, &CComponent::changed, this, &CMirroredEdit::reflect);
    // Keys that only move the caret report no change.
    connect(this, &CNode::keyPressed, this, [this](int key) { key == Qt::Key_Return ? submit() : reflect(); });
}

void CMirroredEdit::setPrompt(const QString& prompt)
{
    CSimpleEdit::setPrompt(prompt);
    _mirror->setPrompt(prompt);
}

void CMirroredEdit::attached(CStage& stage)
{
    connect(&stage, &CStage::softKeyboardClosed, _mirror, &CNode::hide);
    connect(&stage, &CStage::softKeyboardOpened, this, [this](const CNode* field, qreal top) {
        if (field->parentNode() == this)
            showMirror(top);
    });
}

void CMirroredEdit::reflect()
{
    _mirror->setText(text(), caretIndex(), scrollH());
}

void CMirroredEdit::showMirror(qreal keyboardTop)
{
    reflect();
    // The keyboard's top is in scene coordinates and the mirror's y in its parent's, hence the
    // mapping.
    _mirror->setY(_mirror->parentNode()->mapFromScene(0, keyboardTop).y() - _mirror->height());
    _mirror->raise();
    _mirror->show();
}

void CMirroredEdit::submit()
{
    // The on-screen keyboard closes, and the mirror with it, when no field has the focus.
    stage()->setFocusNode(nullptr);
    Q_EMIT submitted();
}

} // namespace vesk
