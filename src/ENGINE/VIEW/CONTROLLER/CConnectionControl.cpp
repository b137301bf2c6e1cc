#include "ENGINE/VIEW/CONTROLLER/CConnectionControl.h"

#include "ENGINE/CLIENT/CAuth.h"
#include "ENGINE/CLIENT/CGameAvatarImageFactory.h"
#include "ENGINE/MODEL/CGameCosts.h"
#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/VIEW/CONTROLLER/CClientRequests.h"
#include "ENGINE/VIEW/CONTROLLER/CClientSettings.h"
#include "LIB/CStringUtils.h"
#include "LIB/DateText.h"

namespace vesk {

CConnectionControl::CConnectionControl(const CClientView& view, CClientSettings& settings, CAuth& auth,
                                       const CClientRequests& requests, CGameCosts& costs,
                                       CGameAvatarImageFactory& avatars, const QString& dataFolder)
    : _view(view)
    , _settings(settings)
    , _auth(auth)
    , _requests(requests)
    , _costs(costs)
    , _avatars(avatars)
    , _dataFolder(dataFolder)
{
    const CNetworkChoice choice = settings.network();
    CGameScreenNetwork& screen = *view.screens.network;
    screen.setLocalAddress(choice.localAddress);
    screen.setLocalPort(choice.localPort);
    screen.setRemoteServer(choice.remoteServer());
    screen.setRemoteWebServer(choice.remoteWebServer);
    screen.setNetworkID(choice.networkID);
}

void CConnectionControl::connect()
{
    if (const auto server = _settings.network().server())
        _requests.setServer(*server);
    _requests.ping(_dataFolder);
    _costOk = false;
    _costAfter = false;
    _requests.costGames();
}

void CConnectionControl::applyChoice()
{
    CGameScreenNetwork& screen = *_view.screens.network;
    const CNetworkChoice choice{screen.networkID(),     screen.localAddress(), screen.localPort(),
                                screen.remoteAddress(), screen.remotePort(),   screen.remoteWebServer()};
    if (const int error = choice.validate(); error != CGameEngineEvent::EVENT_NONE) {
        _view.showError(error);
        return;
    }

    const CNetworkChoice inUse = _settings.network();
    _settings.setNetwork(choice);
    if (_settings.network() == inUse) {
        _view.goBack();
        return;
    }

    _auth.setSignUp(false);
    _view.overlays.chat->reset();
    _view.setPreloader(false);
    connect();
    screen.stack().clear();
    _view.open(_view.screens.welcome);
}

void CConnectionControl::retryCosts()
{
    if (_costOk)
        return;
    _costAfter = true;
    _requests.costGames();
}

void CConnectionControl::doSetCostGames(const QString& result)
{
    const auto terms = CJsonObject::parse(result);
    if (!terms) {
        if (_costAfter)
            _view.showError(CGameEngineEvent::EVENT_SERVER_ERROR);
        return;
    }

    const QStringList costs = CStringUtils::split(terms->text("costs"), ITEM_SEPARATOR);
    for (int gameType = 0; gameType < CGameModel::GAME_TYPE_COUNT; ++gameType)
        _costs.setCostGame(gameType, wholePart(costs.value(gameType).toDouble()).value_or(0));
    _costs.setBalanceURL(terms->text("balanceURL"));
    _view.overlays.chat->setTimeRunApp(fromDateText(terms->text("timestamp")));
    _costOk = true;
    _costAfter = false;
}

void CConnectionControl::doAvatarsNPC(const QString& result)
{
    for (const QString& entry : CStringUtils::split(result, LIST_SEPARATOR)) {
        const QStringList parts = CStringUtils::split(entry, IMAGE_SEPARATOR);
        if (parts.size() > 1)
            _avatars.restoreImage(parts[0], parts[1]);
        _avatars.getImage(parts.value(0));
    }
}

} // namespace vesk
