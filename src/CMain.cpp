#include "CMain.h"

#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "ENGINE/SERVER/CGameServerEngine.h"
#include "ENGINE/VIEW/CONTROLLER/CGameClientEngine.h"
#include "ENGINE/VIEW/FONTS/CFontArialBold16pt.h"
#include "ENGINE/VIEW/FONTS/CFontMistral24pt.h"
#include "ENGINE/VIEW/FONTS/CFontVerdana12pt.h"
#include "ENGINE/VIEW/TABLE/TablePictures.h"
#include "LIB/LANG.h"
#include "LIB/WIDGETS/CSplashScreen.h"
#include "PLATFORM/CResources.h"
#include "PLATFORM/DEVICES/CDisplay.h"
#include "PLATFORM/DEVICES/CLifeCycle.h"
#include "PLATFORM/Memory.h"
#include "PLATFORM/SystemLanguage.h"

#include <QEvent>

namespace vesk {

std::unique_ptr<CGameEngine> CMain::gameServer(CPost postClientMessage)
{
    return std::make_unique<CGameServerEngine>(std::move(postClientMessage));
}

void CMain::decodeFirstPictures()
{
    CResources::decodeAhead({"RImageBackgroundA", LANG::localName("RImageLogoA"), "RImageFlashLightA",
                             LANG::localName("RImageButtonMainMenuNormal")});
}

void CMain::commonPreInit()
{
    CFontMistral24pt::init();
    CFontVerdana12pt::init();
    CFontArialBold16pt::init();
    LANG::load(LANG::langID());
    // The file dialog and the toolkit's buttons speak the game's language too.
    if (LANG::isRussian()) {
        static const bool translated = translateToolkit(LANG::langID()) != nullptr;
        Q_UNUSED(translated);
    }
    registerTablePictures();
}

CMain::CMain(Options options)
    : _options(std::move(options))
    , _cookie(_options.dataFolder)
{
    _stage.setWindowTitle(LANG::getString("LANG_GAME_VESK"));
    _stage.root().add<CSplashScreen>();
    _stage.installEventFilter(this);
    connect(&_stage, &CStage::frame, this, &CMain::start, Qt::SingleShotConnection);
    CLifeCycle::instance().onExiting(this, [this] { exit(); });
    CLifeCycle::instance().onDeactivated(this, [this] { _cookie.flush(); });
    onStartFailed(this, [this](const CStartFailure& failure) { fail(failure); });
}

CMain::~CMain()
{
    _stage.removeEventFilter(this);
}

bool CMain::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Close)
        exit();
    // Once the window is up, rather than a frame later; the first frame still starts a window that is never shown.
    if (event->type() == QEvent::Show && !_server)
        QMetaObject::invokeMethod(this, &CMain::start, Qt::QueuedConnection);
    return false;
}

void CMain::start()
{
    if (_server)
        return;
    _server = std::make_unique<CServerHalf>(_options.mode, _options.makeServer,
                                            [this](CMessage reply) { _engineClient->parseMessage(std::move(reply)); });
    _stage.root().removeChildren();
    _engineClient = std::make_unique<CGameClientEngine>(
        _stage, _cookie, _options.dataFolder, [this](int msgID, int msgType, const std::optional<QString>& msg) {
            _server->postServerMessage({msgID, msgType, msg});
        });
    connect(_engineClient.get(), &CGameClientEngine::quit, this, [this] { _options.quit(EXIT_SUCCESS); });
    const CGameScreenObject* welcome = _engineClient->client().screens.welcome;
    connect(welcome, &CComponent::changed, this, [this, welcome] {
        if (welcome->eventID() == CGameEngineEvent::EVENT_GAME_SCREEN_READY && !std::exchange(_settled, true))
            settle();
    });
    _engineClient->client().requests.ping(_options.dataFolder);
    CDisplay::instance().keepAwake();
}

void CMain::settle()
{
    // What building and drawing the first screen read of the resources, what loading read of the libraries' tables,
    // and the layer of its fade are not needed again soon; another screen brings back what it draws.
    CResources::releasePages();
    releaseLinkingTables();
    giveBackFreeMemory();
}

void CMain::exit()
{
    // A server that could not start has no games to leave.
    if (_failed)
        _options.quit(EXIT_FAILURE);
    else if (_engineClient)
        _engineClient->onApplicationExitEvent();
    else
        _options.quit(EXIT_SUCCESS);
}

void CMain::fail(const CStartFailure& failure)
{
    if (std::exchange(_failed, true))
        return;
    _startFailure = new CStartFailureWindow(failure, &_stage);
    _startFailure->setAttribute(Qt::WA_DeleteOnClose);
    connect(_startFailure, &QDialog::finished, this, [this] { _options.quit(EXIT_FAILURE); });
    _startFailure->show();
}

} // namespace vesk
