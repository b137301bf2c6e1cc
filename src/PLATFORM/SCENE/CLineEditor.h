#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class QLineEdit;

namespace vesk {

/// The editing behind a text field: keys, selection, clipboard, undo and input methods are those of a QLineEdit that is
/// never shown. A widget is dear to build, so there is none until the user first touches the text.
class CLineEditor {
public:
    CLineEditor();
    ~CLineEditor();

    bool readOnly = false;
    bool password = false;

    /// The characters that the user can enter, singly and in ranges; empty for all.
    QString allowed;

    QString text() const;
    void setText(const QString& text);

    /// What an input method is still composing at the caret.
    const QString& preedit() const { return _preedit; }

    int caret() const;
    int selectionStart() const;
    int selectionLength() const;

    /// Takes a key or an input method's event.
    void handle(QEvent& input);

    void moveCaret(int index, bool selecting);
    void selectWord();
    void deselect();

    QVariant query(Qt::InputMethodQuery query);

private:
    QLineEdit& widget();

    std::unique_ptr<QLineEdit> _widget;
    QString _initialText;
    QString _preedit;
};

} // namespace vesk
