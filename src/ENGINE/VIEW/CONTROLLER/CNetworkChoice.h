#pragma once

#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "ENGINE/PROTOCOL/CGameNetworkDef.h"
#include "PLATFORM/CJsonObject.h"

namespace vesk {

/// A network kind, with the addresses of all three kinds: choosing one never clears the others'.
struct CNetworkChoice {
    /// The longest addresses taken: a host name has at most 253 characters, and a web address longer than browsers take
    /// serves nobody. Whatever else the settings hold, they keep the store well inside its bound.
    static constexpr qsizetype MAX_HOST_LENGTH = 253;
    static constexpr qsizetype MAX_URL_LENGTH = 2048;

    int networkID = CGameNetworkDef::NETWORK_SERVER;
    QString localAddress = CGameNetworkDef::DEFAULT_LOCAL_ADDRESS;
    int localPort = CGameNetworkDef::DEFAULT_LOCAL_PORT;
    QString remoteAddress;
    int remotePort = CGameNetworkDef::DEFAULT_LOCAL_PORT;
    QString remoteWebServer = CGameNetworkDef::DEFAULT_WEB_SERVER;

    /// What is wrong with the chosen kind's address, or EVENT_NONE.
    CGameEngineEvent::ID validate() const;

    /// The remote address, with its port unless that is the default.
    QString remoteServer() const;

    /// The payload of MSG_SET_SERVER; nothing for an unknown kind.
    std::optional<CJsonObject> server() const;

    bool operator==(const CNetworkChoice&) const = default;
};

} // namespace vesk
