/*
 * Finds out when the network is at rest, so that the stepped clock can wait for it. An event
 * filter on the application notes sockets and network managers as they gain children, and `settle`
 * polls them while serving events. The application object must exist before a CTraffic is made.
 */
#include "support/app/CTraffic.h"

#include "support/TestProcess.h"

#include <QAbstractEventDispatcher>
#include <QAbstractSocket>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <stdexcept>

namespace vesk {

namespace {

/// The system would hold an acknowledgement back in the hope of data to go with it.
void acknowledgeNow(const QAbstractSocket& socket)
{
    const int on = 1;
    setsockopt(static_cast<int>(socket.socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

bool isSending(const QAbstractSocket& socket)
{
    if (socket.state() != QAbstractSocket::ConnectedState)
        return socket.state() == QAbstractSocket::HostLookupState || socket.state() == QAbstractSocket::ConnectingState;
    // Bytes that Qt still buffers and bytes that the system has sent without an acknowledgement
    // are counted apart; either means that data is under way.
    int unacknowledged = 0;
    ioctl(static_cast<int>(socket.socketDescriptor()), SIOCOUTQ, &unacknowledged);
    return socket.bytesToWrite() > 0 || unacknowledged > 0;
}

bool isBusy(const QObject* carrier)
{
    if (const auto* socket = qobject_cast<const QAbstractSocket*>(carrier))
        return isSending(*socket);
    return std::ranges::any_of(carrier->findChildren<QNetworkReply*>(), &QNetworkReply::isRunning);
}

} // namespace

CTraffic::CTraffic()
{
    QCoreApplication::instance()->installEventFilter(this);
}

void CTraffic::settle()
{
    // Handling an event may send something new, so the check is repeated until a pass finds no
    // event to process.
    do {
        if (!quiet() && !waitUntil([this] { return quiet(); }))
            throw std::runtime_error("the network never came to rest");
    } while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents));
}

/// A socket gets a child when it is opened, and a manager one for each exchange.
bool CTraffic::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded && !_carriers.contains(watched) &&
        (qobject_cast<QAbstractSocket*>(watched) || qobject_cast<QNetworkAccessManager*>(watched)))
        _carriers.append(watched);
    // The filter only watches; returning false lets the event go on to its receiver.
    return false;
}

bool CTraffic::quiet()
{
    // A carrier that has been destroyed leaves a null pointer behind, which is dropped before the
    // list is walked.
    _carriers.removeAll(nullptr);
    for (const QObject* carrier : std::as_const(_carriers)) {
        if (const auto* socket = qobject_cast<const QAbstractSocket*>(carrier))
            acknowledgeNow(*socket);
    }
    return std::ranges::none_of(std::as_const(_carriers), isBusy);
}

} // namespace vesk
