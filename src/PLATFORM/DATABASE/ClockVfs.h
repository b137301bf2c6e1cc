#pragma once

namespace vesk {

/// The name of an SQLite file system that is the system's own, except that it takes "now" from CClock.
const char* clockVfs();

} // namespace vesk
