#pragma once

namespace vesk {

/// The ways in which the server half can serve its client, and the LAN's defaults.
struct CGameNetworkDef {
    enum Kind : int {
        NETWORK_SERVER = 0, ///< from the local database, which it also serves to the LAN
        NETWORK_CLIENT = 1, ///< by relaying to another instance on the LAN
        NETWORK_WEB = 2,    ///< by relaying to a web API
    };

    static constexpr int DEFAULT_LOCAL_PORT = 9543;
    static constexpr const char* DEFAULT_LOCAL_ADDRESS = "0.0.0.0";
    static constexpr const char* DEFAULT_WEB_SERVER = "https://vesk.example/vesk/";

    static constexpr bool isKind(int id) { return id >= NETWORK_SERVER && id <= NETWORK_WEB; }

    /// Whether the LAN may use a port.
    static constexpr bool isPort(int port) { return port >= 100 && port <= 65535; }
};

} // namespace vesk
