#include "PLATFORM/CRepeatLog.h"

#include "PLATFORM/Log.h"

namespace vesk {

CRepeatLog::~CRepeatLog()
{
    writeRepeats();
}

void CRepeatLog::write(const QString& line)
{
    const CClock::Duration now = CClock::instance().elapsed();
    if (!_repeats.empty() && now - _periodStart >= PERIOD)
        writeRepeats();
    if (_repeats.empty())
        _periodStart = now;
    const auto [entry, isNew] = _repeats.try_emplace(line, 0);
    if (isNew)
        debugLog(line);
    else
        ++entry->second;
}

void CRepeatLog::writeRepeats()
{
    for (const auto& [line, repeats] : std::exchange(_repeats, {})) {
        if (repeats == 1)
            debugLog(line + " … repeated once");
        else if (repeats > 1)
            debugLog(line + QString(" … repeated %1 times").arg(repeats));
    }
}

} // namespace vesk
