#include "PLATFORM/StartFailure.h"

#include <QCoreApplication>
#include <QPointer>

#include <cstdlib>

namespace vesk {

namespace {

/// Read and written on the application's thread alone.
struct CListener {
    QPointer<QObject> context;
    std::function<void(const CStartFailure&)> listener;
};

CListener& listener()
{
    static CListener listener;
    return listener;
}

} // namespace

void failStart(const CStartFailure& failure)
{
    // Queued, since this may be another thread than the application's, or come before its event loop runs.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [failure] {
            const CListener& current = listener();
            if (current.context)
                current.listener(failure);
            else
                QCoreApplication::exit(EXIT_FAILURE);
        },
        Qt::QueuedConnection);
}

void onStartFailed(QObject* context, std::function<void(const CStartFailure&)> listener)
{
    vesk::listener() = {context, std::move(listener)};
}

} // namespace vesk
