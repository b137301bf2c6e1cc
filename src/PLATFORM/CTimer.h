#pragma once

#include "PLATFORM/CClock.h"

#include <QBasicTimer>
#include <QObject>

#include <functional>

namespace vesk {

/// A repeating timer on the platform clock. Whoever handles a tick may stop, restart or destroy it.
class CTimer : public QObject {
    Q_OBJECT

public:
    /// With a `repeatCount` of 0 it ticks until it is stopped.
    explicit CTimer(CClock::Duration delay, int repeatCount = 0, QObject* parent = nullptr);
    ~CTimer() override;

    /// Calls `action` once after `delay`, unless `context` has been destroyed by then.
    static void singleShot(CClock::Duration delay, QObject* context, std::function<void()> action);

    bool running() const { return _running; }

    /// A running timer keeps its pace.
    void start();
    /// Waits the whole delay again from now, whether or not it was running.
    void startOver();
    /// The wait from start() to the first tick, and between ticks. A running timer keeps its old one until it stops.
    void setDelay(CClock::Duration delay) { _delay = delay; }
    void stop();

Q_SIGNALS:
    void tick();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    friend class CClock;

    void expire();

    CClock& _clock = CClock::instance();
    QBasicTimer _systemTimer;
    CClock::Duration _delay;
    CClock::Duration _due{};
    int _repeatCount;
    int _ticks = 0;
    bool _running = false;
};

} // namespace vesk
