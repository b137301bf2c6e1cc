/*
 * Turns signals and changes of the application's state into calls of listeners from the event
 * loop. A signal handler adds to an eventfd counter, and a socket notifier sees that and calls the
 * listener.
 */
#include "PLATFORM/DEVICES/CLifeCycle.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <sys/eventfd.h>

#include <csignal>

namespace vesk {

namespace {

/// Next to nothing is safe inside a signal handler, so it only wakes the event loop through this descriptor.
int signalDescriptor()
{
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return descriptor;
}

} // namespace

void CLifeCycle::onExiting(QObject* context, std::function<void()> listener)
{
    // This creates the descriptor before any handler is installed, so a handler never has to
    // initialise the static itself.
    auto* notifier = new QSocketNotifier(signalDescriptor(), QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [listener = std::move(listener)] {
        // Reading sets the counter back to zero, or the notifier would keep firing. Two signals
        // that arrive before the read make one call.
        if (eventfd_t count = 0; eventfd_read(signalDescriptor(), &count) == 0)
            listener();
    });

    struct sigaction action = {};
    action.sa_handler = [](int /*signal*/) { eventfd_write(signalDescriptor(), 1); };
    // SA_RESETHAND restores the default action after the first signal; SA_RESTART resumes system
    // calls that the signal interrupted.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

void CLifeCycle::onDeactivated(QObject* context, std::function<void()> listener)
{
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, context,
                     [listener = std::move(listener)](Qt::ApplicationState state) {
                         // Inactive, hidden and suspended all count, so a listener may be called
                         // more than once before the user returns.
                         if (state != Qt::ApplicationActive)
                             listener();
                     });
}

} // namespace vesk
