/*
 * Copies the system's interfaces into plain records, then picks the IPv4 addresses from them, so
 * that an override of interfaces() can supply other records.
 */
#include "PLATFORM/DEVICES/CNetworkInterfaces.h"

#include <QNetworkInterface>

namespace vesk {

QStringList CNetworkInterfaces::addressesIPv4() const
{
    QStringList texts;
    for (const auto& [active, mtu, hardwareAddress, addresses] : interfaces()) {
        // An interface that is up needs only one of the two: an MTU of 1500 with no hardware
        // address passes, an MTU of 0 with none is skipped.
        if (!active || (mtu <= 0 && hardwareAddress.isEmpty()))
            continue;
        for (const QHostAddress& address : addresses) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                texts.append(address.toString());
        }
    }
    return texts;
}

std::vector<CNetworkInterfaces::Interface> CNetworkInterfaces::interfaces() const
{
    std::vector<Interface> found;
    for (const QNetworkInterface& system : QNetworkInterface::allInterfaces()) {
        Interface& entry = found.emplace_back();
        entry.active = system.flags().testFlag(QNetworkInterface::IsUp);
        // Qt gives 0 when it cannot tell the MTU, so the hardware address then decides.
        entry.mtu = system.maximumTransmissionUnit();
        entry.hardwareAddress = system.hardwareAddress();
        for (const QNetworkAddressEntry& address : system.addressEntries())
            entry.addresses.push_back(address.ip());
    }
    return found;
}

} // namespace vesk
