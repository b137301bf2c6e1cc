/*
 * Hands lines to the shared CRepeatLog, and prepares foreign text by hiding keys first, then
 * escaping character by character.
 */
#include "PLATFORM/Log.h"

#include "PLATFORM/CRepeatLog.h"

#include <QRegularExpression>
#include <QStringBuilder>

#include <algorithm>

namespace vesk {

void debugLog(const QString& line)
{
    CRepeatLog::instance().write(line);
}

QString peerText(QStringView text, QStringView cutNote)
{
    static const QRegularExpression signInKey("[0-9a-f]{32,}");
    // Room for as many characters outside the basic plane, and for a key that begins within the part shown.
    QString start = text.first(std::min(text.size(), 2 * PEER_TEXT_LENGTH + 64)).toString();
    // Measured before keys are replaced, because replacement shortens `start` too.
    const bool cut = start.size() < text.size();
    start.replace(signInKey, "...");
    QString shown;
    qsizetype characters = 0;
    for (const char32_t character : start.toUcs4()) {
        if (++characters > PEER_TEXT_LENGTH)
            return shown % u"... (" % cutNote % u')';
        // Doubled, so that a backslash in the text cannot pass for an escape made below.
        if (character == '\\')
            shown += "\\\\";
        else if (QChar::isPrint(character) || character == ' ')
            shown += QString::fromUcs4(&character, 1);
        else
            shown += QString(character < 0x100 ? "\\x%1" : "\\u{%1}").arg(uint(character), 2, 16, QChar('0'));
    }
    // A cut text can still end here: of 1000 hex digits 576 are kept, and they shrink to three
    // dots.
    return cut ? shown % u"... (" % cutNote % u')' : shown;
}

} // namespace vesk
