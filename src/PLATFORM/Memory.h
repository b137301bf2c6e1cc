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

/// Lets every thread allocate from the one heap of the process. The C library gives threads heaps of their own, which
/// each keep their free pages, and the game's threads allocate too little for them to be worth it. Comes before the
/// first thread.
void allocateFromOneHeap();

/// Lets the system take back the whole pages between `begin` and `end` of memory that is read from a file and has not
/// been written to. They stay in the system's file cache, and come back from there when they are read again.
void releaseFilePages(const void* begin, const void* end);

/// Lets the system take back the pages of the loaded libraries and of the program that hold their tables of symbols
/// and relocations (with releaseFilePages()). Loading reads them whole, and afterwards only a first call to a function
/// looks a little of them up again.
void releaseLinkingTables();

} // namespace vesk
