#include "PLATFORM/Memory.h"

#include <cstdlib> // for the macros that name the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vesk {

void mapLargeBlocksApart()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

void giveBackFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace vesk
