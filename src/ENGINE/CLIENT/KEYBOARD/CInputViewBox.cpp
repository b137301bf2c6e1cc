/*
 * Builds and updates the panel that repeats an edit's text, scroll and caret. Everything is pushed
 * in through setText, which hands over text and scroll before it places the caret, because the
 * caret's position is worked out from both. The caret is a thin black rectangle whose visibility a
 * timer flips while the box is shown. The label's height feeds both the panel's rectangle and the
 * height that callers use to place the box.
 */
#include "ENGINE/CLIENT/KEYBOARD/CInputViewBox.h"

#include <algorithm>

namespace vesk {

namespace {

constexpr int PADDING = 10;
constexpr int KEYBOARD_GAP = 10;
constexpr int LABEL_GAP = 4;
constexpr int CARET_INSET = 2;
constexpr int CARET_INDENT = 3;

} // namespace

CInputViewBox::CInputViewBox(int width, int height, const CPicture& label)
    : _width(std::max(width, 0))
    , _height(std::max(height, 0))
    , _panel(add<CPanel>())
    , _inputView(add<CInputView>(_width, _height))
    , _cursor(add<CShapeNode>(QRectF(0, 0, 1, _height - 2 * CARET_INSET), QBrush(Qt::black)))
    , _label(add<CPictureNode>())
{
    _cursor->setObjectName("caret");
    _cursor->setPos(CARET_INSET, CARET_INSET);
    setImageLabel(label);

    connect(&_timerFlipFlop, &CTimer::tick, this, [this] { _cursor->setVisible(!_cursor->visible()); });
    _timerFlipFlop.start();
}

qreal CInputViewBox::height() const
{
    return _height + 2 * PADDING + KEYBOARD_GAP + labelRoom();
}

void CInputViewBox::setText(const QString& text, int caretIndex, int scrollH)
{
    // The pointer form of any_cast gives null for an unset tag or one of another type, and the
    // copy is then unmasked.
    const auto* edit = std::any_cast<CSimpleEdit*>(&tag);
    _inputView->setDisplayAsPassword(edit && (*edit)->displayAsPassword());
    _inputView->setText(text);
    _inputView->setScrollH(scrollH);
    setCaretIndex(caretIndex);
}

void CInputViewBox::setCaretIndex(int index)
{
    const int length = static_cast<int>(_inputView->text().size());
    index = std::max(index, 0);
    const QRectF character = _inputView->getCharBoundaries(std::min(index, length - 1)).value_or(QRectF());
    // Past the end, the caret takes the right edge of the last character: in a text of 5, index 5
    // measures character 4.
    const int edge = static_cast<int>(index < length ? character.left() : character.right());
    _cursor->setX(CARET_INDENT + edge - _inputView->scrollH());
}

void CInputViewBox::setImageLabel(const CPicture& label)
{
    _label->setPicture(label);
    _label->setY(-labelRoom());
    // The panel grows upwards for the label: a picture 20 high needs 24, so the top edge lies at
    // -34 instead of -10.
    _panel->setRect(QRectF(0, 0, _width, _height).adjusted(-PADDING, -PADDING - labelRoom(), PADDING, PADDING));
}

void CInputViewBox::setVisible(bool visible)
{
    CComponent::setVisible(visible);
    if (visible)
        _timerFlipFlop.start();
    else
        _timerFlipFlop.stop();
}

qreal CInputViewBox::labelRoom() const
{
    return _label->picture() ? _label->picture().height() + LABEL_GAP : 0;
}

} // namespace vesk
