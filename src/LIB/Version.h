#pragma once

#include <QString>

namespace vesk {

inline constexpr int VERSION_MAJOR = 4;
inline constexpr int VERSION_MINOR = 2;
inline constexpr int VERSION_RELEASE = 1;
inline constexpr int VERSION_BUILD = 1013;

/// The version that the player sees.
inline QString version()
{
    return QString("%1.%2").arg(VERSION_MAJOR).arg(VERSION_MINOR);
}

/// Also the version of the database's schema: a database of any other is discarded.
inline QString fullVersion()
{
    return QString("%1.%2.%3").arg(version()).arg(VERSION_RELEASE).arg(VERSION_BUILD);
}

} // namespace vesk
