#include "ENGINE/VIEW/CONTROLLER/CClientSettings.h"

namespace vesk {

CNetworkChoice CClientSettings::network() const
{
    const CJsonObject& stored = _cookie.cookie();
    const CNetworkChoice defaults;
    return {
        .networkID = stored.findInteger("networkID").value_or(defaults.networkID),
        .localAddress = stored.findText("localAddress").value_or(defaults.localAddress),
        .localPort = stored.findInteger("localPort").value_or(defaults.localPort),
        .remoteAddress = stored.findText("remoteAddress").value_or(defaults.remoteAddress),
        .remotePort = stored.findInteger("remotePort").value_or(defaults.remotePort),
        .remoteWebServer = stored.findText("remoteWebServer").value_or(defaults.remoteWebServer),
    };
}

void CClientSettings::setNetwork(const CNetworkChoice& choice)
{
    if (choice.networkID == CGameNetworkDef::NETWORK_SERVER) {
        _cookie.set("localAddress", choice.localAddress);
        _cookie.set("localPort", choice.localPort);
    } else if (choice.networkID == CGameNetworkDef::NETWORK_CLIENT) {
        _cookie.set("remoteAddress", choice.remoteAddress);
        _cookie.set("remotePort", choice.remotePort);
    } else {
        _cookie.set("remoteWebServer", choice.remoteWebServer);
    }
    store("networkID", choice.networkID);
}

void CClientSettings::store(CJsonObject::Key key, const CJsonValue& value)
{
    _cookie.set(key, value);
    _cookie.flush();
}

} // namespace vesk
