#include "PLATFORM/Memory.h"

#include "support/TestProcess.h"
#include "support/Testing.h"

#include <QByteArray>
#include <QtGlobal>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <stdexcept>

namespace vesk {

namespace {

/// The segment at the start of the library that holds `function`, which has its headers and tables of linking.
QByteArrayView linkingTables(const void* function)
{
    Dl_info found{};
    EXPECT_NE(dladdr(function, &found), 0);
    const auto* base = static_cast<const char*>(found.dli_fbase);
    const auto& header = *reinterpret_cast<const ElfW(Ehdr)*>(base);
    const auto* segments = reinterpret_cast<const ElfW(Phdr)*>(base + header.e_phoff);
    for (int i = 0; i < header.e_phnum; ++i) {
        if (segments[i].p_type == PT_LOAD && segments[i].p_offset == 0)
            return {base, static_cast<qsizetype>(segments[i].p_filesz)};
    }
    ADD_FAILURE() << found.dli_fname << " has no segment at its start";
    return {};
}

} // namespace

TEST(Memory, LinkingTablesLeaveTheProcessAndLinkingGoesOn)
{
    const QByteArrayView tables = linkingTables(reinterpret_cast<const void*>(&qVersion));
    ASSERT_GT(tables.size(), 64 * 1024);
    const QByteArray copy = tables.toByteArray();
    const qsizetype before = residentPages(tables.data(), tables.size());
    ASSERT_GT(before, tables.size() / sysconf(_SC_PAGESIZE) / 2); // loading read them

    releaseLinkingTables();
    EXPECT_LT(residentPages(tables.data(), tables.size()), before / 2);

    // A function looked up for the first time, and an exception, which reads the program's headers to unwind.
    const auto zlibVersion = reinterpret_cast<const char* (*)()>(dlsym(RTLD_DEFAULT, "zlibVersion"));
    ASSERT_NE(zlibVersion, nullptr);
    EXPECT_STRNE(zlibVersion(), "");
    EXPECT_THROW(throw std::runtime_error("unwound"), std::runtime_error);
    EXPECT_EQ(tables, copy);
}

} // namespace vesk
