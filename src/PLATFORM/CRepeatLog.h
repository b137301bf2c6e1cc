#pragma once

#include "PLATFORM/CClock.h"
#include "PLATFORM/CService.h"

#include <QString>

#include <map>
#include <mutex>

namespace vesk {

/// Bounds the debug log's rate, which a peer could otherwise drive as fast as it sends. A line's kind is the words in
/// capitals that begin it, up to a colon ("MOVE REFUSED: ..." is of the kind "MOVE REFUSED"). In each period the first
/// lines of each kind are written in full and the rest are counted; the counts are written, one line for each kind,
/// with the first line after the period, or when the log goes.
class CRepeatLog : public CService<CRepeatLog> {
public:
    static constexpr CClock::Duration PERIOD = std::chrono::seconds(10);
    static constexpr int LINES_PER_KIND = 20;
    /// Lines of further kinds count as lines of no kind, so that the kinds cannot grow without end either.
    static constexpr int MAX_KINDS = 32;

    CRepeatLog() = default;
    ~CRepeatLog() override;
    Q_DISABLE_COPY_MOVE(CRepeatLog)

    void write(const QString& line);
    /// Ends the period, writing what it counted.
    void flush();

    static QString kindOf(const QString& line);

private:
    struct Kind {
        int written = 0;
        int counted = 0;
    };

    void writeCounts();

    std::mutex _mutex;               ///< the client's and the server's threads both write
    std::map<QString, Kind> _kinds;  ///< of this period
    CClock::Duration _periodStart{}; ///< it begins with its first line
};

} // namespace vesk
