#pragma once

#include "PLATFORM/DEVICES/CNetworkInterfaces.h"

#include <utility>

namespace vesk {

/// A device with the network interfaces that the test gives it.
class CFakeNetworkInterfaces : public CStandIn<CNetworkInterfaces> {
public:
    explicit CFakeNetworkInterfaces(std::vector<Interface> interfaces)
        : _interfaces(std::move(interfaces))
    {}

protected:
    std::vector<Interface> interfaces() const override { return _interfaces; }

private:
    std::vector<Interface> _interfaces;
};

} // namespace vesk
