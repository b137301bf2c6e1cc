#pragma once

#include "PLATFORM/CTimer.h"
#include "PLATFORM/SCENE/CNode.h"
#include "PLATFORM/SCENE/CSoftKeyboard.h"
#include "PLATFORM/SCENE/CTextStyle.h"

#include <memory>
#include <optional>

class QTextLayout;

namespace vesk {

class CLineEditor;

/// A single line of text that the user can select and edit, with no background of its own.
class CTextInput : public CNode {
    Q_OBJECT

public:
    CTextInput();
    ~CTextInput() override;

    const CTextStyle& style() const { return _style; }
    void setStyle(const CTextStyle& style);
    void setSize(QSizeF size);

    /// In clear, also for a password. Setting it puts the caret at its end.
    QString text() const;
    void setText(const QString& text);

    /// As it is drawn: masked for a password.
    QString shownText() const;

    bool readOnly() const;
    void setReadOnly(bool readOnly);

    /// A password is masked and cannot be copied.
    bool displayAsPassword() const;
    void setDisplayAsPassword(bool password);

    /// The characters that can be typed or pasted, singly and in ranges: "a-zA-Z0-9.:_-". Empty allows all.
    void setRestrict(const QString& characters);

    void setSoftKeyboard(CSoftKeyboard::Kind kind) { _softKeyboard = kind; }

    int caretIndex() const;

    /// How far the text is moved to the left, in units.
    int scrollH() const { return _scrollH; }
    void setScrollH(int scroll);

    /// Where a character lies before scrolling; nothing for a position without one.
    std::optional<QRectF> getCharBoundaries(int index) const;

Q_SIGNALS:
    /// The user has changed the text.
    void edited();

protected:
    void attached(CStage& stage) override;
    QRectF extent() const override { return {{}, _size}; }
    void draw(QPainter& painter) const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    friend class CKeyRouter;

    QString masked(const QString& text) const;
    void setActive(bool active);
    void edit(QEvent& input);
    void press(const CPointerEvent& event);
    void followCaret();
    int indexAt(QPointF position) const;
    qreal caretX() const;
    std::unique_ptr<QTextLayout> layOut() const;

    std::unique_ptr<CLineEditor> _editor;
    CTextStyle _style;
    QSizeF _size;
    CSoftKeyboard::Kind _softKeyboard = CSoftKeyboard::DEFAULT;
    CTimer _blink{std::chrono::milliseconds(500)};
    int _scrollH = 0;
    bool _active = false;
    bool _caretLit = false;
    bool _selecting = false;
};

} // namespace vesk
