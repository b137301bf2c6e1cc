/*
 * Keeps the text as a plain string until an edit or a query needs the hidden QLineEdit; widget()
 * then builds it, moves the string into it and, on each call, brings its flags up to date. From
 * then on the getters read the widget. User input goes through handle(), which filters it by the
 * allowed characters.
 */
#include "PLATFORM/SCENE/CLineEditor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace vesk {

namespace {

bool admits(const QString& allowed, QChar character)
{
    // In "0-9a", the first pass takes 0 to 9 and moves i on to the 9; the next compares with a
    // alone. A hyphen at the very end has nothing after it and stands for itself.
    for (qsizetype i = 0; i < allowed.size(); ++i) {
        const QChar first = allowed[i];
        if (i + 2 < allowed.size() && allowed[i + 1] == u'-')
            i += 2;
        if (character >= first && character <= allowed[i])
            return true;
    }
    return allowed.isEmpty();
}

QString admitted(const QString& allowed, QString text)
{
    return text.removeIf([&](QChar character) { return !admits(allowed, character); });
}

/// Drops the characters that are not allowed and keeps the others, however they came in.
class CRestriction : public QValidator {
public:
    explicit CRestriction(QString allowed)
        : _allowed(std::move(allowed))
    {}

    State validate(QString& text, int& caret) const override
    {
        // The caret moves back by the characters dropped before it: with digits allowed, caret 3
        // in "a1b2" becomes 1. This has to come before text is overwritten.
        caret = static_cast<int>(admitted(_allowed, text.left(caret)).size());
        text = admitted(_allowed, text);
        return Acceptable;
    }

private:
    QString _allowed;
};

/// A refused character must not replace the selection by nothing.
bool typesRefusedCharacter(const QKeyEvent& key, const QString& allowed)
{
    return !key.text().isEmpty() && key.text().front().isPrint() && !key.modifiers().testFlag(Qt::ControlModifier) &&
           admitted(allowed, key.text()).isEmpty();
}

} // namespace

CLineEditor::CLineEditor() = default;
// Defined here, where QLineEdit is a complete type, as the unique_ptr's deleter needs.
CLineEditor::~CLineEditor() = default;

QString CLineEditor::text() const
{
    return _widget ? _widget->text() : _initialText;
}

void CLineEditor::setText(const QString& text)
{
    _preedit.clear();
    if (_widget)
        _widget->setText(text);
    else
        _initialText = text;
}

int CLineEditor::caret() const
{
    return _widget ? _widget->cursorPosition() : static_cast<int>(_initialText.size());
}

int CLineEditor::selectionStart() const
{
    return _widget ? _widget->selectionStart() : -1;
}

int CLineEditor::selectionLength() const
{
    return _widget ? _widget->selectionLength() : 0;
}

void CLineEditor::handle(QEvent& input)
{
    if (input.type() == QEvent::InputMethod)
        _preedit = static_cast<QInputMethodEvent&>(input).preeditString();
    else if (typesRefusedCharacter(static_cast<QKeyEvent&>(input), allowed))
        return;

    // The restriction is on the widget only now, as it binds the user and not the program.
    const CRestriction restriction(allowed);
    widget().setValidator(&restriction);
    _widget->event(&input);
    // The validator lives on this stack frame, so the widget must not keep it.
    _widget->setValidator(nullptr);
}

void CLineEditor::moveCaret(int index, bool selecting)
{
    // cursorForward() takes a distance, negative to go back: from caret 5 to index 2 it is -3.
    if (selecting)
        widget().cursorForward(true, index - caret());
    else
        widget().setCursorPosition(index);
}

void CLineEditor::selectWord()
{
    // From caret 1 in "one two", forward stops at 4 and backward selects down to 0; trimming then
    // leaves 0 to 3, without the space.
    widget().cursorWordForward(false);
    _widget->cursorWordBackward(true);
    _widget->setSelection(caret(), static_cast<int>(_widget->selectedText().trimmed().size()));
}

void CLineEditor::deselect()
{
    _preedit.clear();
    if (_widget)
        _widget->deselect();
}

QVariant CLineEditor::query(Qt::InputMethodQuery query)
{
    return widget().inputMethodQuery(query);
}

QLineEdit& CLineEditor::widget()
{
    if (!_widget)
        _widget = std::make_unique<QLineEdit>(std::exchange(_initialText, {}));
    _widget->setReadOnly(readOnly);
    _widget->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    return *_widget;
}

} // namespace vesk
