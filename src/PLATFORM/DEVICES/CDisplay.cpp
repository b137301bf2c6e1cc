#include "PLATFORM/DEVICES/CDisplay.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

namespace vesk {

void CDisplay::keepAwake()
{
    const QString screenSaver = "org.freedesktop.ScreenSaver";
    auto call = QDBusMessage::createMethodCall(screenSaver, "/org/freedesktop/ScreenSaver", screenSaver, "Inhibit");
    call << QCoreApplication::applicationName() << QString("A card game is being played");
    // The answer is only good for ending the request early: it ends anyway when the process leaves the bus.
    QDBusConnection::sessionBus().send(call);
}

} // namespace vesk
