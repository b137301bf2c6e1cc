#pragma once

#include "PLATFORM/SCENE/CNode.h"
#include "PLATFORM/SCENE/CTextStyle.h"

#include <memory>

class QTextDocument;

namespace vesk {

/// A field that shows plain or HTML text, CTextStyle::GUTTER inside its edges. It cannot be selected and lets the
/// pointer through. Markup loads no picture, style sheet or other resource, and its links lead nowhere. The text is
/// laid out only when it is first measured or drawn.
class CTextNode : public CNode {
    Q_OBJECT

public:
    /// The field cuts off what does not fit `size`; a width or height of 0 follows the text.
    explicit CTextNode(CTextStyle style = {}, QSizeF size = {0, 0});
    ~CTextNode() override;

    void setStyle(const CTextStyle& style);
    void setSize(QSizeF size);

    /// Breaks the lines at the field's width. Off at first.
    void setWordWrap(bool wordWrap);

    /// CSS rules for the HTML text, such as ".name { font-family: Verdana; font-size: 8; text-align: center; }".
    void setStyleSheet(const QString& css);

    void setText(const QString& text);

    /// Whatever a user wrote goes through QString::toHtmlEscaped() first.
    void setHtml(const QString& html);

    /// What it shows, without markup.
    QString text() const;

    /// What it was given, with any markup.
    const QString& source() const { return _source; }

    /// Of the text itself, without the gutter, in whole units.
    int textWidth() const;
    int textHeight() const;

protected:
    QRectF extent() const override;
    void draw(QPainter& painter) const override;

private:
    void setSource(const QString& source, Qt::TextFormat format);
    void discardLayout();
    QTextDocument& document() const;

    CTextStyle _style;
    QSizeF _size;
    QString _styleSheet;
    QString _source;
    Qt::TextFormat _format = Qt::PlainText;
    bool _wordWrap = false;
    mutable std::unique_ptr<QTextDocument> _document;
};

} // namespace vesk
