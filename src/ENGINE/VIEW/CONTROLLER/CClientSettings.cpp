/*
 * Reads and writes the user's choices through the cookie store, on the footing that a stored value
 * may be unusable. The constructor checks what is stored once and logs what cannot be read,
 * network() puts a default in place of such a value at each read, and the setters end in store(),
 * which flushes what the cookie has accepted.
 */
#include "ENGINE/VIEW/CONTROLLER/CClientSettings.h"

#include "PLATFORM/Log.h"

namespace vesk {

namespace {

using Key = CJsonObject::Key;

std::optional<int> storedNetworkID(const CJsonObject& stored)
{
    // An unknown kind would leave the game with no server at all.
    const std::optional<int> id = stored.findInteger("networkID");
    return id && CGameNetworkDef::isKind(*id) ? id : std::nullopt;
}

enum class Kind { INTEGER, FLAG, TEXT, NETWORK_ID };

// Only the constructor's check uses this table, so a setting left out of it still works but is not
// logged when it is unusable. The kind has to match the reader that fetches the setting.
constexpr std::pair<Key, Kind> SETTINGS[] = {
    {"shirt", Kind::INTEGER},        {"mute", Kind::FLAG},
    {"music", Kind::FLAG},           {"localAddress", Kind::TEXT},
    {"localPort", Kind::INTEGER},    {"remoteAddress", Kind::TEXT},
    {"remotePort", Kind::INTEGER},   {"remoteWebServer", Kind::TEXT},
    {"networkID", Kind::NETWORK_ID},
};

/// Whether the readers below take a value that is stored.
bool isReadable(const CJsonObject& stored, Key key, Kind kind)
{
    switch (kind) {
    case Kind::INTEGER:
        return stored.findInteger(key).has_value();
    case Kind::FLAG:
        return stored.findFlag(key).has_value();
    case Kind::TEXT:
        return stored.findText(key).has_value();
    case Kind::NETWORK_ID:
        return storedNetworkID(stored).has_value();
    }
    return false;
}

} // namespace

CClientSettings::CClientSettings(CCookie& cookie)
    : _cookie(cookie)
{
    // A value that a hand or a fault has changed would otherwise be given up with no word to anybody.
    const CJsonObject& stored = cookie.cookie();
    for (const auto& [key, kind] : SETTINGS) {
        // A missing setting passes in silence; only one that is present and unreadable is logged.
        if (stored.findValue(key) && !isReadable(stored, key, kind))
            debugLog("SETTINGS ERROR: " + QString::fromUtf8(key) + " is unusable, so it takes its default");
    }
}

CNetworkChoice CClientSettings::network() const
{
    const CJsonObject& stored = _cookie.cookie();
    const CNetworkChoice defaults;
    // Each field falls back by itself: a localPort of the wrong type takes the default port, while
    // a good localAddress beside it is kept.
    return {
        .networkID = storedNetworkID(stored).value_or(defaults.networkID),
        .localAddress = stored.findText("localAddress").value_or(defaults.localAddress),
        .localPort = stored.findInteger("localPort").value_or(defaults.localPort),
        .remoteAddress = stored.findText("remoteAddress").value_or(defaults.remoteAddress),
        .remotePort = stored.findInteger("remotePort").value_or(defaults.remotePort),
        .remoteWebServer = stored.findText("remoteWebServer").value_or(defaults.remoteWebServer),
    };
}

bool CClientSettings::setNetwork(const CNetworkChoice& choice)
{
    // Only the chosen kind's address is written, so the others stay stored for a later switch
    // back. Any kind but server and client is handled as the web server.
    CCookie::Values values;
    if (choice.networkID == CGameNetworkDef::NETWORK_SERVER)
        values = {{"localAddress", choice.localAddress}, {"localPort", choice.localPort}};
    else if (choice.networkID == CGameNetworkDef::NETWORK_CLIENT)
        values = {{"remoteAddress", choice.remoteAddress}, {"remotePort", choice.remotePort}};
    else
        values = {{"remoteWebServer", choice.remoteWebServer}};
    values.emplace_back("networkID", choice.networkID);
    return store(values);
}

bool CClientSettings::store(const CCookie::Values& values)
{
    if (!_cookie.set(values))
        return false;
    _cookie.flush();
    return true;
}

} // namespace vesk
