#include "PLATFORM/Log.h"

#include <QLoggingCategory>

namespace vesk {

void debugLog(const QString& line)
{
    static const QLoggingCategory category("vesk");
    qCInfo(category).noquote() << line;
}

} // namespace vesk
