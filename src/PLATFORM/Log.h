#pragma once

#include <QString>

namespace vesk {

/// Writes a line to the debug log, the Qt logging category "vesk", within the bound on its rate (CRepeatLog). Never
/// give it a password or a sign-in key.
void debugLog(const QString& line);

/// A text from another program as a line of the log can hold it: cut at 256 characters, with whatever may be a sign-in
/// key hidden, and its control characters escaped, so that none of them reaches whoever reads the log.
QString peerText(QStringView text);

} // namespace vesk
