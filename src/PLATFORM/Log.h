#pragma once

#include <QString>

namespace vesk {

/// Writes a line to the debug log, the Qt logging category "vesk", within the bound on its rate (CRepeatLog). Never
/// give it a password or a sign-in key.
void debugLog(const QString& line);

} // namespace vesk
