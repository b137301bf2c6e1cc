#pragma once

#include <QString>

namespace vesk {

/// Writes a line to the debug log, the Qt logging category "vesk". Never give it a password or a sign-in key.
void debugLog(const QString& line);

} // namespace vesk
