/*
 * Replaces the devices with objects that a test can set up beforehand and look into afterwards.
 * Calls from the application are recorded in public members or answered from them, and nothing
 * reaches the real desktop. Keyring answers are queued, so they arrive only once events are
 * served, while life-cycle signals run from the test to the listeners.
 */
#pragma once

// Stand-ins for the devices that the application shell uses.

#include "PLATFORM/DEVICES/CBrowser.h"
#include "PLATFORM/DEVICES/CDeviceInfo.h"
#include "PLATFORM/DEVICES/CDisplay.h"
#include "PLATFORM/DEVICES/CKeyring.h"
#include "PLATFORM/DEVICES/CLifeCycle.h"

#include <QMap>
#include <QStringList>

namespace vesk {

/// Answers through the event loop, as a real keyring does.
class CFakeKeyring : public CStandIn<CKeyring> {
public:
    void read(const QString& entry, QObject* context, std::function<void(const QString&)> onFound) override
    {
        // An unknown entry gets no answer at all, just like a keyring that is switched off. The
        // secret is copied now, so a later `write` does not alter an answer already queued.
        if (answers && secrets.contains(entry))
            QMetaObject::invokeMethod(context, std::bind_front(onFound, secrets[entry]), Qt::QueuedConnection);
    }

    void write(const QString& entry, const QString& secret, QObject* context, std::function<void()> onStored) override
    {
        // While the keyring does not answer, nothing is stored either, and `onStored` is never
        // called.
        if (!answers)
            return;
        secrets[entry] = secret;
        QMetaObject::invokeMethod(context, onStored, Qt::QueuedConnection);
    }

    bool answers = true;
    QMap<QString, QString> secrets;
};

class CFakeBrowser : public CStandIn<CBrowser> {
public:
    QStringList opened;

protected:
    void open(const QUrl& url) override { opened.append(url.toString()); }
};

class CFakeDisplay : public CStandIn<CDisplay> {
public:
    void keepAwake() override { awake = true; }

    bool awake = false;
};

/// Set its identity before the application starts.
class CFakeDeviceInfo : public CStandIn<CDeviceInfo> {
public:
    Identity device;

protected:
    Identity identity() const override { return device; }
};

/// The test emits its signals; every running application hears them.
class CFakeLifeCycle : public QObject, public CStandIn<CLifeCycle> {
    Q_OBJECT

public:
    void onExiting(QObject* context, std::function<void()> listener) override
    {
        // The connection is tied to `context` and ends with it, so an application that has been
        // stopped no longer hears the signal.
        connect(this, &CFakeLifeCycle::exiting, context, std::move(listener));
    }

    void onDeactivated(QObject* context, std::function<void()> listener) override
    {
        connect(this, &CFakeLifeCycle::deactivated, context, std::move(listener));
    }

Q_SIGNALS:
    void exiting();
    void deactivated();
};

} // namespace vesk
