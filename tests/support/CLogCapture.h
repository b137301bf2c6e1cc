#pragma once

#include "PLATFORM/CRepeatLog.h"

#include <QMutex>
#include <QStringList>

namespace vesk {

/// Collects the debug log, in place of printing it, for as long as it lives, from whichever thread writes it; the
/// bound on the log's rate starts afresh with it.
class CLogCapture {
public:
    CLogCapture() { _lines.clear(); }
    ~CLogCapture()
    {
        _bound.flush();
        qInstallMessageHandler(_replaced);
    }
    Q_DISABLE_COPY_MOVE(CLogCapture)

    QStringList lines() const
    {
        const QMutexLocker locker(&_lock);
        return _lines;
    }

    bool contains(const QString& text) const { return !lines().filter(text).isEmpty(); }

private:
    static inline QMutex _lock;
    static inline QStringList _lines;

    QtMessageHandler _replaced = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
        const QMutexLocker locker(&_lock);
        _lines.append(line);
    });
    CStandIn<CRepeatLog> _bound;
};

} // namespace vesk
