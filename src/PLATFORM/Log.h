#pragma once

#include <QString>

namespace vesk {

/// Writes a line to the debug log, the Qt logging category "vesk", within the bound on its rate (CRepeatLog). Never
/// give it a password or a sign-in key.
void debugLog(const QString& line);

/// Of a text from another program, as many characters as the log shows.
inline constexpr qsizetype PEER_TEXT_LENGTH = 256;

/// A text from another program as a line of the log can hold it: with whatever may be a sign-in key hidden, and its
/// control characters escaped, so that none of them reaches whoever reads the log. Past PEER_TEXT_LENGTH characters it
/// is cut, and `cutNote` follows in brackets.
QString peerText(QStringView text, QStringView cutNote = u"cut");

} // namespace vesk
