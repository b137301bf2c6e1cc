#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace vesk {

/// Knows of this thread's connections and HTTP exchanges. They take real time, and a stepped clock that did not wait
/// for them would run into timeouts that depend on the machine's load.
class CTraffic : public QObject {
public:
    CTraffic();

    /// Serves events until all that was sent has arrived and been acted on. Throws if that never happens.
    void settle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool quiet();

    /// Sockets and network access managers.
    QList<QPointer<QObject>> _carriers;
};

} // namespace vesk
