/*
 * Turns a text into one picture: each character is looked up in chars(), the cell at the same
 * index is taken from the font's record, and the cells are joined side by side. bprintf only
 * measures and collects cells; joinCells does the painting later, in the function handed to
 * CPicture. A font must have gone through regFont before bprintf can find it.
 */
#include "LIB/WIDGETS/CFont.h"

#include <QHash>
#include <QPainter>

#include <algorithm>

namespace vesk {

namespace {

QImage joinCells(const CPicture& strip, const QList<QRect>& cells, QSize size)
{
    const QImage glyphs = strip.image();
    const qreal density = glyphs.devicePixelRatio();
    QImage line(size * density, QImage::Format_ARGB32_Premultiplied);
    line.setDevicePixelRatio(density);
    line.fill(Qt::white);

    QPainter painter(&line);
    // Source mode copies the glyphs' own alpha instead of blending them into the white, which
    // remains only below cells shorter than the tallest.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    int x = 0;
    for (const QRect& cell : cells) {
        // Cells are in units but copy takes pixels: at density 2 a cell of 8 by 12 is cut out as
        // 16 by 24.
        painter.drawImage(QPoint(x, 0), glyphs.copy(QRect(cell.topLeft() * density, cell.size() * density)));
        x += cell.width();
    }
    return line;
}

} // namespace

CPicture CFont::bprintf(const QString& fontName, const QString& text, int fontID, int flags)
{
    const Record font = fonts().value(fontName);
    if (font.data.isEmpty())
        return {};

    QString converted = (flags & CHAR_UPPER) != 0 ? text.toUpper() : text;
    // Applied second, so lower case wins when both flags are set.
    if ((flags & CHAR_LOWER) != 0)
        converted = converted.toLower();

    QString drawn;
    QList<QRect> cells;
    QSize size(0, 0);
    for (const QChar character : std::as_const(converted)) {
        const qsizetype glyph = chars().indexOf(character);
        if (glyph < 0 || glyph >= font.pos.size())
            continue;
        const QRect& cell = font.pos[glyph];
        drawn.append(character);
        cells.append(cell);
        size = {size.width() + cell.width(), std::max(size.height(), cell.height())};
    }
    if (size.isEmpty())
        return {};

    const CPicture strip = font.data[std::clamp<qsizetype>(fontID, 0, font.data.size() - 1)];
    return CPicture(
        size, [=] { return joinCells(strip, cells, size); }, drawn);
}

const QString& CFont::chars()
{
    // A character's place here is its index in Record::pos: 'A' is at 33, so its cell is pos[33].
    // Inserting a character would shift the glyphs of those after it.
    static const QString CHARS = R"( !"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`)"
                                 "abcdefghijklmnopqrstuvwxyz{|}~"
                                 "„…€‰‹‘’“”•–—™›¤§Ё©«®°µ¶·ё№»"
                                 "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";
    return CHARS;
}

void CFont::regFont(const Record& font)
{
    if (!font.name.isEmpty() && !fonts().contains(font.name))
        fonts().insert(font.name, font);
}

QHash<QString, CFont::Record>& CFont::fonts()
{
    static QHash<QString, Record> registry;
    return registry;
}

} // namespace vesk
