#pragma once

#include <QStringList>

namespace vesk {

/// Collects the debug log, in place of printing it, for as long as it lives. For tests on one thread.
class CLogCapture {
public:
    CLogCapture() { _lines.clear(); }
    ~CLogCapture() { qInstallMessageHandler(_replaced); }
    Q_DISABLE_COPY_MOVE(CLogCapture)

    const QStringList& lines() const { return _lines; }
    bool contains(const QString& text) const { return !_lines.filter(text).isEmpty(); }

private:
    static inline QStringList _lines;

    QtMessageHandler _replaced =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { _lines.append(line); });
};

} // namespace vesk
