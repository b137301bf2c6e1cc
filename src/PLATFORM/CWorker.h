#pragma once

#include <QThread>

#include <functional>

namespace vesk {

/// A background thread with an event loop. It ends with the worker, once it has handled all that was sent to it.
class CWorker : public QThread {
public:
    /// Both run on the thread, before and after its event loop.
    CWorker(std::function<void()> setUp, std::function<void()> tearDown);
    ~CWorker() override;

protected:
    void run() override;

private:
    std::function<void()> _setUp;
    std::function<void()> _tearDown;
    QObject _inbox;
};

} // namespace vesk
