#pragma once

#include "PLATFORM/SCENE/CSoftKeyboard.h"

#include <QPointer>
#include <QVariant>

class QInputMethodEvent;
class QKeyEvent;

namespace vesk {

class CNode;
class CStage;
class CTextInput;

/// Keeps a stage's keyboard focus, and takes keys, the input method and the on-screen keyboard to its holder.
class CKeyRouter : public QObject {
public:
    explicit CKeyRouter(CStage& stage);

    CNode* focus() const { return _focus; }
    void setFocus(CNode* node);

    /// On to the next or the previous of the edits on show.
    void moveFocus(bool forwards);

    void press(QKeyEvent& event);
    void compose(QInputMethodEvent& event) const;
    QVariant query(Qt::InputMethodQuery query) const;

    /// The text field that typing goes into, or null.
    CTextInput* editedField() const;

private:
    CTextInput* shownField() const;
    void announceSoftKeyboard();

    CStage& _stage;
    CSoftKeyboard& _softKeyboard = CSoftKeyboard::instance();
    QPointer<CNode> _focus;
    const CNode* _announced = nullptr;
};

} // namespace vesk
