#pragma once

#include "LIB/WIDGETS/CFont.h"

namespace vesk {

/// CFont::bprintf() of the longest beginning of `text` that is no wider than `width`.
CPicture fittedText(qreal width, const QString& fontName, const QString& text, int colour,
                    int flags = CFont::CHAR_NORMAL);

} // namespace vesk
