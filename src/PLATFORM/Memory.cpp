#include "PLATFORM/Memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib> // for the macros that name the C library

#if defined(__GLIBC__)
#include <elf.h>
#include <link.h>
#include <malloc.h>
#include <sys/auxv.h>
#endif

namespace vesk {

void releaseFilePages(const void* begin, const void* end)
{
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) / pageSize * pageSize;
    if (first < last) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): whole pages are found by the numbers of their addresses
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    }
}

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

void allocateFromOneHeap()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

#if defined(__GLIBC__)
namespace {

/// Whether the loader may have written into the object's read-only segments: then they hold pages of its own, which
/// are not in the file and must stay.
bool writesIntoText(const dl_phdr_info& object)
{
    for (int i = 0; i < object.dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = object.dlpi_phdr[i];
        if (header.p_type != PT_DYNAMIC)
            continue;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives a library's addresses as numbers
        for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + header.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0))
                return true;
        }
    }
    return false;
}

int releaseTables(dl_phdr_info* object, size_t /*size*/, void* /*data*/)
{
    // The kernel's own object is not in a file.
    if (object->dlpi_addr == getauxval(AT_SYSINFO_EHDR) || writesIntoText(*object))
        return 0;
    for (int i = 0; i < object->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = object->dlpi_phdr[i];
        // The segment that begins the file and is only read holds the headers and the tables of linking; the code,
        // the constants and what relocation wrote to lie in segments of their own.
        if (header.p_type != PT_LOAD || header.p_offset != 0 || header.p_flags != PF_R)
            continue;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives a library's addresses as numbers
        const auto* begin = reinterpret_cast<const char*>(object->dlpi_addr + header.p_vaddr);
        releaseFilePages(begin, begin + header.p_filesz);
    }
    return 0;
}

} // namespace
#endif

void releaseLinkingTables()
{
#if defined(__GLIBC__)
    dl_iterate_phdr(releaseTables, nullptr);
#endif
}

} // namespace vesk
