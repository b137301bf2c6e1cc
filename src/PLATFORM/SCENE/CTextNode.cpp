/*
 * Keeps a text with its style and size, and turns them into a QTextDocument when something first
 * asks for its measures or draws it. Measuring and drawing share that one document, so the extent
 * and the picture agree. Whatever changes an input throws the document away, and the next use
 * builds it anew from the fields; several changes in a row thus cost one layout.
 */
#include "PLATFORM/SCENE/CTextNode.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace vesk {

namespace {

constexpr int GUTTER = CTextStyle::GUTTER;

/// A document that opens nothing, whatever its markup names: some of that markup comes from a server.
class CSealedDocument : public QTextDocument {
public:
    // A picture stands in the document as one object replacement character, which would take up
    // room. After a removal the cursor rests at the gap, so a picture right behind it is found
    // too.
    void removePictures()
    {
        const QString placeholder(QChar::ObjectReplacementCharacter);
        for (QTextCursor found = find(placeholder); !found.isNull(); found = find(placeholder, found))
            found.removeSelectedText();
    }

protected:
    QVariant loadResource(int type, const QUrl& /*name*/) override
    {
        if (type != ImageResource)
            return QString("");
        // Given no picture, Qt would try the file itself.
        QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }
};

} // namespace

CTextNode::CTextNode(CTextStyle style, QSizeF size)
    : _style(std::move(style))
    , _size(size)
{
    setPointerEnabled(false);
}

CTextNode::~CTextNode() = default;

void CTextNode::setStyle(const CTextStyle& style)
{
    discardLayout();
    _style = style;
}

void CTextNode::setSize(QSizeF size)
{
    discardLayout();
    _size = size;
}

void CTextNode::setWordWrap(bool wordWrap)
{
    discardLayout();
    _wordWrap = wordWrap;
}

void CTextNode::setStyleSheet(const QString& css)
{
    discardLayout();
    _styleSheet = css;
}

void CTextNode::setText(const QString& text)
{
    setSource(text, Qt::PlainText);
}

void CTextNode::setHtml(const QString& html)
{
    setSource(html, Qt::RichText);
}

void CTextNode::setSource(const QString& source, Qt::TextFormat format)
{
    // The format counts too, since tags are text in one and markup in the other.
    if (source == _source && format == _format)
        return;
    discardLayout();
    _source = source;
    _format = format;
}

QString CTextNode::text() const
{
    return _format == Qt::PlainText ? _source : document().toPlainText();
}

int CTextNode::textWidth() const
{
    return _source.isEmpty() ? 0 : qCeil(document().idealWidth());
}

int CTextNode::textHeight() const
{
    // An empty document is still one line high, hence the answer without one.
    return _source.isEmpty() ? 0 : qCeil(document().size().height());
}

QRectF CTextNode::extent() const
{
    return {0, 0, _size.width() > 0 ? _size.width() : textWidth() + 2 * GUTTER,
            _size.height() > 0 ? _size.height() : textHeight() + 2 * GUTTER};
}

void CTextNode::draw(QPainter& painter) const
{
    if (_source.isEmpty())
        return;
    // Clipped before the gutter moves the origin, as the extent counts from the field's own
    // corner.
    painter.setClipRect(extent(), Qt::IntersectClip);
    painter.translate(GUTTER, GUTTER);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, QColor(_style.colour));
    document().documentLayout()->draw(&painter, context);
}

void CTextNode::discardLayout()
{
    invalidate();
    _document.reset();
}

// The reference holds until the next discardLayout().
QTextDocument& CTextNode::document() const
{
    if (_document)
        return *_document;

    QTextOption option(_style.alignment);
    option.setWrapMode(_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);

    auto document = std::make_unique<CSealedDocument>();
    document->setUndoRedoEnabled(false);
    document->setDocumentMargin(0);
    document->setDefaultFont(_style.font());
    document->setDefaultTextOption(option);
    if (_format == Qt::PlainText) {
        document->setPlainText(_source);
    } else {
        // Has to come before setHtml(), since Qt applies a default style sheet only to markup that
        // is set afterwards.
        document->setDefaultStyleSheet("p { margin: 0; } " + CTextStyle::resolveStyleSheet(_styleSheet));
        document->setHtml(_source);
        document->removePictures();
    }
    // A field 100 wide leaves 96 for the lines. Without a width the widest line sets it, which
    // gives centred lines something to be centred in.
    document->setTextWidth(_size.width() > 0 ? _size.width() - 2 * GUTTER : document->idealWidth());
    _document = std::move(document);
    return *_document;
}

} // namespace vesk
