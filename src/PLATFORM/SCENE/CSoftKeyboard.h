#pragma once

#include "PLATFORM/CService.h"

#include <QObject>
#include <QRectF>

namespace vesk {

/// The device's on-screen keyboard. On a device without one it never opens.
class CSoftKeyboard : public QObject, public CService<CSoftKeyboard> {
    Q_OBJECT

public:
    enum Kind { DEFAULT, NUMBER, URL };

    CSoftKeyboard();

    virtual void open();
    virtual void close();

    /// What it covers, in the coordinates of the window; empty while it is closed.
    virtual QRectF rectangle() const;

Q_SIGNALS:
    /// It has opened, closed or moved.
    void changed();
};

} // namespace vesk
