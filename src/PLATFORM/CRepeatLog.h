#pragma once

#include "PLATFORM/CClock.h"

#include <QString>

#include <map>

namespace vesk {

/// The debug log of one source, such as a peer, that can write a line again and again at its will. Each line is written
/// the first time in a period; its repeats are counted and written as one line when the source writes after the period,
/// or goes.
class CRepeatLog {
public:
    static constexpr CClock::Duration PERIOD = std::chrono::seconds(10);

    CRepeatLog() = default;
    ~CRepeatLog();
    Q_DISABLE_COPY_MOVE(CRepeatLog)

    void write(const QString& line);

private:
    void writeRepeats();

    std::map<QString, int> _repeats; ///< of the lines written in this period
    CClock::Duration _periodStart{}; ///< it begins with the first line
};

} // namespace vesk
