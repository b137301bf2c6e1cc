/*
 * Measures the wrapped text, then centres both the label and a freshly drawn box on the origin.
 * The box is added before the label and so lies behind it.
 */
#include "ENGINE/VIEW/TABLE/CGameAvatarLabelBox.h"

namespace vesk {

namespace {

constexpr QSizeF FIELD_SIZE(100, 100);
constexpr QSizeF PADDING(10, 4);
constexpr QRgb FILL = 0x808080;
constexpr QRgb OUTLINE = 0x404040;
constexpr qreal OUTLINE_WIDTH = 2;
constexpr qreal CORNER_RADIUS = 1.5;
constexpr CDropShadow SHADOW{.distance = 3, .angle = 45, .opacity = 0.5, .blur = 4};

QRectF centred(QSizeF size)
{
    return {QPointF(-size.width() / 2, -size.height() / 2), size};
}

} // namespace

CGameAvatarLabelBox::CGameAvatarLabelBox()
    : _label(add<CTextNode>(CTextStyle{.family = "Mistral", .size = 10, .colour = 0xFFFFFF}, FIELD_SIZE))
{
    _label->setWordWrap(true);
    _box->setDropShadow(SHADOW);
}

void CGameAvatarLabelBox::setText(const QString& text)
{
    // The test of the bounds lets the first call draw a box even when its text equals the one the
    // label began with.
    if (text == _label->source() && !_box->bounds().isEmpty())
        return;
    _label->setText(text);
    const QSizeF size(_label->textWidth(), _label->textHeight());
    // The gutter is taken off so that the text, and not the margin around it, sits in the middle.
    _label->setPos(centred(size).topLeft() - QPointF(CTextStyle::GUTTER, CTextStyle::GUTTER));
    _box->clear();
    // The padding is shared by both sides: a text of 40 by 12 gets a box of 50 by 16.
    _box->drawRect(centred(size + PADDING), rgb(FILL), stroke(rgb(OUTLINE), OUTLINE_WIDTH), CORNER_RADIUS);
}

} // namespace vesk
