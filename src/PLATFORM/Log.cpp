#include "PLATFORM/Log.h"

#include "PLATFORM/CRepeatLog.h"

namespace vesk {

void debugLog(const QString& line)
{
    CRepeatLog::instance().write(line);
}

} // namespace vesk
