#include "PLATFORM/DATABASE/ClockVfs.h"

#include "PLATFORM/CClock.h"

#include <sqlite3.h>

namespace vesk {

namespace {

/// SQLite counts milliseconds from the start of the Julian period.
constexpr sqlite3_int64 UNIX_EPOCH = 210'866'760'000'000;

int currentTime(sqlite3_vfs* /*vfs*/, sqlite3_int64* time)
{
    *time = UNIX_EPOCH + CClock::instance().now().toMSecsSinceEpoch();
    return SQLITE_OK;
}

const char* registerVfs()
{
    static sqlite3_vfs vfs = *sqlite3_vfs_find(nullptr);
    vfs.zName = "vesk";
    vfs.xCurrentTimeInt64 = currentTime;
    sqlite3_vfs_register(&vfs, 0);
    return vfs.zName;
}

} // namespace

const char* clockVfs()
{
    static const char* const name = registerVfs();
    return name;
}

} // namespace vesk
