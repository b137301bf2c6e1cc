#pragma once

#include "ENGINE/CLIENT/KEYBOARD/CInputView.h"
#include "LIB/WIDGETS/CPanel.h"
#include "PLATFORM/CTimer.h"
#include "PLATFORM/SCENE/CPictureNode.h"

namespace vesk {

/// A panel with a copy of an edit's text and caret, for when the on-screen keyboard covers the edit. Its origin is the
/// copy's top-left corner. Its `tag` holds the edit as a CSimpleEdit*, whose masking it follows.
class CInputViewBox : public CComponent {
    Q_OBJECT

public:
    explicit CInputViewBox(int width = 300, int height = 34, const CPicture& label = {});

    /// The room that it needs above the keyboard.
    qreal height() const override;

    void setText(const QString& text, int caretIndex, int scrollH);
    void setCaretIndex(int index);
    void setPrompt(const QString& prompt) { _inputView->setPrompt(prompt); }

    /// A picture above the text that names the field; a null one removes it.
    void setImageLabel(const CPicture& label);

    void setVisible(bool visible) override;

private:
    qreal labelRoom() const;

    int _width;
    int _height;
    CPanel* _panel;
    CInputView* _inputView;
    CShapeNode* _cursor;
    CPictureNode* _label;
    CTimer _timerFlipFlop{std::chrono::milliseconds(500)};
};

} // namespace vesk
