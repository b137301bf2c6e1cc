#pragma once

#include <QtGlobal>

namespace vesk {

/// Less memory than this, freed at once, is not worth the time that giving it back takes.
inline constexpr qsizetype WORTH_GIVING_BACK = qsizetype{8} << 20;

/// A block of this size or more is mapped apart from the heap, when mapLargeBlocksApart() has been called.
inline constexpr qsizetype LARGE_BLOCK = qsizetype{1} << 20;

/// Has every block of LARGE_BLOCK and more mapped apart, so that it goes back to the system as soon as it is freed, on
/// whichever thread. The C library learns otherwise to keep blocks of the largest size freed so far, up to 32 MiB, and
/// it never gives back the end of the heap of a thread other than the first.
void mapLargeBlocksApart();

/// Hands the pages that the process has freed back to the system. The C library keeps them otherwise, so a burst of
/// large buffers would hold its memory long after it is gone. It takes a few milliseconds when much has been freed.
void giveBackFreeMemory();

} // namespace vesk
