#pragma once

#include "LIB/WIDGETS/CBoxStyle.h"
#include "LIB/WIDGETS/CComponent.h"
#include "PLATFORM/SCENE/CShapeNode.h"
#include "PLATFORM/SCENE/CTextInput.h"
#include "PLATFORM/SCENE/CTextNode.h"

namespace vesk {

/// A line of text entry in a white box, with a grey prompt while it is empty. Its origin is its top-left corner.
/// Keys pressed in it come out of keyPressed().
class CSimpleEdit : public CComponent {
    Q_OBJECT

public:
    enum Event : int { EVENT_NONE, EVENT_CHANGE };

    explicit CSimpleEdit(int width = CBoxStyle::DEFAULT_WIDTH, int height = CBoxStyle::DEFAULT_HEIGHT);

    qreal width() const override { return _width; }
    void setWidth(int width);

    /// A new height brings a font size of three quarters of it, where construction gives seven tenths.
    qreal height() const override { return _height; }
    void setHeight(int height);

    int fontSize() const { return _textInput->style().size; }

    QString prompt() const { return _textPrompt->source(); }
    virtual void setPrompt(const QString& prompt) { _textPrompt->setText(prompt); }

    /// Setting it reports nothing.
    QString text() const { return _textInput->text(); }
    void setText(const QString& text);

    bool displayAsPassword() const { return _textInput->displayAsPassword(); }
    void setDisplayAsPassword(bool password) { _textInput->setDisplayAsPassword(password); }

    /// The characters that can be typed or pasted, singly and in ranges: "a-zA-Z0-9.:_-".
    void setRestrict(const QString& characters) { _textInput->setRestrict(characters); }
    void setSoftKeyboard(CSoftKeyboard::Kind kind) { _textInput->setSoftKeyboard(kind); }

    int scrollH() const { return _textInput->scrollH(); }
    void setScrollH(int scroll) { _textInput->setScrollH(scroll); }

    int caretIndex() const { return _textInput->caretIndex(); }
    std::optional<QRectF> getCharBoundaries(int index) const { return _textInput->getCharBoundaries(index); }

    void setFocus() override { _textInput->setFocus(); }
    bool hasFocus() const { return _textInput->hasFocus(); }

protected:
    CTextInput& textInput() const { return *_textInput; }

private:
    void setFontSize(int size);
    void layOut();

    CBoxStyle _style;
    CShapeNode* _box = add<CShapeNode>();
    CTextNode* _textPrompt = add<CTextNode>();
    CTextInput* _textInput = add<CTextInput>();
    int _height;
    int _width;
};

} // namespace vesk
