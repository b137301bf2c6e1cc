#include "ENGINE/VIEW/CONTROLLER/CConnectionControl.h"

#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/VIEW/CONTROLLER/CClientState.h"
#include "LIB/CStringUtils.h"
#include "LIB/DateText.h"

namespace vesk {

CConnectionControl::CConnectionControl(CClientState& client)
    : _client(client)
{
    const CNetworkChoice choice = client.settings.network();
    CGameScreenNetwork& screen = *client.screens.network;
    screen.setLocalAddress(choice.localAddress);
    screen.setLocalPort(choice.localPort);
    screen.setRemoteServer(choice.remoteServer());
    screen.setRemoteWebServer(choice.remoteWebServer);
    screen.setNetworkID(choice.networkID);
}

void CConnectionControl::connect()
{
    if (const auto server = _client.settings.network().server())
        _client.requests.setServer(*server);
    _client.requests.ping(_client.dataFolder);
    _costOk = false;
    _costAfter = false;
    _client.requests.costGames();
}

void CConnectionControl::applyChoice()
{
    CGameScreenNetwork& screen = *_client.screens.network;
    const CNetworkChoice choice{screen.networkID(),     screen.localAddress(), screen.localPort(),
                                screen.remoteAddress(), screen.remotePort(),   screen.remoteWebServer()};
    if (const int error = choice.validate(); error != CGameEngineEvent::EVENT_NONE) {
        _client.showError(error);
        return;
    }

    const CNetworkChoice inUse = _client.settings.network();
    _client.settings.setNetwork(choice);
    if (_client.settings.network() == inUse) {
        _client.goBack();
        return;
    }

    _client.auth.setSignUp(false);
    _client.overlays.chat->reset();
    _client.setPreloader(false);
    connect();
    screen.stack().clear();
    _client.open(_client.screens.welcome);
}

void CConnectionControl::retryCosts()
{
    if (_costOk)
        return;
    _costAfter = true;
    _client.requests.costGames();
}

void CConnectionControl::doSetCostGames(const QString& result)
{
    const auto terms = CJsonObject::parse(result);
    if (!terms) {
        if (_costAfter)
            _client.showError(CGameEngineEvent::EVENT_SERVER_ERROR);
        return;
    }

    const QStringList costs = CStringUtils::split(terms->text("costs"), ITEM_SEPARATOR);
    for (int gameType = 0; gameType < CGameModel::GAME_TYPE_COUNT; ++gameType)
        CGameModel::setCostGame(gameType, wholePart(costs.value(gameType).toDouble()).value_or(0));
    CGameModel::balanceURL = terms->text("balanceURL");
    _client.overlays.chat->setTimeRunApp(fromDateText(terms->text("timestamp")));
    _costOk = true;
    _costAfter = false;
}

void CConnectionControl::doAvatarsNPC(const QString& result)
{
    for (const QString& entry : CStringUtils::split(result, LIST_SEPARATOR)) {
        const QStringList parts = CStringUtils::split(entry, IMAGE_SEPARATOR);
        if (parts.size() > 1)
            _client.avatars.restoreImage(parts[0], parts[1]);
        _client.avatars.getImage(parts.value(0));
    }
}

} // namespace vesk
