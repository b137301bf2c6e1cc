#pragma once

#include "PLATFORM/SCENE/CPicture.h"

#include <QList>
#include <QRect>

namespace vesk {

/// The registry of bitmap fonts and their renderer, for names and numbers that must look alike on every device.
class CFont {
public:
    enum Flag : int { CHAR_NORMAL = 0, CHAR_UPPER = 1, CHAR_LOWER = 2 };

    CFont() = delete;

    /// A picture of `text`, without the characters that the font lacks, and named by the rest. It is null, and so 0
    /// wide, when there is no such font or nothing to draw. `fontID` is one of the font's colours, brought into range.
    /// No pixel is touched until the picture is drawn, so measuring a text costs next to nothing.
    static CPicture bprintf(const QString& fontName, const QString& text, int fontID = 0, int flags = CHAR_NORMAL);

protected:
    struct Record {
        QString name;
        /// One strip of glyphs for each colour.
        QList<CPicture> data;
        /// Where the glyph of each of chars() lies in every strip, in units.
        QList<QRect> pos;
    };

    /// The characters that a font can have, in the order of their glyphs.
    static const QString& chars();

    /// The first font of a name stays; one without a name is refused.
    static void regFont(const Record& font);

private:
    static QHash<QString, Record>& fonts();
};

} // namespace vesk
