/*
 * Applies the choice of server and takes in what that server names. The constructor fills the
 * network screen from the settings; applyChoice() validates and stores what the user entered, and
 * connect() then announces the server, pings it and asks for the costs. Their reply is parsed by
 * CCostTerms::read() and put to use by doSetCostGames(). Two flags span these calls: _costOk says
 * that the costs have come, and _costAfter that a failure to get them is to be shown.
 */
#include "ENGINE/VIEW/CONTROLLER/CConnectionControl.h"

#include "ENGINE/CLIENT/CAuth.h"
#include "ENGINE/CLIENT/CGameAvatarImageFactory.h"
#include "ENGINE/MODEL/CGameCosts.h"
#include "ENGINE/MODEL/Lists.h"
#include "ENGINE/VIEW/CONTROLLER/CClientRequests.h"
#include "ENGINE/VIEW/CONTROLLER/CClientSettings.h"
#include "LIB/CStringUtils.h"
#include "LIB/DateText.h"

#include <algorithm>

namespace vesk {

namespace {

constexpr qsizetype MAX_PICTURE_SOURCE = qsizetype{64} * 1024;

// The result is a view into the argument and lives no longer than its text. An entry without a
// separator is a source as a whole.
QStringView sourceOf(QStringView avatar)
{
    const qsizetype end = avatar.indexOf(IMAGE_SEPARATOR);
    return end < 0 ? avatar : avatar.first(end);
}

/// The cache does nothing for the empty source. No path and no address that a picture is loaded from is as long as
/// the bound, and the cache would keep such a source for good.
bool isUsableSource(QStringView source)
{
    return !source.isEmpty() && source.size() <= MAX_PICTURE_SOURCE;
}

} // namespace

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
    // Both flags are reset before the request because with one thread its reply is handled inside
    // costGames(); a reset afterwards would undo the _costOk that the reply has just set.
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

    // Taken before the new choice is stored, so that the two can be compared below. The comparison
    // uses the stored settings and not the screen's fields, since setNetwork() keeps only the
    // chosen kind's address: a remote port edited while the kind is server is no change, and OK
    // just goes back.
    const CNetworkChoice inUse = _settings.network();
    if (!_settings.setNetwork(choice)) {
        _view.showError(CGameEngineEvent::EVENT_SETTINGS_TOO_LONG);
        return;
    }
    if (_settings.network() == inUse) {
        _view.goBack();
        return;
    }

    // The old server's sign-up mark, chat and preloader are reset before connect(), within which
    // replies may already arrive.
    _auth.setSignUp(false);
    _view.overlays.chat->reset();
    _view.setPreloader(false);
    connect();
    // Without this, a later step back from the network screen could follow entries from before the
    // switch.
    screen.stack().clear();
    _view.open(_view.screens.welcome);
}

void CConnectionControl::retryCosts()
{
    if (_costOk)
        return;
    // Set before the request, so that a failure handled inside the call is already shown.
    _costAfter = true;
    _requests.costGames();
}

std::optional<CCostTerms> CCostTerms::read(QByteArrayView result)
{
    const auto json = CJsonObject::parseUtf8(result);
    if (!json)
        return std::nullopt;
    CCostTerms terms;
    const QByteArrayView costs = json->findUtf8("costs").value_or(QByteArrayView());
    // The limit keeps transform() within the array, which it writes with no check of its own. Game
    // types beyond the end of a short list keep the cost 0, and an item that is no number also
    // gives 0.
    const auto items = CStringUtils::firstItems(costs, ITEM_SEPARATOR.front().toLatin1(), terms.costs.size());
    std::ranges::transform(items, terms.costs.begin(),
                           [](QByteArrayView cost) { return wholePart(cost.toDouble()).value_or(0); });
    terms.balanceURL = json->text("balanceURL");
    terms.timestamp = json->text("timestamp");
    return terms;
}

void CConnectionControl::doSetCostGames(const std::optional<CCostTerms>& terms)
{
    // The first failure after connect() stays silent. After retryCosts() each one is shown, since
    // _costAfter stays set until costs arrive, connect() runs again or forgetRetry() is called.
    if (!terms) {
        if (_costAfter)
            _view.showError(CGameEngineEvent::EVENT_SERVER_ERROR);
        return;
    }

    for (int gameType = 0; gameType < CGameModel::GAME_TYPE_COUNT; ++gameType)
        _costs.setCostGame(gameType, terms->costs[gameType]);
    _costs.setBalanceURL(terms->balanceURL);
    _view.overlays.chat->setTimeRunApp(fromDateText(terms->timestamp));
    _costOk = true;
    _costAfter = false;
}

QString CConnectionControl::usableAvatars(const QString& result)
{
    QString usable;
    qsizetype entries = 0;
    qsizetype kept = 0;
    for (const QStringView entry : qTokenize(result, LIST_SEPARATOR)) {
        ++entries;
        if (!isUsableSource(sourceOf(entry)))
            continue;
        if (kept++ > 0)
            usable += LIST_SEPARATOR;
        usable += entry;
    }
    // With three entries of which the middle one is empty, kept is 2 and entries is 3, so the two
    // others are returned, joined by one separator. When nothing was dropped, the original string
    // is returned and shares its data.
    return kept == entries ? result : usable;
}

void CConnectionControl::doAvatarsNPC(const QString& result)
{
    // Each entry is read where it lies, so that a list of many is not copied whole.
    for (const QStringView entry : qTokenize(result, LIST_SEPARATOR)) {
        const auto parts = qTokenize(entry, IMAGE_SEPARATOR);
        // The tokenizer yields at least one part even for an empty entry, so the first may be read
        // without a check. Parts after the second are ignored.
        auto part = parts.begin();
        const QString source = part->toString();
        if (++part != parts.end())
            _avatars.restoreImage(source, part->toString());
        _avatars.getImage(source);
    }
}

} // namespace vesk
