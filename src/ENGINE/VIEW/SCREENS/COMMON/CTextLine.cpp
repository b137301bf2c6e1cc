#include "ENGINE/VIEW/SCREENS/COMMON/CTextLine.h"

#include <QFontMetricsF>

namespace vesk {

CTextLine::CTextLine(const CTextStyle& style, QPointF place, int width)
    : CTextNode(style, QSizeF(width, 0))
    , _lineStyle(style)
    , _room(width - 2 * CTextStyle::GUTTER)
{
    setPos(style.alignment.testFlag(Qt::AlignHCenter) ? place - QPointF(width / 2.0, 0) : place);
    setSoftened(true);
}

void CTextLine::setLine(const QString& text)
{
    // A name may be of any length, but no letter is narrower than a unit.
    const QString line = text.left(_room).simplified();
    setText(line.isEmpty() ? line : QFontMetricsF(_lineStyle.font()).elidedText(line, Qt::ElideRight, _room));
}

} // namespace vesk
