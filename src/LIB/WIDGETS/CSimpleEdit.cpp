/*
 * Stacks a drawn box, a prompt and an input field, and keeps all three in step. A change of size
 * ends in layOut(), which resizes the texts and redraws the box; a change of height first picks a
 * new font size. The prompt shows while the text is empty, both after the user's edits and after
 * setText().
 */
#include "LIB/WIDGETS/CSimpleEdit.h"

#include <algorithm>

namespace vesk {

// _height is declared before _width, so it is already set when the width is raised to at least the
// height. setWidth() has no such floor.
CSimpleEdit::CSimpleEdit(int width, int height)
    : _height(std::max(height, 0))
    , _width(std::max(width, _height))
{
    _textPrompt->setX(CBoxStyle::INDENT);
    _textInput->setX(CBoxStyle::INDENT);
    // Seven tenths, rounded to the nearest whole number: a height of 24 gives 17.
    setFontSize((_height * 7 + 5) / 10);
    layOut();

    connect(this, &CNode::pointerEntered, this, [this] { setBrightened(true); });
    connect(this, &CNode::pointerLeft, this, [this] { setBrightened(false); });
    connect(_box, &CNode::pointerPressed, _textInput, &CNode::setFocus);
    connect(_textInput, &CTextInput::edited, this, [this] {
        _textPrompt->setVisible(text().isEmpty());
        report(EVENT_CHANGE);
    });
}

void CSimpleEdit::setWidth(int width)
{
    _width = std::max(width, 0);
    layOut();
}

void CSimpleEdit::setHeight(int height)
{
    height = std::max(height, 0);
    if (std::exchange(_height, height) == height)
        return;
    setFontSize(CBoxStyle::fontSizeFor(height));
    layOut();
}

void CSimpleEdit::setText(const QString& text)
{
    _textInput->setText(text);
    _textPrompt->setVisible(text.isEmpty());
}

void CSimpleEdit::setFontSize(int size)
{
    _textPrompt->setStyle(_style.prompt(size));
    _textInput->setStyle(_style.text(size));
}

void CSimpleEdit::layOut()
{
    const QSizeF field(_width - CBoxStyle::INDENT, _height);
    _textPrompt->setSize(field);
    _textInput->setSize(field);
    _box->clear();
    _box->drawRect(QRectF(0, 0, _width, _height), rgb(_style.colorBackground), stroke(rgb(_style.colorBorder)));
}

} // namespace vesk
