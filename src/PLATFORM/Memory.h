#pragma once

#include <QtGlobal>

namespace vesk {

/// Less memory than this, freed at once, is not worth the time that giving it back takes.
inline constexpr qsizetype WORTH_GIVING_BACK = qsizetype{8} << 20;

/// Hands the pages that the process has freed back to the system. The C library keeps them otherwise, so a burst of
/// large buffers would hold its memory long after it is gone. It takes a few milliseconds when much has been freed.
void giveBackFreeMemory();

} // namespace vesk
