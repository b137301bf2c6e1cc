#pragma once

#include "PLATFORM/CService.h"

#include <QHostAddress>

#include <vector>

namespace vesk {

/// The device's network interfaces.
class CNetworkInterfaces : public CService<CNetworkInterfaces> {
public:
    struct Interface {
        bool active = false;
        int mtu = 0;
        QString hardwareAddress;
        std::vector<QHostAddress> addresses;
    };

    /// The IPv4 addresses of the working interfaces, in the system's order.
    QStringList addressesIPv4() const;

protected:
    virtual std::vector<Interface> interfaces() const;
};

} // namespace vesk
