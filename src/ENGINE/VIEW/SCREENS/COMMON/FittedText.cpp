#include "ENGINE/VIEW/SCREENS/COMMON/FittedText.h"

namespace vesk {

CPicture fittedText(qreal width, const QString& fontName, const QString& text, int colour, int flags)
{
    const auto beginning = [&](qsizetype length) { return CFont::bprintf(fontName, text.left(length), colour, flags); };

    // By halves, since a name from another player may be thousands of characters long.
    qsizetype fits = 0;
    qsizetype tooLong = text.size() + 1;
    while (fits + 1 < tooLong) {
        const qsizetype length = (fits + tooLong) / 2;
        (beginning(length).width() <= width ? fits : tooLong) = length;
    }
    return beginning(fits);
}

} // namespace vesk
