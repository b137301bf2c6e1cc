/*
 * Shows and edits a single line of text. The CLineEditor holds the text, caret, selection and
 * unfinished input, while this class lays them out, scrolls them and turns pointer positions into
 * text indices. Input reaches the editor through edit() and press(), and followCaret() then brings
 * the caret into view. Drawing and measuring share layOut(), which builds a new layout at each
 * call, so that they agree on where every character stands.
 */
#include "PLATFORM/SCENE/CTextInput.h"

#include "PLATFORM/SCENE/CLineEditor.h"
#include "PLATFORM/SCENE/CStage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace vesk {

namespace {

constexpr int GUTTER = CTextStyle::GUTTER;
constexpr QChar MASK(0x2022);
constexpr QRgb SELECTION_BACKGROUND = 0x2F62A8;

Qt::InputMethodHints hintsFor(CSoftKeyboard::Kind kind)
{
    // Indexed by CSoftKeyboard::Kind, so the entries must keep the order of that enum and a new
    // kind needs one here.
    constexpr Qt::InputMethodHint HINTS[] = {Qt::ImhNone, Qt::ImhDigitsOnly, Qt::ImhUrlCharactersOnly};
    return HINTS[kind];
}

} // namespace

CTextInput::CTextInput()
    : _editor(std::make_unique<CLineEditor>())
{
    setCursorShape(Qt::IBeamCursor);
    connect(this, &CNode::pointerPressed, this, &CTextInput::press);
    connect(&_blink, &CTimer::tick, this, [this] {
        invalidate();
        _caretLit = !_caretLit;
    });
}

CTextInput::~CTextInput() = default;

void CTextInput::setStyle(const CTextStyle& style)
{
    invalidate();
    _style = style;
}

void CTextInput::setSize(QSizeF size)
{
    invalidate();
    _size = size;
}

QString CTextInput::text() const
{
    return _editor->text();
}

void CTextInput::setText(const QString& text)
{
    invalidate();
    _editor->setText(text);
    _scrollH = 0;
    if (_active)
        followCaret();
}

QString CTextInput::shownText() const
{
    return masked(text());
}

QString CTextInput::masked(const QString& text) const
{
    // One bullet for each QChar keeps the length, so the editor's caret and selection indices also
    // fit the masked text.
    return displayAsPassword() ? QString(text.size(), MASK) : text;
}

bool CTextInput::readOnly() const
{
    return _editor->readOnly;
}

void CTextInput::setReadOnly(bool readOnly)
{
    _editor->readOnly = readOnly;
}

bool CTextInput::displayAsPassword() const
{
    return _editor->password;
}

void CTextInput::setDisplayAsPassword(bool password)
{
    invalidate();
    _editor->password = password;
}

void CTextInput::setRestrict(const QString& characters)
{
    _editor->allowed = characters;
}

int CTextInput::caretIndex() const
{
    return _editor->caret();
}

void CTextInput::setScrollH(int scroll)
{
    invalidate();
    // There is no upper limit here; the next followCaret() brings the value back within the text.
    _scrollH = std::max(scroll, 0);
}

std::optional<QRectF> CTextInput::getCharBoundaries(int index) const
{
    if (index < 0 || index >= text().size())
        return std::nullopt;
    const auto layout = layOut();
    const QTextLine line = layout->lineAt(0);
    // Measured in the laid out line, before scrolling: _scrollH is not taken off. The index is
    // below the length, so index + 1 is at most the end of the text.
    return QRectF(QPointF(line.cursorToX(index), line.y()), QPointF(line.cursorToX(index + 1), line.rect().bottom()));
}

void CTextInput::attached(CStage& stage)
{
    // Selecting goes on when the pointer strays off the field.
    connect(&stage, &CStage::pointerReleased, this, [this] { _selecting = false; });
    connect(&stage, &CStage::pointerMoved, this, [this](QPointF position) {
        if (_selecting) {
            _editor->moveCaret(indexAt(position), true);
            followCaret();
        }
    });
}

void CTextInput::draw(QPainter& painter) const
{
    QTextLayout::FormatRange selection{_editor->selectionStart(), _editor->selectionLength(), {}};
    selection.format.setBackground(QColor(SELECTION_BACKGROUND));
    selection.format.setForeground(Qt::white);

    painter.setClipRect(extent(), Qt::IntersectClip);
    painter.setPen(QColor(_style.colour));
    const auto layout = layOut();
    layout->draw(&painter, QPointF(-_scrollH, 0),
                 selection.length > 0 ? QList{selection} : QList<decltype(selection)>());
    if (_caretLit && !readOnly())
        painter.fillRect(QRectF(caretX() - _scrollH, GUTTER + 1, 1, layout->lineAt(0).height() - 2), Qt::black);
}

QVariant CTextInput::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
        return QRectF(caretX() - _scrollH, 0, 1, _size.height());
    case Qt::ImInputItemClipRectangle:
        return extent();
    case Qt::ImFont:
        return _style.font();
    case Qt::ImHints:
        return _editor->query(query).toInt() | hintsFor(_softKeyboard).toInt();
    case Qt::ImSurroundingText:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor:
    case Qt::ImCurrentSelection:
        // QLineEdit would hand the input method a password in clear.
        return masked(_editor->query(query).toString());
    default:
        return _editor->query(query);
    }
}

void CTextInput::setActive(bool active)
{
    _active = active;
    if (active) {
        followCaret();
        return;
    }
    invalidate();
    _editor->deselect();
    _blink.stop();
    _caretLit = false;
    _selecting = false;
}

void CTextInput::edit(QEvent& input)
{
    // Kept for comparison, as input that only moves the caret or changes the selection must not
    // emit edited(). The signal comes last, when the caret and the input method are up to date.
    const QString before = text();
    _editor->handle(input);
    followCaret();
    QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    if (text() != before)
        Q_EMIT edited();
}

void CTextInput::press(const CPointerEvent& event)
{
    _editor->moveCaret(indexAt(event.position), QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
    if (event.repeated)
        _editor->selectWord();
    // After a double click, dragging stays off, or the next small move would replace the selected
    // word with a selection up to the pointer.
    _selecting = !event.repeated;
    setFocus();
}

void CTextInput::followCaret()
{
    invalidate();
    const qreal right = _size.width() - GUTTER - 1;
    const int longest = std::max(qCeil(GUTTER + layOut()->lineAt(0).naturalTextWidth() - right), 0);
    const qreal caret = caretX();
    // Scrolls no further than needed to keep the caret between the gutters, then limits that to
    // the text. Were GUTTER 2 and the field 100 wide, right would be 97; with text 200 wide,
    // longest is 105. A caret at 150 moves a scroll of 0 to 53, which shows it at 97; a caret back
    // at 2 brings the scroll to 0.
    _scrollH = std::clamp(std::min(std::max(_scrollH, qCeil(caret - right)), qFloor(caret - GUTTER)), 0, longest);

    // A caret that has just moved is lit.
    _caretLit = true;
    _blink.startOver();
}

int CTextInput::indexAt(QPointF position) const
{
    // Adds the scroll that draw() takes off, to get from the field's coordinates to those of the
    // line.
    return layOut()->lineAt(0).xToCursor(mapFromScene(position).x() + _scrollH);
}

qreal CTextInput::caretX() const
{
    // The unfinished input is laid out at the caret's index, so the visible caret stands after it.
    // The result includes the left gutter, where the line begins.
    return layOut()->lineAt(0).cursorToX(caretIndex() + static_cast<int>(_editor->preedit().size()));
}

std::unique_ptr<QTextLayout> CTextInput::layOut() const
{
    // text() returns a copy, so the insertion leaves the editor's own text alone. The replacement
    // below swaps characters one for one, which keeps indices valid, and turns line breaks and
    // tabs into spaces for the single line.
    QString shown = masked(text().insert(caretIndex(), _editor->preedit()));
    std::ranges::replace_if(
        shown, [](QChar character) { return character < u' ' || character.isSpace(); }, u' ');

    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    // Without this, spaces at the end would be missing from naturalTextWidth(), and followCaret()
    // would stop scrolling before a caret that stands after them.
    option.setFlags(QTextOption::IncludeTrailingSpaces);

    auto layout = std::make_unique<QTextLayout>(shown, _style.font());
    layout->setTextOption(option);
    layout->beginLayout();
    layout->createLine().setPosition({GUTTER, GUTTER});
    layout->endLayout();
    return layout;
}

} // namespace vesk
