#include "PLATFORM/Memory.h"

#include <cstdlib> // for the macros that name the C library

#if defined(__GLIBC__)
#include <elf.h>
#include <link.h>
#include <malloc.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <unistd.h>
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
    const auto pageSize = static_cast<ElfW(Addr)>(sysconf(_SC_PAGESIZE));
    for (int i = 0; i < object->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = object->dlpi_phdr[i];
        // The segment that begins the file and is only read holds the headers and the tables of linking; the code,
        // the constants and what relocation wrote to lie in segments of their own.
        if (header.p_type != PT_LOAD || header.p_offset != 0 || header.p_flags != PF_R)
            continue;
        const ElfW(Addr) begin = object->dlpi_addr + header.p_vaddr;
        const ElfW(Addr) end = (begin + header.p_filesz) / pageSize * pageSize;
        if (begin % pageSize == 0 && end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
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
