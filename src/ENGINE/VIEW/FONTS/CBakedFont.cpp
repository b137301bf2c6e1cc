#include "ENGINE/VIEW/FONTS/CBakedFont.h"

#include "PLATFORM/CResources.h"

#include <QHash>
#include <QTextStream>

namespace vesk {

namespace {

/// Each line of the resource holds a character's code and its cell's x, width and height.
QHash<QChar, QRect> readCells(const QString& resource)
{
    QHash<QChar, QRect> cells;
    QTextStream lines(CResources::bytes(resource));
    for (int code = 0, x = 0, width = 0, height = 0;
         (lines >> code >> x >> width >> height).status() == QTextStream::Ok;)
        cells.insert(QChar(code), QRect(x, 0, width, height));
    return cells;
}

} // namespace

void CBakedFont::regBakedFont(const QString& name, const QString& resource, int colours)
{
    Record font{name, {}, {}};
    for (int colour = 0; colour < colours; ++colour)
        font.data.append(CPicture("RImageFont" + resource + QChar(u'A' + colour)));
    const QHash<QChar, QRect> cells = readCells("RGlyphs" + resource);
    for (const QChar character : chars())
        font.pos.append(cells.value(character));
    regFont(font);
}

} // namespace vesk
