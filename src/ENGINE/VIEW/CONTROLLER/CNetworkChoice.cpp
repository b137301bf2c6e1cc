/*
 * Checks the address and port of the chosen network kind and turns them into the payload that
 * names the server. Only the chosen kind's fields are looked at, and server copies them unchecked,
 * so a choice should pass validate first.
 */
#include "ENGINE/VIEW/CONTROLLER/CNetworkChoice.h"

#include <QRegularExpression>

#include <algorithm>

namespace vesk {

namespace {

using enum CGameEngineEvent::ID;
using enum CGameNetworkDef::Kind;

bool isIPv4Address(const QString& text)
{
    static const QRegularExpression form(R"(^\s*(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})\s*$)");
    const auto match = form.match(text);
    return match.hasMatch() &&
           std::ranges::all_of(match.capturedTexts().mid(1), [](const QString& group) { return group.toInt() < 256; });
}

} // namespace

CGameEngineEvent::ID CNetworkChoice::validate() const
{
    switch (networkID) {
    case NETWORK_SERVER:
        // The first fault found is the one reported, so an empty address is not called malformed.
        if (localAddress.isEmpty())
            return EVENT_EMPTY_LOCAL_ADDRESS;
        if (localAddress.size() > MAX_HOST_LENGTH)
            return EVENT_SETTINGS_TOO_LONG;
        if (!isIPv4Address(localAddress))
            return EVENT_ERROR_LOCAL_ADDRESS;
        return CGameNetworkDef::isPort(localPort) ? EVENT_NONE : EVENT_ERROR_LOCAL_PORT;
    case NETWORK_CLIENT:
        if (remoteAddress.isEmpty())
            return EVENT_EMPTY_REMOTE_ADDRESS;
        if (remoteAddress.size() > MAX_HOST_LENGTH)
            return EVENT_SETTINGS_TOO_LONG;
        // Unlike the local address, the remote one may be a host name, so its form is not tested.
        return CGameNetworkDef::isPort(remotePort) ? EVENT_NONE : EVENT_ERROR_REMOTE_PORT;
    case NETWORK_WEB:
        if (remoteWebServer.isEmpty())
            return EVENT_EMPTY_URL_WEB_API;
        return remoteWebServer.size() > MAX_URL_LENGTH ? EVENT_SETTINGS_TOO_LONG : EVENT_NONE;
    default:
        return EVENT_ERROR_NETWORK_ID;
    }
}

QString CNetworkChoice::remoteServer() const
{
    if (remotePort == CGameNetworkDef::DEFAULT_LOCAL_PORT)
        return remoteAddress;
    return remoteAddress + ':' + QString::number(remotePort);
}

std::optional<CJsonObject> CNetworkChoice::server() const
{
    switch (networkID) {
    case NETWORK_SERVER:
        return CJsonObject{{"type", networkID}, {"host", localAddress}, {"port", localPort}};
    case NETWORK_CLIENT:
        return CJsonObject{{"type", networkID}, {"host", remoteAddress}, {"port", remotePort}};
    case NETWORK_WEB:
        return CJsonObject{{"type", networkID}, {"host", remoteWebServer}};
    default:
        return std::nullopt;
    }
}

} // namespace vesk
