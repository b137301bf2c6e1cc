/*
 * Routes requests to one of three transports, held in an array whose index is the network kind.
 * MSG_SET_SERVER is served here: it moves _current, and the newly chosen transport then gets a
 * MSG_CONNECT built from the settings. Settings without a valid kind leave the current transport
 * as it is.
 */
#include "ENGINE/SERVER/CGameServerEngine.h"

#include "ENGINE/SERVER/TRANSPORT/CGameLANClientEngine.h"
#include "ENGINE/SERVER/TRANSPORT/CGameLANServerEngine.h"
#include "ENGINE/SERVER/TRANSPORT/CGameWebClientEngine.h"

namespace vesk {

namespace {

using enum CGameNetworkDef::Kind;

CMessage connectRequest(int kind, const CJsonObject& settings)
{
    // A LAN client with port null, absent or 0 gets DEFAULT_LOCAL_PORT; a LAN server's port is
    // passed on as given, null included.
    CJsonValue port = settings.findValue("port").value_or(nullptr);
    if (kind == NETWORK_CLIENT && (port.isNull() || settings.findInteger("port") == 0))
        port = CGameNetworkDef::DEFAULT_LOCAL_PORT;

    CJsonObject address{{"host", settings.text("host")}};
    if (kind != NETWORK_WEB)
        address.set("port", port);
    return {CServerMessage::MSG_CONNECT, CTypeMessage::MSG_TYPE_JSON, address.toText()};
}

} // namespace

CGameServerEngine::CGameServerEngine(CPost postClientMessage)
    : _servers{std::make_unique<CGameLANServerEngine>(postClientMessage, _store),
               std::make_unique<CGameLANClientEngine>(postClientMessage),
               std::make_unique<CGameWebClientEngine>(std::move(postClientMessage))}
{}

void CGameServerEngine::parseMessage(const CMessage& message)
{
    if (message.msgID != CServerMessage::MSG_SET_SERVER)
        _servers[_current]->parseMessage(message);
    else if (message.isJson())
        setServer(CJsonObject::parse(message.text()).value_or(CJsonObject()));
}

void CGameServerEngine::setServer(const CJsonObject& settings)
{
    const auto kind = settings.findInteger("type");
    if (!kind || *kind < 0 || *kind >= std::ssize(_servers))
        return;
    // This has to run before _current changes, because parseMessage sends the disconnect to
    // whichever transport _current names. Choosing the same kind again sends just a new connect.
    if (*kind != _current)
        parseMessage({CServerMessage::MSG_DISCONNECT});
    _current = *kind;
    parseMessage(connectRequest(*kind, settings));
}

} // namespace vesk
